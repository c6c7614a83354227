#pragma once
// The album picture: the member the cover export copies out.
#include "ArchiveIndex.h"
#include "CodePage.h"

// The first entry whose name ends, from its last dot on, in ".JPG" or ".BMP"
// (ASCII letter case ignored); null if none.
const ArchiveEntry* FindPictureMember(const CArchiveIndex& index, const CodePage& cp);
