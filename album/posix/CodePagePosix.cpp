// Native code pages: the plug-in's users' code page 932, converted through
// iconv one character at a time so that an unmappable character becomes "?"
// without losing the rest of the text.
#include "../CodePage.h"
#include "../CodePage932.h"

#include <iconv.h>

namespace {

// One iconv descriptor per direction, opened on first use and kept.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) {
            iconv_close(cd_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts in as one unit; false if it cannot be converted.
    bool Convert(const char* in, size_t inLen, std::string& out) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            return false;
        }
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buffer[16];
        char* src = const_cast<char*>(in);
        char* dst = buffer;
        size_t left = inLen, room = sizeof buffer;
        if (iconv(cd_, &src, &left, &dst, &room) == static_cast<size_t>(-1) || left != 0) {
            return false;
        }
        out.append(buffer, dst);
        return true;
    }

private:
    iconv_t cd_;
};

std::string Utf16ToCp932(const char16_t* s, size_t n) {
    static Converter toCp932("CP932", "UTF-32LE");
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        char32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            out += '?';
            continue;
        }
        char unit[4] = {static_cast<char>(c & 0xFF), static_cast<char>((c >> 8) & 0xFF),
                        static_cast<char>((c >> 16) & 0xFF), static_cast<char>(c >> 24)};
        if (!toCp932.Convert(unit, 4, out)) {
            out += '?';
        }
    }
    return out;
}

// Character by character, so that a byte pair that is no character becomes
// one U+FFFD and the rest of the text still reads.
std::u16string Cp932ToUtf16(const char* s, size_t n) {
    static Converter toUtf16("UTF-16LE", "CP932");
    std::u16string out;
    std::string units;
    for (size_t i = 0; i < n;) {
        size_t len = IsCp932LeadByte(static_cast<unsigned char>(s[i])) && i + 1 < n ? 2 : 1;
        units.clear();
        if (toUtf16.Convert(s + i, len, units) && !units.empty() && units.size() % 2 == 0) {
            for (size_t k = 0; k + 1 < units.size(); k += 2) {
                out += static_cast<char16_t>(static_cast<unsigned char>(units[k]) |
                                             static_cast<unsigned char>(units[k + 1]) << 8);
            }
        } else {
            out += u'\xFFFD';
        }
        i += len;
    }
    return out;
}

const CodePage kCodePage932 = {IsCp932LeadByte, Utf16ToCp932, Cp932ToUtf16};

} // namespace

const CodePage& CodePage932() {
    return kCodePage932;
}
const CodePage& SystemCodePage() {
    return kCodePage932;
}

std::string Cp932ToUtf8(const char* s, size_t n) {
    static Converter toUtf8("UTF-8", "CP932");
    std::string out;
    for (size_t i = 0; i < n;) {
        size_t len = IsCp932LeadByte(static_cast<unsigned char>(s[i])) && i + 1 < n ? 2 : 1;
        if (!toUtf8.Convert(s + i, len, out)) {
            out += "\xEF\xBF\xBD";
        }
        i += len;
    }
    return out;
}
