#pragma once
// Pieces `make` and `fix` share: the code page option and the naming of
// tracks in that code page.
#include <set>
#include <string>

#include "ArgParser.h"
#include "Output.h"

// The value of --codepage (932 without it); false after a message when it
// is no code page this system converts.
bool CodePageOption(const ParsedArgs& args, int& codePage, Output& out);

// The stored name of a track whose file name is utf8Name: the name in the
// code page, or with rename one from its title (code page 932 bytes) or its
// number. False after a message naming label and the character the code
// page lacks (or the name's length) when no name can be given.
bool TrackMemberName(const std::string& utf8Name, const std::string& label,
                     const std::string& cp932Title, int number, int codePage, bool rename,
                     std::string& stored, Output& out);

// name, or when a member of that name (ASCII letter case ignored, as the
// plug-in's lookup by name compares) is in used already, name with " (2)",
// " (3)"... before its extension; the result is added to used.
std::string UniqueMemberName(const std::string& name, std::set<std::string>& used);

// The code page's name in messages: "code page 932".
std::string CodePageName(int codePage);
