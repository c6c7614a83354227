#include "Utf8.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the sequence at text[i]; moves i past it. Returns kReplacement and
// moves one byte on for a malformed sequence.
char32_t Next(const std::string& text, size_t& i, bool& valid) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
        ++i;
        return b;
    }
    int extra = b >= 0xF0 && b <= 0xF4  ? 3
                : b >= 0xE0 && b < 0xF0 ? 2
                : b >= 0xC2 && b < 0xE0 ? 1
                                        : 0;
    if (extra == 0 || i + static_cast<size_t>(extra) >= text.size()) {
        valid = false;
        ++i;
        return kReplacement;
    }
    char32_t c = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char t = static_cast<unsigned char>(text[i + k]);
        if ((t & 0xC0) != 0x80) {
            valid = false;
            ++i;
            return kReplacement;
        }
        c = c << 6 | (t & 0x3F);
    }
    static const char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        valid = false;
        ++i;
        return kReplacement;
    }
    i += static_cast<size_t>(extra) + 1;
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
    for (size_t i = 0; i < text.size() && valid;) {
        Next(text, i, valid);
    }
    return valid;
}

std::u16string Utf8ToUtf16(const std::string& text) {
    std::u16string out;
    for (char32_t c : Utf8ToCodePoints(text)) {
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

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
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        out += CodePointToUtf8(c);
    }
    return out;
}
