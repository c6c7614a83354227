#pragma once
// Code pages other than 932, converted by the system (iconv natively,
// WideCharToMultiByte on Windows), for `--codepage`.
#include <string>

bool CanConvert(int codePage);
// Appends c in the code page; false when the code page lacks it.
bool EncodeCharacter(int codePage, char32_t c, std::string& out);
// The code page's bytes as UTF-8 ("?" for bytes it cannot decode).
std::string DecodeCodePage(int codePage, const std::string& bytes);
