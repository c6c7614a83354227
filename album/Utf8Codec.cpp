/*
 * Turns UTF-8 bytes into code points and code points into UTF-16 units. A caller steps
 * DecodeUtf8At through a buffer by the index it advances, and can hand each result to AppendUtf16.
 */
#include "Utf8Codec.h"

bool DecodeUtf8At(const unsigned char* p, size_t n, size_t& i, char32_t& c) {
    const unsigned char b = p[i];
    const int extra = b < 0x80             ? 0
                      : (b & 0xE0) == 0xC0 ? 1
                      : (b & 0xF0) == 0xE0 ? 2
                      : (b & 0xF8) == 0xF0 ? 3
                                           : -1;
    bool good = extra >= 0 && i + static_cast<size_t>(extra) < n;
    char32_t value = extra <= 0 ? b : extra == 1 ? b & 0x1F : extra == 2 ? b & 0x0F : b & 0x07;
    for (int k = 1; good && k <= extra; ++k) {
        good = (p[i + k] & 0xC0) == 0x80;
        value = value << 6 | (p[i + k] & 0x3F);
    }
    static const char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below kMin[1] = 0x80, so this overlong form is refused. Testing good
    // first keeps extra = -1 from indexing the table.
    if (good && (value < kMin[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))) {
        good = false;
    }
    if (!good) {
        c = 0xFFFD;
        ++i;
        return false;
    }
    c = value;
    i += 1 + static_cast<size_t>(extra);
    return true;
}

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c >= 0x10000) {
        // U+1F600 leaves 0xF600, which gives D83D and DE00.
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
        out += static_cast<char16_t>(c);
    }
}
