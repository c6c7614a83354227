/*
 * Turns the body of a text frame into 8-bit or UTF-16 text. Both entry points split off the
 * encoding byte and share the same helpers: Unicode encodings are decoded to UTF-16 first, and the
 * 8-bit form then converts that through the code page. Other bodies are cut at their first NUL and
 * need the code page only for the UTF-16 form.
 */
#include "Id3Text.h"

#include <vector>

#include "Utf8Codec.h"

namespace {

std::u16string Utf16Units(const unsigned char* p, uint32_t n, bool bigEndian) {
    std::u16string units;
    // An odd last byte is dropped: 5 bytes give at most two units.
    for (uint32_t i = 0; i + 1 < n; i += 2) {
        char16_t u = bigEndian ? static_cast<char16_t>(p[i] << 8 | p[i + 1])
                               : static_cast<char16_t>(p[i + 1] << 8 | p[i]);
        if (u == 0) {
            break;
        }
        units += u;
    }
    // Read in the right byte order, either mark comes out as 0xFEFF: FF FE as little-endian, FE FF
    // as big-endian.
    if (!units.empty() && units[0] == 0xFEFF) {
        units.erase(0, 1);
    }
    return units;
}

// UTF-8 to UTF-16; a malformed sequence becomes U+FFFD, which no 8-bit code
// page holds, so it reads as "?".
std::u16string Utf8Units(const unsigned char* p, uint32_t n) {
    std::u16string out;
    size_t i = 0;
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
        i = 3;
    }
    while (i < n && p[i]) {
        char32_t c;
        // The loop has no step of its own; it relies on this call moving i forward.
        DecodeUtf8At(p, n, i, c);
        AppendUtf16(out, c);
    }
    return out;
}

} // namespace

namespace {

// Bytes of an encoding-0 text up to its first NUL.
uint32_t PlainLength(const unsigned char* text, uint32_t n) {
    uint32_t length = 0;
    while (length < n && text[length]) {
        ++length;
    }
    return length;
}

// Encodings 1 to 3 in UTF-16.
std::u16string UnicodeUnits(unsigned char encoding, const unsigned char* text, uint32_t n) {
    switch (encoding) {
        case 1: {
            // Only FE FF selects big-endian, so a text without a mark is read as little-endian.
            bool bigEndian = n >= 2 && text[0] == 0xFE && text[1] == 0xFF;
            return Utf16Units(text, n, bigEndian);
        }
        case 2:
            return Utf16Units(text, n, true);
        default:
            return Utf8Units(text, n);
    }
}

bool IsUnicodeEncoding(unsigned char encoding) {
    return encoding >= 1 && encoding <= 3;
}

} // namespace

std::string DecodeId3Text(const unsigned char* body, uint32_t size, const CodePage& cp) {
    // Without this check, size - 1 would wrap to 0xFFFFFFFF for an empty body.
    if (size < 1) {
        return std::string();
    }
    const unsigned char* text = body + 1;
    uint32_t n = size - 1;
    // An encoding byte above 3 is handled like 0.
    if (!IsUnicodeEncoding(body[0])) {
        return std::string(reinterpret_cast<const char*>(text), PlainLength(text, n));
    }
    std::u16string units = UnicodeUnits(body[0], text, n);
    return cp.fromUtf16(units.data(), units.size());
}

std::u16string DecodeId3Utf16(const unsigned char* body, uint32_t size, const CodePage& cp) {
    if (size < 1) {
        return std::u16string();
    }
    const unsigned char* text = body + 1;
    uint32_t n = size - 1;
    if (!IsUnicodeEncoding(body[0])) {
        return cp.toUtf16(reinterpret_cast<const char*>(text), PlainLength(text, n));
    }
    return UnicodeUnits(body[0], text, n);
}
