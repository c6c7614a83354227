/*
 * Converts between UTF-8, UTF-16 and code points. Reading UTF-8 goes through Next, which moves
 * forward even on bad input, so the loops end; writing it goes through CodePointToUtf8. Malformed
 * input does not fail a conversion, so callers who must reject it ask IsValidUtf8 first.
 */
#include "Utf8.h"

#include "album/Utf8Codec.h"

namespace {

// Decodes the sequence at text[i]; moves i past it. A malformed sequence
// gives U+FFFD, clears valid and moves one byte on.
char32_t Next(const std::string& text, size_t& i, bool& valid) {
    char32_t c;
    if (!DecodeUtf8At(reinterpret_cast<const unsigned char*>(text.data()), text.size(), i, c)) {
        valid = false;
    }
    return c;
}

} // namespace

std::u32string Utf8ToCodePoints(const std::string& text) {
    std::u32string out;
    bool valid = true;
    for (size_t i = 0; i < text.size();) {
        out += Next(text, i, valid);
    }
    return out;
}

bool IsValidUtf8(const std::string& text) {
    bool valid = true;
    // Stops at the first bad sequence. The flag decides, not the decoded value, so a U+FFFD
    // properly written in the text stays valid.
    for (size_t i = 0; i < text.size() && valid;) {
        Next(text, i, valid);
    }
    return valid;
}

std::u16string Utf8ToUtf16(const std::string& text) {
    std::u16string out;
    for (char32_t c : Utf8ToCodePoints(text)) {
        AppendUtf16(out, c);
    }
    return out;
}

// U+2615 takes the three-byte form E2 98 95. Surrogates are not filtered here; Utf16ToUtf8
// replaces them before calling.
std::string CodePointToUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string Utf16ToUtf8(const std::u16string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // Each half carries 10 bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The
            // extra step of i passes over the second half.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD; // a lone surrogate
        }
        out += CodePointToUtf8(c);
    }
    return out;
}
