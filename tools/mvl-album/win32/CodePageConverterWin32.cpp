// Other code pages through the system's converters. No best-fit look-alikes:
// a character the code page lacks is reported, not replaced.
#include "../CodePageConverter.h"

#include <windows.h>

#include "../Utf8.h"

bool CanConvert(int codePage) {
    CPINFO info;
    // Zero has to be excluded because Windows reads it as CP_ACP, the system's own ANSI code page,
    // and would accept it.
    return codePage > 0 && GetCPInfo(static_cast<UINT>(codePage), &info) != FALSE;
}

bool EncodeCharacter(int codePage, char32_t c, std::string& out) {
    // A character above U+FFFF becomes two UTF-16 units here, so the call below gets the real
    // length rather than one.
    std::u16string units = Utf8ToUtf16(CodePointToUtf8(c));
    std::wstring wide(units.begin(), units.end());
    char buffer[16];
    BOOL usedDefault = FALSE;
    int n = WideCharToMultiByte(static_cast<UINT>(codePage), WC_NO_BEST_FIT_CHARS, wide.data(),
                                static_cast<int>(wide.size()), buffer, sizeof buffer, nullptr,
                                &usedDefault);
    // usedDefault is set when the system put in its substitute character; that counts as failure,
    // and out stays as it was.
    if (n <= 0 || usedDefault) {
        return false;
    }
    out.append(buffer, static_cast<size_t>(n));
    return true;
}

std::string DecodeCodePage(int codePage, const std::string& bytes) {
    if (bytes.empty()) {
        return std::string();
    }
    // The first call only measures: with no output buffer it returns the number of UTF-16 units
    // needed.
    int n = MultiByteToWideChar(static_cast<UINT>(codePage), 0, bytes.data(),
                                static_cast<int>(bytes.size()), nullptr, 0);
    if (n <= 0) {
        return std::string(bytes.size(), '?');
    }
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(static_cast<UINT>(codePage), 0, bytes.data(),
                        static_cast<int>(bytes.size()), &wide[0], n);
    return Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
}
