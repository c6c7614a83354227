#pragma once
// `mvl-album check`: whether an archive plays as an album in the plug-in,
// and what will go wrong for the listener: one line per kind of problem,
// counting the members it hits, naming them, and saying what mends it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "album/ByteSource.h"
#include "album/TrackInfo.h"

struct CheckResult {
    bool album = false;  // the plug-in will show it as an album
    int tracks = 0;      // the tracks the plug-in lists
    std::string verdict; // one line
    std::vector<std::string> problems;
};

CheckResult CheckAlbum(IByteSource& file);

// What the analysis will make of one track.
enum class TrackProblemKind { NoFrameHeader, Vbr };
struct TrackProblem {
    TrackProblemKind kind;
    std::string detail; // names the member
};

// The problems of one MP3 member of size bytes at offset, stored under
// name (code page 932 bytes): its first frame and its bit rate mode. True
// when its first frame header is valid (its sampling rate counts).
bool CheckTrackMember(IByteSource& file, uint32_t offset, uint32_t size, const std::string& name,
                      std::vector<TrackProblem>& problems);
// The same for a member already analysed (info), as the check's load does.
bool CheckAnalysedTrack(IByteSource& file, const TrackInfo& info, uint32_t offset, uint32_t size,
                        const std::string& name, std::vector<TrackProblem>& problems);

// One line per kind for the track problems of an album of trackCount
// tracks, and the line for a mix of sampling rates (rate -> tracks).
std::vector<std::string> TrackProblemLines(const std::vector<TrackProblem>& problems,
                                           int trackCount, const std::map<int, int>& tracksPerRate);
