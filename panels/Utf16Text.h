// The UTF-16 texts the panels draw: the album model keeps them as char16_t,
// the wide GDI calls take wchar_t (the same 16-bit units on Windows), and
// every cut keeps a surrogate pair whole.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

static_assert(sizeof(wchar_t) == sizeof(char16_t), "wchar_t holds UTF-16 code units");

inline const wchar_t* AsWide(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

inline bool IsHighSurrogate(wchar_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

inline bool IsLowSurrogate(wchar_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The longest prefix of text (length units) of at most limit units that
// ends on a character boundary: a cut between the two halves of a surrogate
// pair moves one unit back.
inline size_t Utf16CutAtOrBelow(const wchar_t* text, size_t length, size_t limit) {
    size_t n = limit < length ? limit : length;
    if (n > 0 && n < length && IsHighSurrogate(text[n - 1]) && IsLowSurrogate(text[n])) {
        --n;
    }
    return n;
}
