// The description the host lists the plug-in under.
#pragma once

#include <cstddef>
#include <string>

#include "album/CodePage.h"

// "MORVEL LIST [<fileName>]" into out (size bytes with the terminator). A name
// too long for the buffer is cut behind its last whole character, so the
// closing bracket always stands and no double-byte character is split.
void FormatDescription(const std::string& fileName, char* out, size_t size, const CodePage& cp);
