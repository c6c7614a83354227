// Windows code pages: the system's ANSI code page and code page 932, both
// converted by the system with "?" for characters the code page lacks.
#include "../CodePage.h"
#include "../CodePage932.h"

#include <windows.h>

namespace {

// No best-fit look-alikes (U+00A5 would become a backslash): a character the
// code page lacks becomes "?", as in the native build.
constexpr DWORD kFlags = WC_NO_BEST_FIT_CHARS;

// Windows' wchar_t is a UTF-16 unit: the conversions work on char16_t
// strings in place. (std::wstring would also link the runtime's whole
// explicit instantiation of it, about 35 KB of the DLL.)
static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 wchar_t");
const wchar_t* Wide(const char16_t* s) {
    return reinterpret_cast<const wchar_t*>(s);
}

std::string FromUtf16(UINT codePage, const char16_t* s, size_t n) {
    if (n == 0) {
        return std::string();
    }
    // The code page holds nothing outside the Basic Multilingual Plane: a
    // surrogate pair is one unmappable character, a lone surrogate another.
    std::u16string wide;
    wide.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        char16_t u = s[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            ++i;
            u = u'?';
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            u = u'?';
        }
        wide += u;
    }
    int count = static_cast<int>(wide.size());
    int bytes =
        WideCharToMultiByte(codePage, kFlags, Wide(wide.data()), count, nullptr, 0, "?", nullptr);
    if (bytes <= 0) {
        return std::string(n, '?');
    }
    std::string out(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(codePage, kFlags, Wide(wide.data()), count, &out[0], bytes, "?", nullptr);
    return out;
}

// As the system reads the bytes for display: a byte pair that is no
// character of the code page becomes its default character.
std::u16string ToUtf16(UINT codePage, const char* s, size_t n) {
    if (n == 0) {
        return std::u16string();
    }
    const int bytes = static_cast<int>(n);
    const int units = MultiByteToWideChar(codePage, 0, s, bytes, nullptr, 0);
    if (units <= 0) {
        return std::u16string(n, u'?');
    }
    std::u16string out(static_cast<size_t>(units), u'\0');
    MultiByteToWideChar(codePage, 0, s, bytes, reinterpret_cast<wchar_t*>(&out[0]), units);
    return out;
}

bool IsAnsiLeadByte(unsigned char b) {
    return IsDBCSLeadByte(b) != FALSE;
}
std::string AnsiFromUtf16(const char16_t* s, size_t n) {
    return FromUtf16(CP_ACP, s, n);
}
std::string Cp932FromUtf16(const char16_t* s, size_t n) {
    return FromUtf16(932, s, n);
}
std::u16string AnsiToUtf16(const char* s, size_t n) {
    return ToUtf16(CP_ACP, s, n);
}
std::u16string Cp932ToUtf16(const char* s, size_t n) {
    return ToUtf16(932, s, n);
}

const CodePage kSystemCodePage = {IsAnsiLeadByte, AnsiFromUtf16, AnsiToUtf16};
const CodePage kCodePage932 = {IsCp932LeadByte, Cp932FromUtf16, Cp932ToUtf16};

} // namespace

const CodePage& SystemCodePage() {
    return kSystemCodePage;
}
const CodePage& CodePage932() {
    return kCodePage932;
}

std::string Cp932ToUtf8(const char* s, size_t n) {
    std::string out;
    for (size_t i = 0; i < n;) {
        int len = IsCp932LeadByte(static_cast<unsigned char>(s[i])) && i + 1 < n ? 2 : 1;
        wchar_t wide[2];
        int units = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, s + i, len, wide, 2);
        char utf8[8];
        int bytes = units > 0 ? WideCharToMultiByte(CP_UTF8, 0, wide, units, utf8, sizeof utf8,
                                                    nullptr, nullptr)
                              : 0;
        if (bytes > 0) {
            out.append(utf8, static_cast<size_t>(bytes));
        } else {
            out += "\xEF\xBF\xBD";
        }
        i += static_cast<size_t>(len);
    }
    return out;
}
