// The double-byte aware search, common to every code page.
#include "CodePage.h"

const char* FindLastChar(const char* text, char ch, const CodePage& cp) {
    if (!text) {
        return nullptr;
    }
    const char* found = nullptr;
    for (const char* p = text; *p;) {
        if (cp.isLeadByte(static_cast<unsigned char>(*p))) {
            // A lead byte at the very end has no trail byte: stop on the NUL.
            p += p[1] ? 2 : 1;
            continue;
        }
        if (*p == ch) {
            found = p;
        }
        ++p;
    }
    return found;
}
