#pragma once
// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF)
// and UTF-16: one decoder for tag texts, member names and the album tool.
#include <cstddef>
#include <string>

// Decodes the sequence at p[i] (i < n) into c and moves i past it. A
// malformed or cut-off sequence gives false and U+FFFD, and moves i one byte
// on, so a caller can either stop or carry on with a replacement.
bool DecodeUtf8At(const unsigned char* p, size_t n, size_t& i, char32_t& c);

// Appends c as one UTF-16 unit, or as a surrogate pair above U+FFFF.
void AppendUtf16(std::u16string& out, char32_t c);
