#pragma once
// The name the album model knows a member by. ZIP writers store names in
// UTF-8 more and more: 7z and Python's zipfile set general-purpose flag bit
// 11, some writers add a Unicode path extra field (0x7075), and Info-ZIP on
// Linux writes the file system's UTF-8 bytes with neither. Such names are
// converted to the code page, so that the extension test, titles, lookups by
// name and the picture choice all see code-page text; every other name is
// kept byte for byte.
#include <cstdint>
#include <string>

#include "CodePage.h"
#include "LocalHeaderWalk.h"

// General-purpose flag bit 11: the name and comment are UTF-8.
constexpr uint16_t kUtf8NameFlag = 0x0800;

// The member's name for the album model, from its stored name bytes, its
// general-purpose flags and its extra field:
// - a Unicode path field (0x7075, version 1) whose CRC-32 matches the stored
//   name gives its UTF-8 name;
// - else, with flag bit 11, the stored name is UTF-8;
// - else the stored name is taken as UTF-8 when all of it is valid UTF-8
//   with at least one sequence of three or more bytes (ASCII and code-page
//   names practically never are).
// A UTF-8 name is converted to cp; characters cp lacks become "?", never a
// path separator. A name claimed UTF-8 that is not valid UTF-8, and every
// other name, is the stored name unchanged.
std::string MemberName(const std::string& stored, uint16_t flags, const std::string& extra,
                       const CodePage& cp);
std::string MemberName(const LocalHeader& header, const CodePage& cp);

// The UTF-8 name that a Unicode path field (0x7075, version 1) in extra
// gives for the stored name (its CRC-32 must match), or an empty text.
std::string UnicodePathName(const std::string& extra, const std::string& stored);

// The same name in UTF-16, for display: decoded from UTF-8 when MemberName
// takes it as UTF-8 (every character kept), else the stored bytes read
// through cp.
std::u16string MemberNameText(const std::string& stored, uint16_t flags, const std::string& extra,
                              const CodePage& cp);
std::u16string MemberNameText(const LocalHeader& header, const CodePage& cp);
