#include "ArchiveIndex.h"

#include "OwnedText.h"

CArchiveIndex::~CArchiveIndex() {
    Clear();
}

void CArchiveIndex::Add(const char* name, uint32_t offset, uint32_t size) {
    ArchiveEntry* entry = new ArchiveEntry{tail, nullptr, CopyText(name), offset, size};
    if (tail) {
        tail->next = entry;
    } else {
        head = entry;
    }
    tail = entry;
}

void CArchiveIndex::Clear() {
    while (head) {
        ArchiveEntry* next = head->next;
        delete[] head->name;
        delete head;
        head = next;
    }
    tail = nullptr;
}

int CArchiveIndex::GetCount() const {
    int count = 0;
    for (const ArchiveEntry* e = head; e; e = e->next) {
        ++count;
    }
    return count;
}

ArchiveEntry* CArchiveIndex::GetAt(int index) const {
    ArchiveEntry* e = head;
    for (int i = 0; e && i < index; ++i) {
        e = e->next;
    }
    return e;
}

int CArchiveIndex::FindByName(const char* name) const {
    if (!name) {
        return -1;
    }
    std::string wanted = AsciiUpper(name);
    int position = 0;
    for (const ArchiveEntry* e = head; e; e = e->next, ++position) {
        if (AsciiUpper(e->name) == wanted) {
            return position;
        }
    }
    return -1;
}
