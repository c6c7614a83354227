#pragma once
// The stored members of an album archive, in file order.
#include <cstdint>
#include <string>

#include "CodePage.h"

struct ArchiveEntry {
    ArchiveEntry* prev;
    ArchiveEntry* next;
    char* name;      // owned; the member name exactly as the local header stores it
    uint32_t offset; // file position of the member's first data byte
    uint32_t size;   // length of the member's data
    // The name in UTF-16, for display (from UTF-8 where the name is UTF-8);
    // empty when the index was given none.
    std::u16string nameText;
};

class CArchiveIndex {
public:
    CArchiveIndex() = default;
    CArchiveIndex(const CArchiveIndex&) = delete;
    CArchiveIndex& operator=(const CArchiveIndex&) = delete;
    virtual ~CArchiveIndex();

    // Appends an entry behind tail; the name is copied.
    void Add(const char* name, uint32_t offset, uint32_t size,
             std::u16string nameText = std::u16string());
    // Frees every entry; head and tail become null.
    void Clear();
    // Number of entries, counted by walking from head.
    int GetCount() const;
    // 0 or less: the first entry; at or past the end: null.
    ArchiveEntry* GetAt(int index) const;
    // Position of the first entry whose name equals name, the letter case of
    // ASCII letters ignored (the trail bytes of double-byte characters of cp
    // compare as they are); -1 if none. Without cp, the system's code page.
    int FindByName(const char* name, const CodePage& cp) const;
    int FindByName(const char* name) const;

    ArchiveEntry* tail = nullptr;
    ArchiveEntry* head = nullptr;
};
