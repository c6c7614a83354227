/*
 * Keeps a linked list of entries that own their name buffers; each lives until Clear, which the
 * destructor also runs.
 */
#include "ArchiveIndex.h"

#include <utility>

#include "NodeList.h"
#include "OwnedText.h"

CArchiveIndex::~CArchiveIndex() {
    Clear();
}

void CArchiveIndex::Add(const char* name, uint32_t offset, uint32_t size, std::u16string nameText) {
    AppendNode(
        head, tail,
        new ArchiveEntry{nullptr, nullptr, CopyText(name), offset, size, std::move(nameText)});
}

void CArchiveIndex::Clear() {
    // The name goes first, as its pointer is lost with the entry.
    DestroyNodes(head, tail, [](ArchiveEntry* e) {
        delete[] e->name;
        delete e;
    });
}

int CArchiveIndex::GetCount() const {
    return CountNodes(head);
}

ArchiveEntry* CArchiveIndex::GetAt(int index) const {
    return NodeAt(head, index);
}

int CArchiveIndex::FindByName(const char* name) const {
    return FindByName(name, SystemCodePage());
}

int CArchiveIndex::FindByName(const char* name, const CodePage& cp) const {
    if (!name) {
        return -1;
    }
    // Both sides are folded with the same cp, so "a.mp3" finds "A.MP3"; the name wanted is folded
    // once, each entry's name anew on each call.
    std::string wanted = UpperAsciiLetters(name, cp);
    int position = 0;
    for (const ArchiveEntry* e = head; e; e = e->next, ++position) {
        if (UpperAsciiLetters(e->name, cp) == wanted) {
            return position;
        }
    }
    return -1;
}
