#pragma once
// Member names as the plug-in will read them: 8-bit text of the ANSI code
// page where the album is played (932 unless told otherwise).
#include <string>

constexpr int kDefaultCodePage = 932;

struct EncodedName {
    bool ok = false;
    std::string bytes;    // the name in the code page
    char32_t missing = 0; // when !ok: the first character the code page lacks
};

// Converts a UTF-8 name character by character.
EncodedName EncodeName(const std::string& utf8, int codePage);

// Decodes code page text to UTF-8 for messages (code page 932 by the album
// model's table, others by the system).
std::string DecodeName(const std::string& bytes, int codePage);

// Whether the code page can be used at all on this system.
bool IsUsableCodePage(int codePage);

// A name the code page holds for a track that has none: its title from the
// tags (code page 932 text; characters a file name cannot have become "_"),
// else its number, with ".mp3" behind. The title is used only for code page 932.
std::string NameFromTitle(const std::string& cp932Title, int number, int codePage);

// "☕" (U+2615), for messages.
std::string DescribeCharacter(char32_t c);

// A member name the plug-in reads in full: fewer than 260 bytes.
constexpr size_t kMaxMemberNameBytes = 259;
