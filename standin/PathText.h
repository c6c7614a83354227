// The stand-in host holds its playlist as Unicode (UTF-8 strings, which the
// player opens by their UTF-16 form); these give each path in the forms the
// host's messages and windows need.
#pragma once

#include <string>

namespace standin {

std::wstring Utf8ToWide(const std::string& utf8);
std::string WideToUtf8(const std::wstring& wide);
// The path in the ANSI code page, as message 211 answers it: characters the
// code page lacks become "?".
std::string Utf8ToAnsi(const std::string& utf8);
std::string AnsiToUtf8(const std::string& ansi);

} // namespace standin
