/*
 * Converts member names between UTF-8 and an 8-bit code page, and builds a substitute from a
 * track's title or number. Code page 932 has its own converter in each direction; other pages
 * share the general functions. Callers of EncodeName must test ok first, since bytes may hold part
 * of a name after a failure.
 */
#include "NameEncoding.h"

#include <cstdio>

#include "CodePageConverter.h"
#include "Utf8.h"
#include "album/CodePage.h"

namespace {

// One character in code page 932 through the album model's converter, the
// same table the plug-in's texts are converted with.
bool Encode932(char32_t c, std::string& out) {
    char16_t units[2];
    size_t n = 1;
    if (c >= 0x10000) {
        // Splits the character into a UTF-16 surrogate pair: U+1F600 becomes 0xD83D and 0xDE00.
        units[0] = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        units[1] = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        n = 2;
    } else {
        units[0] = static_cast<char16_t>(c);
    }
    std::string bytes = CodePage932().fromUtf16(units, n);
    // A lone "?" counts as the converter's substitute for a missing character, unless a question
    // mark was what went in.
    if (bytes == "?" && c != U'?') {
        return false;
    }
    out += bytes;
    return true;
}

bool IsForbiddenInFileName(unsigned char b) {
    return b < 0x20 || b == '\\' || b == '/' || b == ':' || b == '*' || b == '?' || b == '"' ||
           b == '<' || b == '>' || b == '|';
}

} // namespace

EncodedName EncodeName(const std::string& utf8, int codePage) {
    EncodedName result;
    for (char32_t c : Utf8ToCodePoints(utf8)) {
        bool done = codePage == 932 ? Encode932(c, result.bytes)
                                    : EncodeCharacter(codePage, c, result.bytes);
        if (!done || c == 0xFFFD) {
            result.missing = c;
            return result;
        }
    }
    result.ok = true;
    return result;
}

std::string DecodeName(const std::string& bytes, int codePage) {
    return codePage == 932 ? Cp932ToUtf8(bytes.data(), bytes.size())
                           : DecodeCodePage(codePage, bytes);
}

bool IsUsableCodePage(int codePage) {
    return codePage == 932 || CanConvert(codePage);
}

std::string NameFromTitle(const std::string& cp932Title, int number, int codePage) {
    std::string name;
    if (codePage == 932) {
        const CodePage& cp = CodePage932();
        for (size_t i = 0; i < cp932Title.size(); ++i) {
            unsigned char b = static_cast<unsigned char>(cp932Title[i]);
            // Double-byte characters are copied whole, because a second byte can equal a forbidden
            // one such as the backslash (0x5C).
            if (cp.isLeadByte(b)) {
                // A lead byte at the end would take the dot of ".mp3" for
                // its second byte.
                name += i + 1 < cp932Title.size() ? cp932Title.substr(i, 2) : "_";
                ++i;
            } else {
                name += IsForbiddenInFileName(b) ? '_' : static_cast<char>(b);
            }
        }
        while (!name.empty() && (name.back() == ' ' || name.back() == '.')) {
            name.pop_back();
        }
    }
    // The title may have up to 255 bytes, leaving four for ".mp3". Otherwise, and for other code
    // pages, track 7 becomes "07.mp3".
    if (name.empty() || name.size() + 4 > kMaxMemberNameBytes) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%02d", number);
        name = digits;
    }
    return name + ".mp3";
}

std::string DescribeCharacter(char32_t c) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return "\"" + CodePointToUtf8(c) + "\" (" + code + ")";
}
