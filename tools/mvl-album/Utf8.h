#pragma once
// UTF-8, the tool's text inside (paths, messages), and UTF-16.
#include <string>

// True when text is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(const std::string& text);
// Invalid sequences become U+FFFD.
std::u16string Utf8ToUtf16(const std::string& text);
std::string Utf16ToUtf8(const std::u16string& text);
// One code point as UTF-8.
std::string CodePointToUtf8(char32_t c);
// The code points of text (invalid sequences become U+FFFD).
std::u32string Utf8ToCodePoints(const std::string& text);
