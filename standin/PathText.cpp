/*
 * Converts strings between UTF-8, UTF-16 and the ANSI code page. ToWide and FromWide do the work
 * for a given code page, and the public functions chain them, with UTF-16 as the middle step
 * between the two byte encodings. Empty input and a failed conversion both give an empty string.
 */
#include "PathText.h"

#include <windows.h>

namespace standin {
namespace {

std::wstring ToWide(UINT codePage, const std::string& text) {
    if (text.empty())
        return std::wstring();
    const int n = static_cast<int>(text.size());
    // The first call only measures. Because the length is passed explicitly, no terminator is
    // counted or written, and the string gets exactly this size.
    const int units = MultiByteToWideChar(codePage, 0, text.data(), n, nullptr, 0);
    if (units <= 0)
        return std::wstring();
    std::wstring wide(static_cast<size_t>(units), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), n, &wide[0], units);
    return wide;
}

std::string FromWide(UINT codePage, const std::wstring& wide) {
    if (wide.empty())
        return std::string();
    const int n = static_cast<int>(wide.size());
    // No best-fit look-alikes: what the code page lacks becomes "?".
    const char* fallback = codePage == CP_UTF8 ? nullptr : "?";
    // For CP_UTF8 the API refuses a default character and this flag, so both are left out there.
    const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const int bytes =
        WideCharToMultiByte(codePage, flags, wide.data(), n, nullptr, 0, fallback, nullptr);
    if (bytes <= 0)
        return std::string();
    std::string out(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), n, &out[0], bytes, fallback, nullptr);
    return out;
}

} // namespace

std::wstring Utf8ToWide(const std::string& utf8) {
    return ToWide(CP_UTF8, utf8);
}

std::string WideToUtf8(const std::wstring& wide) {
    return FromWide(CP_UTF8, wide);
}

std::string Utf8ToAnsi(const std::string& utf8) {
    return FromWide(CP_ACP, Utf8ToWide(utf8));
}

std::string AnsiToUtf8(const std::string& ansi) {
    return WideToUtf8(ToWide(CP_ACP, ansi));
}

} // namespace standin
