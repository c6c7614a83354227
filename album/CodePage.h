#pragma once
// The 8-bit code page that every text of the album model is held in, and the
// double-byte aware search for a separator character.
#include <cstddef>
#include <string>

struct CodePage {
    // True for the lead byte of a double-byte character.
    bool (*isLeadByte)(unsigned char);
    // Converts UTF-16 code units to this code page; characters it cannot hold
    // become "?".
    std::string (*fromUtf16)(const char16_t* s, size_t n);
    // Converts n bytes of this code page to UTF-16, as the system reads them
    // for display; never more code units than bytes.
    std::u16string (*toUtf16)(const char* s, size_t n);
};

// The code page the plug-in's texts are in: the ANSI code page on Windows,
// code page 932 elsewhere (the plug-in's users' code page).
const CodePage& SystemCodePage();

// Code page 932 (Shift-JIS as Windows has it): lead bytes 0x81-0x9F and 0xE0-0xFC.
const CodePage& CodePage932();

// The last occurrence of the single-byte character ch in text, walking it
// character by character so that the second byte of a double-byte character
// is never taken for ch. Null if there is none.
const char* FindLastChar(const char* text, char ch, const CodePage& cp);

// The last "/" or "\\" in text, searched the same way: ZIP writers store
// folders with "/", some Windows tools with a backslash. Null if none.
const char* FindLastSeparator(const char* text, const CodePage& cp);

// text with the ASCII letters a-z turned into A-Z, where they stand as
// characters of their own: the second byte of a double-byte character is
// part of that character, and stays as it is even when it looks like a
// letter.
std::string UpperAsciiLetters(const char* text, const CodePage& cp);

// Decodes code page 932 bytes to UTF-8 for display; bytes that are no valid
// character become U+FFFD.
std::string Cp932ToUtf8(const char* s, size_t n);
