/*
 * Turns a stream into a table of its MPEG audio frames, then answers questions about time, byte
 * position and archive member from that table. MapStream records the file size and lets a
 * StreamWalker go through the bytes from front to back, appending a compact offset per frame and a
 * segment per run of like frames. The queries find a segment by binary search and compute the rest
 * from its start and fixed frame length. They rely on at least one segment, which the walk leaves
 * behind even for an empty stream.
 */
#include "StreamMap.h"

#include <algorithm>
#include <limits>

#include "MpegFrame.h"

namespace standin {
namespace {

constexpr size_t kBlockBytes = 1 << 20; // the decoder reads ahead in large blocks
constexpr size_t kId3Header = 10;

// A window over the file, refilled a block at a time as the walk moves on.
class BlockReader {
public:
    explicit BlockReader(StreamBytes& bytes) : bytes_(bytes), block_(kBlockBytes) {}

    // The n bytes at pos, or null when the file ends before them.
    const unsigned char* At(int64_t pos, size_t n) {
        // The window can also lie ahead of pos, after Confirmed has looked at a distant header, so
        // a step back refills too. The returned pointer holds only until the next call, which may
        // overwrite the block.
        if (pos < start_ || pos + static_cast<int64_t>(n) > start_ + static_cast<int64_t>(held_)) {
            start_ = pos;
            held_ = bytes_.Read(pos, block_.data(), block_.size());
            if (held_ < n)
                return nullptr;
        }
        return block_.data() + (pos - start_);
    }

private:
    StreamBytes& bytes_;
    std::vector<unsigned char> block_;
    int64_t start_ = 0;
    size_t held_ = 0;
};

int64_t ClockPerFrame(const MpegFrame& frame) {
    // The inner division truncates: at 44100 Hz it gives 26, so 1152 samples add 29952 units,
    // exactly 26 ms, though the frame really lasts about 26.12 ms.
    return static_cast<int64_t>(frame.samples) * (1152000 / frame.sampleRate);
}

// Size of an ID3v2 tag at b (header, body and footer), or 0 when b holds none.
int64_t Id3v2TagSize(const unsigned char* b) {
    if (b[0] != 'I' || b[1] != 'D' || b[2] != '3' || b[3] == 0xFF || b[4] == 0xFF)
        return 0;
    if ((b[6] | b[7] | b[8] | b[9]) & 0x80)
        return 0;
    // Each size byte carries seven bits: 0, 0, 2, 1 gives 2 * 128 + 1 = 257, or 267 with the
    // header.
    const int64_t body = (static_cast<int64_t>(b[6]) << 21) | (b[7] << 14) | (b[8] << 7) | b[9];
    return static_cast<int64_t>(kId3Header) + body + ((b[5] & 0x10) ? 10 : 0);
}

} // namespace

class StreamWalker {
public:
    StreamWalker(StreamBytes& bytes, StreamMap& map) : reader_(bytes), map_(map) {
        map_.members_ = ReadArchiveMembers(bytes);
    }

    void Walk() {
        const int64_t size = map_.fileSize;
        int64_t pos = 0;
        bool synced = false;
        MpegFrame last;
        while (pos + 4 <= size) {
            MpegFrame frame;
            const unsigned char* b = reader_.At(pos, 4);
            if (!b)
                break;
            if (synced) {
                // In sync, the next frame must follow where the last one ends.
                if (ReadMpegFrame(b, frame) && frame.SameStream(last) &&
                    pos + frame.length <= size) {
                    Add(pos, frame);
                    last = frame;
                    pos += frame.length;
                    continue;
                }
                // The same position is tried again below as a tag or a fresh header, so a stream
                // of another format can begin right here.
                synced = false;
            }
            if (const int64_t tag = Id3v2TagSize(b)) {
                pos += tag; // a decoder skips a tag it meets in the stream whole
                continue;
            }
            if (ReadMpegFrame(b, frame) && Confirmed(pos, frame)) {
                synced = true;
                last = frame;
                continue; // taken in sync at the top
            }
            ++pos;
        }
        Finish();
    }

private:
    // A header found by searching counts only when the next header stands
    // where its length says (or the frame ends the file exactly).
    bool Confirmed(int64_t pos, const MpegFrame& frame) {
        const int64_t next = pos + frame.length;
        if (next == map_.fileSize)
            return true;
        // Past the end of the file At returns null, so a cut-off final frame is not confirmed.
        const unsigned char* b = reader_.At(next, 4);
        MpegFrame following;
        return b && ReadMpegFrame(b, following) && following.SameStream(frame);
    }

    int MemberAt(int64_t pos) {
        const std::vector<ArchiveMember>& members = map_.members_;
        // The cursor only moves forward, so positions must not decrease and members must be in
        // order of their data. The end is exclusive: with dataOffset 100 and size 50, byte 149 is
        // inside and 150 is not.
        while (member_ < members.size() &&
               members[member_].dataOffset + members[member_].size <= pos)
            ++member_;
        if (member_ < members.size() && members[member_].dataOffset <= pos)
            return static_cast<int>(member_);
        return -1;
    }

    void Add(int64_t pos, const MpegFrame& frame) {
        const int member = MemberAt(pos);
        std::vector<StreamSegment>& segments = map_.segments_;
        // Offsets are kept in 32 bits, so a run reaching 4 GiB from its first frame is split. A
        // change of bit rate alone starts no new segment.
        const bool fits = !segments.empty() &&
                          pos - segments.back().firstOffset <= std::numeric_limits<uint32_t>::max();
        if (!fits || segments.back().member != member ||
            segments.back().sampleRate != frame.sampleRate ||
            segments.back().samples != frame.samples) {
            StreamSegment segment;
            // The frame is not yet in deltas_, so the count is its own index.
            segment.firstFrame = map_.FrameCount();
            segment.firstOffset = pos;
            segment.startUnits = units_;
            // At 44100 Hz a sample is 40000 units, so 1152 samples make 46,080,000.
            segment.frameUnits = frame.samples * (kUnitsPerSecond / frame.sampleRate);
            segment.clockPerFrame = ClockPerFrame(frame);
            segment.member = member;
            segment.sampleRate = frame.sampleRate;
            segment.samples = frame.samples;
            segment.bitrate = frame.bitrate;
            segments.push_back(segment);
        }
        map_.deltas_.push_back(static_cast<uint32_t>(pos - segments.back().firstOffset));
        units_ += segments.back().frameUnits;
    }

    void Finish() {
        // Counted before the silent frame goes in, so FramesFound() stays 0 while FrameCount()
        // becomes 1.
        map_.framesFound_ = map_.FrameCount();
        if (map_.framesFound_ == 0) {
            MpegFrame silent;
            silent.sampleRate = 44100;
            silent.samples = 1152;
            member_ = map_.members_.size(); // belongs to no member
            Add(0, silent);
            map_.segments_.back().bitrate = 0;
        }
    }

    BlockReader reader_;
    StreamMap& map_;
    size_t member_ = 0;
    int64_t units_ = 0;
};

int64_t StreamMap::LengthUnits() const {
    const StreamSegment& last = segments_.back();
    return last.startUnits + (FrameCount() - last.firstFrame) * last.frameUnits;
}

int StreamMap::LengthMs() const {
    return static_cast<int>(
        std::min<int64_t>(LengthUnits() / kUnitsPerMs, std::numeric_limits<int>::max()));
}

const StreamSegment& StreamMap::SegmentOf(int64_t frame) const {
    // Finds the first segment that starts after the frame and steps back one: with starts 0, 100
    // and 250, frame 120 stops at 250 and yields 100. Frames past the end yield the last segment.
    auto after = std::upper_bound(
        segments_.begin(), segments_.end(), frame,
        [](int64_t f, const StreamSegment& segment) { return f < segment.firstFrame; });
    return after == segments_.begin() ? segments_.front() : *(after - 1);
}

int64_t StreamMap::FrameOffset(int64_t frame) const {
    frame = std::clamp<int64_t>(frame, 0, FrameCount() - 1);
    return SegmentOf(frame).firstOffset + deltas_[static_cast<size_t>(frame)];
}

int64_t StreamMap::FrameStartUnits(int64_t frame) const {
    // The index just past the last frame gives the end of the stream, so the start of frame + 1 is
    // the end of frame for the last one too.
    if (frame >= FrameCount())
        return LengthUnits();
    const StreamSegment& segment = SegmentOf(frame);
    return segment.startUnits + (frame - segment.firstFrame) * segment.frameUnits;
}

int64_t StreamMap::FrameAt(int64_t units) const {
    if (units >= LengthUnits())
        return FrameCount();
    if (units <= 0)
        return 0;
    // The first segment starts at 0 and units is above 0 here, so there is a segment to step back
    // to. For 46,080,000-unit frames from 0, 100 ms is 176,400,000 units, and the division gives
    // frame 3.
    auto after = std::upper_bound(
        segments_.begin(), segments_.end(), units,
        [](int64_t u, const StreamSegment& segment) { return u < segment.startUnits; });
    const StreamSegment& segment = *(after - 1);
    return segment.firstFrame + (units - segment.startUnits) / segment.frameUnits;
}

int StreamMap::MemberOf(int64_t frame) const {
    return frame < 0 || frame >= FrameCount() ? -1 : SegmentOf(frame).member;
}

bool StreamMap::MemberSpan(int member, int64_t& startUnits, int64_t& endUnits) const {
    bool found = false;
    for (size_t i = 0; i < segments_.size(); ++i) {
        const StreamSegment& segment = segments_[i];
        // Segments outside every member carry -1, so a negative argument must be refused or it
        // would match them.
        if (segment.member != member || member < 0)
            continue;
        const int64_t next = i + 1 < segments_.size() ? segments_[i + 1].firstFrame : FrameCount();
        const int64_t end = segment.startUnits + (next - segment.firstFrame) * segment.frameUnits;
        if (!found)
            startUnits = segment.startUnits;
        // A member may own several segments; the start stays that of the first, while the end
        // moves on with each. Without a match both outputs are left untouched.
        endUnits = end;
        found = true;
    }
    return found;
}

int StreamMap::FirstSampleRate() const {
    return segments_.front().sampleRate;
}

StreamMap MapStream(StreamBytes& bytes) {
    StreamMap map;
    map.opened = true;
    map.fileSize = bytes.Size();
    // The walk reads fileSize from the map, so it must be set before this.
    StreamWalker(bytes, map).Walk();
    return map;
}

StreamMap MapStreamFile(const std::string& path) {
    FileBytes file(path);
    if (!file.IsOpen()) {
        // An empty stream still yields the one silent frame, so the queries work on an unopened
        // file's map; opened is cleared afterwards because MapStream sets it.
        MemoryBytes none({});
        StreamMap map = MapStream(none);
        map.opened = false;
        return map;
    }
    return MapStream(file);
}

} // namespace standin
