#pragma once
// The doubly linked lists of the album model (archive entries, tracks, ID3v2
// frames) share one set of list operations and one positional rule: counts
// are taken by walking from the head, a position of 0 or less is the first
// node, and a position at or past the end is none.

// Number of nodes from head on.
template <class Node> int CountNodes(const Node* head) {
    int count = 0;
    for (const Node* n = head; n; n = n->next) {
        ++count;
    }
    return count;
}

// The node index steps from head: 0 or less gives head, at or past the end null.
template <class Node> Node* NodeAt(Node* head, int index) {
    Node* n = head;
    for (int i = 0; n && i < index; ++i) {
        n = n->next;
    }
    return n;
}

// Links node in behind tail; it becomes head too when the list was empty.
template <class Node> void AppendNode(Node*& head, Node*& tail, Node* node) {
    node->prev = tail;
    node->next = nullptr;
    if (tail) {
        tail->next = node;
    } else {
        head = node;
    }
    tail = node;
}

// Hands every node to destroy (which frees it and what it owns), head first;
// head and tail become null.
template <class Node, class Destroy> void DestroyNodes(Node*& head, Node*& tail, Destroy destroy) {
    while (head) {
        Node* next = head->next;
        destroy(head);
        head = next;
    }
    tail = nullptr;
}
