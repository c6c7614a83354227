// The library's own path, the files kept beside it, and the description the
// host lists the plug-in under. Paths are ANSI code page text.
#pragma once

#include <cstddef>
#include <string>

#include "album/CodePage.h"

// Full path of this library, taken from the instance in the header record;
// empty when the system cannot tell it or it does not fit in MAX_PATH.
std::string ModulePath();

// The part of path behind its last backslash (never the second byte of a
// double-byte character); empty when there is no backslash.
std::string FileNamePart(const std::string& path, const CodePage& cp);

// path with its extension (from the last '.' of the file name on) replaced by
// extension, e.g. ".ini"; a file name without a dot gets extension appended.
std::string ReplaceExtension(const std::string& path, const char* extension, const CodePage& cp);

// "MORVEL LIST [<fileName>]" into out (size bytes with the terminator). A name
// too long for the buffer is cut behind its last whole character, so the
// closing bracket always stands and no double-byte character is split.
void FormatDescription(const std::string& fileName, char* out, size_t size, const CodePage& cp);
