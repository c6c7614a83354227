#include "MemberName.h"

#include "BoundedReader.h"
#include "Crc32.h"
#include "Utf8Codec.h"

namespace {

// Decodes s as strict UTF-8 into code points: no overlong forms, no
// surrogates, nothing above U+10FFFF and no NUL. False when s is not such
// UTF-8; longest tells whether a sequence of three or more bytes occurred.
bool DecodeUtf8(const std::string& s, std::u32string& out, bool& longest) {
    out.clear();
    longest = false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        const size_t start = i;
        char32_t c;
        if (p[i] == 0 || !DecodeUtf8At(p, n, i, c)) {
            return false;
        }
        longest = longest || i - start >= 3;
        out += c;
    }
    return true;
}

// Code points to cp, one character at a time so that a character cp lacks
// can never turn into a separator (a best fit of U+00A5 to the backslash).
std::string ToCodePage(const std::u32string& text, const CodePage& cp) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        std::u16string units;
        AppendUtf16(units, c);
        std::string bytes = cp.fromUtf16(units.data(), units.size());
        bool plain = bytes.size() == 1 && static_cast<unsigned char>(bytes[0]) < 0x80;
        bool bad = bytes.empty() || bytes.find('\0') != std::string::npos ||
                   (plain && (bytes[0] == '/' || bytes[0] == '\\'));
        out += bad ? "?" : bytes;
    }
    return out;
}

// The UTF-8 name of a Unicode path field (0x7075, version 1) that stands for
// stored, or an empty text.
std::string UnicodePathField(const std::string& extra, const std::string& stored) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(extra.data());
    size_t n = extra.size();
    for (size_t at = 0; at + 4 <= n;) {
        uint16_t id = static_cast<uint16_t>(p[at] | p[at + 1] << 8);
        size_t size = static_cast<size_t>(p[at + 2] | p[at + 3] << 8);
        if (at + 4 + size > n) {
            break;
        }
        const unsigned char* data = p + at + 4;
        if (id == 0x7075 && size >= 5 && data[0] == 1 &&
            BoundedReader::LittleEndian32(data + 1) == Crc32(stored.data(), stored.size())) {
            return std::string(reinterpret_cast<const char*>(data + 5), size - 5);
        }
        at += 4 + size;
    }
    return std::string();
}

// True when the member's name is taken as UTF-8 (the rule of MemberName),
// with its code points in text; false when the stored bytes stand.
bool NameIsUtf8(const std::string& stored, uint16_t flags, const std::string& extra,
                const CodePage& cp, std::u32string& text) {
    bool longest = false;
    std::string field = UnicodePathField(extra, stored);
    if (!field.empty() && DecodeUtf8(field, text, longest)) {
        // The stored name's limit holds for the name the field gives too;
        // past it the stored name stands.
        return ToCodePage(text, cp).size() <= LocalHeaderWalk::kMaxNameLength;
    }
    return DecodeUtf8(stored, text, longest) && ((flags & kUtf8NameFlag) || longest);
}

} // namespace

std::string MemberName(const std::string& stored, uint16_t flags, const std::string& extra,
                       const CodePage& cp) {
    std::u32string text;
    return NameIsUtf8(stored, flags, extra, cp, text) ? ToCodePage(text, cp) : stored;
}

std::string MemberName(const LocalHeader& header, const CodePage& cp) {
    return MemberName(header.name, header.flags, header.extra, cp);
}

std::string UnicodePathName(const std::string& extra, const std::string& stored) {
    return UnicodePathField(extra, stored);
}

std::u16string MemberNameText(const std::string& stored, uint16_t flags, const std::string& extra,
                              const CodePage& cp) {
    std::u32string text;
    if (!NameIsUtf8(stored, flags, extra, cp, text)) {
        return cp.toUtf16(stored.data(), stored.size());
    }
    std::u16string units;
    for (char32_t c : text) {
        if (c >= 0x10000) {
            units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(c);
        }
    }
    return units;
}

std::u16string MemberNameText(const LocalHeader& header, const CodePage& cp) {
    return MemberNameText(header.name, header.flags, header.extra, cp);
}
