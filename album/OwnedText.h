#pragma once
// Small text helpers of the album model: owned copies of C strings and the
// ASCII-only upper-casing used for every name comparison.
#include <cstring>
#include <string>

// A new[]-allocated copy of text (an empty string for null); free with delete[].
inline char* CopyText(const char* text) {
    size_t n = text ? std::strlen(text) : 0;
    char* copy = new char[n + 1];
    if (n) {
        std::memcpy(copy, text, n);
    }
    copy[n] = '\0';
    return copy;
}

// text with a-z turned into A-Z byte by byte; every other byte unchanged.
inline std::string AsciiUpper(const char* text) {
    std::string out = text ? text : "";
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}
