#pragma once
// Everything mvl-album shows about one archive, derived by the album model
// exactly as the plug-in derives it.
#include <string>
#include <vector>

#include "album/ByteSource.h"
#include "album/TrackInfo.h"

struct EntryReport {
    std::string name;
    unsigned offset;
    unsigned size;
};

struct TrackReport {
    std::string name; // member name
    std::string artist;
    std::string title;
    int duration;
    int correctedDuration;
    int start;
    int correctedStart;
    int sampleRate;
    int bitrate;
    std::u16string artistText; // the UTF-16 forms the plug-in draws
    std::u16string titleText;
    // Where the duration came from: "frameCount" (the encoder's count in the
    // first frame: exact), "estimate" (bytes over a frame's bit rate) or
    // "none" (no frame header: 0).
    std::string durationSource;
};

struct AlbumReport {
    bool isZip = false; // the file begins with a local file header
    bool albumLoaded = false;
    std::vector<EntryReport> entries;
    std::vector<TrackReport> tracks;
    bool mixedArtists = false;
    int totalTime = 0;
    bool hasPicture = false; // a picture member
    std::string picture;     // its name
    int pictureTrack = 0;    // else the track (from 1) whose tag holds it; 0: none
    bool pictureIsBmp = false;
    unsigned pictureOffset = 0; // the bytes the cover export would copy
    unsigned pictureSize = 0;
};

AlbumReport BuildAlbumReport(IByteSource& file);
// The name info gives a duration source.
const char* DurationSourceName(DurationSource source);
