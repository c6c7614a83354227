// What the host's decoder finds in a file: every MPEG audio frame of the
// whole stream, walked as a decoder walks it (a valid header, the next one
// where the frame's length says; whatever is no frame, such as ZIP headers,
// ID3 tags, pictures or the central directory, is skipped until a header
// that the next one confirms). The map answers, for any real playing time,
// which frame is decoded, at which byte, and in which archive member.
//
// Real time is counted in units of 1/1,764,000,000 s, in which a microsecond
// and a frame at every MPEG sampling rate are whole numbers, so sums of
// frame lengths stay exact.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ArchiveMembers.h"
#include "StreamBytes.h"

namespace standin {

constexpr int64_t kUnitsPerSecond = 1764000000;
constexpr int64_t kUnitsPerMs = kUnitsPerSecond / 1000;
constexpr int64_t kUnitsPerMicrosecond = kUnitsPerSecond / 1000000;
inline double UnitsToMs(int64_t units) {
    return static_cast<double>(units) / kUnitsPerMs;
}

// The output time counts floor(1152000 / rate) ms per 1152 samples; a
// frame adds samples x that many 1/1152 ms.
constexpr int64_t kClockUnitsPerMs = 1152;

// A run of frames of one member, one sampling rate and one frame size.
struct StreamSegment {
    int64_t firstFrame = 0;
    int64_t firstOffset = 0;   // byte of its first frame's header
    int64_t startUnits = 0;    // real time at its first frame
    int64_t frameUnits = 0;    // real length of each of its frames
    int64_t clockPerFrame = 0; // output time each frame adds, 1/1152 ms
    int member = -1;           // index into Members(); -1 outside every member
    int sampleRate = 0;
    int samples = 0;
    int bitrate = 0; // of its first frame
};

class StreamMap {
public:
    bool opened = false;  // the file could be read
    int64_t fileSize = 0; // bytes

    // Frames found in the file. A stream without any still plays as one
    // silent frame at 44100 Hz (FrameCount() 1), so that a playlist of such
    // files cannot spin without time passing.
    int64_t FramesFound() const { return framesFound_; }
    int64_t FrameCount() const { return static_cast<int64_t>(deltas_.size()); }
    int64_t LengthUnits() const;
    int LengthMs() const; // truncated

    const std::vector<StreamSegment>& Segments() const { return segments_; }
    const StreamSegment& SegmentOf(int64_t frame) const;
    int64_t FrameOffset(int64_t frame) const;
    int64_t FrameStartUnits(int64_t frame) const;
    // The frame playing at this real time; FrameCount() at or past the end.
    int64_t FrameAt(int64_t units) const;
    int MemberOf(int64_t frame) const;

    const std::vector<ArchiveMember>& Members() const { return members_; }
    // The real time from a member's first frame to the end of its last;
    // false when none of its bytes decodes.
    bool MemberSpan(int member, int64_t& startUnits, int64_t& endUnits) const;

    int FirstSampleRate() const; // 44100 without frames

private:
    friend class StreamWalker;
    std::vector<StreamSegment> segments_;
    std::vector<uint32_t> deltas_; // per frame: bytes from its segment's first frame
    std::vector<ArchiveMember> members_;
    int64_t framesFound_ = 0;
};

StreamMap MapStream(StreamBytes& bytes);
// Opens the file (ANSI path); an unreadable file maps as not opened.
StreamMap MapStreamFile(const std::string& path);

} // namespace standin
