#pragma once
// The text of an ID3v2 text frame in the plug-in's code page. The first body
// byte names the encoding: 0 keeps its bytes as they stand (Japanese tags
// commonly hold Shift-JIS there), 1 is UTF-16 with a byte-order mark, 2
// UTF-16BE, 3 UTF-8; these are converted, unmappable characters becoming "?".
// The text ends at its first NUL.
#include <cstdint>
#include <string>

#include "CodePage.h"

std::string DecodeId3Text(const unsigned char* body, uint32_t size, const CodePage& cp);

// The same text in UTF-16, for display: encodings 1 and 2 as they stand
// (byte-order mark removed), 3 from UTF-8, 0 from cp, as the 8-bit form
// reads. Never more code units than the body has bytes.
std::u16string DecodeId3Utf16(const unsigned char* body, uint32_t size, const CodePage& cp);
