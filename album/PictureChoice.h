#pragma once
// The album picture: the member the cover export copies out or, when the
// archive holds none, a picture embedded in a track's tag.
#include "ApicFrame.h"
#include "ArchiveIndex.h"
#include "CodePage.h"
#include "TrackList.h"

// True when name, from its last dot on (found character by character), is
// ".JPG" or ".BMP" with ASCII letter case ignored.
bool IsPictureName(const char* name, const CodePage& cp);

// The first entry whose name ends, from its last dot on, in ".JPG" or ".BMP"
// (ASCII letter case ignored); null if none.
const ArchiveEntry* FindPictureMember(const CArchiveIndex& index, const CodePage& cp);

struct PictureChoice {
    const ArchiveEntry* member = nullptr; // the picture member, if one was chosen
    int track = -1;                       // else the track (from 0) whose tag holds it
    PictureLocation where;                // the bytes to copy; not found: no picture
};

// The picture member if there is one; else the front cover of the first
// track whose tag has one; else the first picture of the first track whose
// tag has any.
PictureChoice ChoosePicture(const CArchiveIndex& index, const CTrackList& tracks,
                            const CodePage& cp);
