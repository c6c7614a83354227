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

const char* FindLastSeparator(const char* text, const CodePage& cp) {
    const char* slash = FindLastChar(text, '/', cp);
    const char* backslash = FindLastChar(text, '\\', cp);
    if (!slash || !backslash) {
        return slash ? slash : backslash;
    }
    return slash > backslash ? slash : backslash;
}

std::string UpperAsciiLetters(const char* text, const CodePage& cp) {
    std::string out = text ? text : "";
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (cp.isLeadByte(c)) {
            ++i; // its trail byte belongs to it
        } else if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}
