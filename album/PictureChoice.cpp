#include "PictureChoice.h"

#include "OwnedText.h"

const ArchiveEntry* FindPictureMember(const CArchiveIndex& index, const CodePage& cp) {
    for (const ArchiveEntry* e = index.head; e; e = e->next) {
        const char* dot = FindLastChar(e->name, '.', cp);
        if (!dot) {
            continue;
        }
        std::string extension = AsciiUpper(dot);
        if (extension == ".JPG" || extension == ".BMP") {
            return e;
        }
    }
    return nullptr;
}
