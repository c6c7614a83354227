// Parts of a path in the ANSI code page, found character by character so
// that the second byte of a double-byte character is never taken for a
// backslash or a dot.
#pragma once

#include <string>

#include "album/CodePage.h"

// The part of path behind its last backslash (never the second byte of a
// double-byte character); empty when there is no backslash.
std::string FileNamePart(const std::string& path, const CodePage& cp);

// path with its extension (from the last '.' of the file name on) replaced by
// extension, e.g. ".ini"; a file name without a dot gets extension appended.
std::string ReplaceExtension(const std::string& path, const char* extension, const CodePage& cp);
