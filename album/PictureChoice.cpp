#include "PictureChoice.h"

#include "OwnedText.h"

bool IsPictureName(const char* name, const CodePage& cp) {
    const char* dot = FindLastChar(name, '.', cp);
    if (!dot) {
        return false;
    }
    std::string extension = AsciiUpper(dot);
    return extension == ".JPG" || extension == ".BMP";
}

const ArchiveEntry* FindPictureMember(const CArchiveIndex& index, const CodePage& cp) {
    for (const ArchiveEntry* e = index.head; e; e = e->next) {
        if (IsPictureName(e->name, cp)) {
            return e;
        }
    }
    return nullptr;
}
