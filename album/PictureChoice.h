#pragma once
// The album picture: the member the cover export copies out.
#include "ArchiveIndex.h"
#include "CodePage.h"

// True when name, from its last dot on (found character by character), is
// ".JPG" or ".BMP" with ASCII letter case ignored.
bool IsPictureName(const char* name, const CodePage& cp);

// The first entry whose name ends, from its last dot on, in ".JPG" or ".BMP"
// (ASCII letter case ignored); null if none.
const ArchiveEntry* FindPictureMember(const CArchiveIndex& index, const CodePage& cp);
