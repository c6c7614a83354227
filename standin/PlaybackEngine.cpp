/*
 * Advances a playlist through mapped MPEG frames as time is handed in. Elapse turns time into
 * whole frames, EndOfStream picks the following entry, and StartEntry puts the position back to
 * the first frame. Commands that change the position end in NoteMember, which appends to the
 * decode log when the entry or archive member differs from the last one logged. NoteMember reads
 * the play state and the position, so both must be set before it runs.
 */
#include "PlaybackEngine.h"

#include <algorithm>
#include <limits>

namespace standin {

PlaybackEngine::PlaybackEngine(Mapper mapper) : mapper_(std::move(mapper)) {}

// Stops before StartEntry runs, so that the new position is not logged as decoded. The decode log
// itself is kept. An empty list takes index 0 without clamping, since std::clamp needs an upper
// bound no lower than the lower one.
void PlaybackEngine::SetPlaylist(const std::vector<std::string>& paths, int current) {
    entries_.clear();
    for (const std::string& path : paths)
        entries_.push_back(Entry{path, false, StreamMap()});
    state_ = kStopped;
    current_ = entries_.empty() ? 0 : std::clamp(current, 0, Count() - 1);
    StartEntry(current_);
}

const std::string* PlaybackEngine::Path(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    return &entries_[index].path;
}

// Each file is walked once, when it is first needed.
const StreamMap& PlaybackEngine::Map(int index) const {
    // Stands in for any index out of range, so callers get a valid reference even with an empty
    // playlist.
    static const StreamMap kNone = [] {
        MemoryBytes nothing({});
        StreamMap map = MapStream(nothing);
        map.opened = false;
        return map;
    }();
    if (index < 0 || index >= Count())
        return kNone;
    Entry& entry = entries_[index];
    if (!entry.mapped) {
        entry.map = mapper_(entry.path);
        entry.mapped = true;
    }
    return entry.map;
}

const StreamMap& PlaybackEngine::CurrentMap() const {
    return Map(current_);
}

int PlaybackEngine::OutputTime() const {
    if (state_ == kStopped)
        return -1;
    const int64_t ms = baseMs_ + clock_ / kClockUnitsPerMs;
    // The sum is 64-bit; a longer time sticks at the largest int instead of wrapping to a negative
    // value, which could be taken for "stopped".
    return static_cast<int>(std::min<int64_t>(ms, std::numeric_limits<int>::max()));
}

int PlaybackEngine::StreamLengthMs() const {
    return Map(current_).LengthMs();
}

int PlaybackEngine::EntryLengthMs(int index) const {
    return index < 0 || index >= Count() ? 0 : Map(index).LengthMs();
}

int PlaybackEngine::SampleRate() const {
    const StreamMap& map = Map(current_);
    return map.SegmentOf(std::min(frame_, map.FrameCount() - 1)).sampleRate;
}

void PlaybackEngine::StartEntry(int index) {
    current_ = index;
    frame_ = 0;
    intoFrame_ = 0;
    baseMs_ = 0;
    clock_ = 0;
    NoteMember();
}

void PlaybackEngine::Play() {
    if (entries_.empty())
        return;
    state_ = kPlaying;
    loggedEntry_ = -1; // playing from the start is logged anew
    StartEntry(current_);
}

void PlaybackEngine::TogglePause() {
    if (state_ == kPlaying)
        state_ = kPaused;
    else if (state_ == kPaused)
        state_ = kPlaying;
}

// Rewinds the current entry as well; the state changes first, so NoteMember forgets the last
// logged entry instead of logging this one.
void PlaybackEngine::Stop() {
    state_ = kStopped;
    StartEntry(current_);
}

void PlaybackEngine::Select(int index) {
    if (entries_.empty())
        return;
    if (state_ == kPaused)
        state_ = kPlaying; // choosing another entry while paused plays it
    StartEntry(std::clamp(index, 0, Count() - 1));
}

int PlaybackEngine::NextIndex(bool wrap) const {
    if (entries_.empty())
        return -1;
    // Shuffle ignores wrap, so with two or more entries there is always a next one and playback
    // does not run out. A single entry falls through to the ordinary order, as it leaves nothing
    // else to pick.
    if (shuffle_ && Count() > 1) {
        // Any entry but the current one.
        std::uniform_int_distribution<int> pick(0, Count() - 2);
        const int k = pick(random_);
        // Skips over the current entry: with 4 entries and current_ 1, the picks 0, 1, 2 become 0,
        // 2, 3.
        return k >= current_ ? k + 1 : k;
    }
    if (current_ + 1 < Count())
        return current_ + 1;
    return wrap ? 0 : -1;
}

// Steps back in list order even when shuffle is on.
void PlaybackEngine::Previous() {
    if (current_ > 0)
        Select(current_ - 1);
    else if (repeat_ && !entries_.empty())
        Select(Count() - 1);
}

void PlaybackEngine::Next() {
    const int next = NextIndex(repeat_);
    if (next >= 0)
        Select(next);
}

void PlaybackEngine::First() {
    Select(0);
}
void PlaybackEngine::Last() {
    Select(Count() - 1);
}

int PlaybackEngine::JumpTo(int ms) {
    if (state_ == kStopped)
        return -1;
    const StreamMap& map = Map(current_);
    const int64_t target = std::max(ms, 0);
    // At 44100 Hz a jump to 1000 ms lands in frame 38, which began at about 992.7 ms. Decoding
    // restarts at that frame's beginning while the output time reads 1000.
    const int64_t frame = map.FrameAt(target * kUnitsPerMs);
    if (frame >= map.FrameCount()) {
        EndOfStream();
        return 1;
    }
    frame_ = frame;
    intoFrame_ = 0;
    baseMs_ = target;
    clock_ = 0;
    NoteMember();
    return 0;
}

void PlaybackEngine::EndOfStream() {
    const int next = NextIndex(repeat_);
    if (next < 0) {
        Stop();
        return;
    }
    // A jump beyond the end while paused also arrives here, and the next entry then plays.
    state_ = kPlaying;
    StartEntry(next);
}

void PlaybackEngine::Elapse(int64_t microseconds) {
    if (state_ != kPlaying || microseconds <= 0)
        return;
    // Wall time is the same unit at every sampling rate, so time played past
    // a stream's end carries into the next entry as it is.
    intoFrame_ += microseconds * kUnitsPerMicrosecond;
    while (state_ == kPlaying) {
        const StreamMap& map = Map(current_);
        const StreamSegment& segment = map.SegmentOf(frame_);
        const int64_t segmentEnd =
            &segment == &map.Segments().back() ? map.FrameCount() : (&segment + 1)->firstFrame;
        // Takes whole frames, at most up to the segment's end. 60 ms from a frame's start at 44100
        // Hz gives 2 frames: the output clock gains 52 ms and about 7.76 ms stay in intoFrame_.
        const int64_t done = std::min(intoFrame_ / segment.frameUnits, segmentEnd - frame_);
        frame_ += done;
        intoFrame_ -= done * segment.frameUnits;
        clock_ += done * segment.clockPerFrame;
        if (frame_ < segmentEnd)
            return; // what is left is part of a frame
        if (frame_ >= map.FrameCount()) {
            // EndOfStream clears intoFrame_ through StartEntry, so the time left over is saved
            // across the call.
            const int64_t over = intoFrame_;
            EndOfStream();
            intoFrame_ = over;
        } else
            NoteMember(); // the next segment's first frame begins
    }
}

DecodePosition PlaybackEngine::Decoding() const {
    DecodePosition position;
    if (entries_.empty())
        return position;
    const StreamMap& map = Map(current_);
    position.entry = current_;
    position.frame = frame_;
    position.byteOffset = map.FrameOffset(frame_);
    position.realUnits = map.FrameStartUnits(frame_) + intoFrame_;
    position.member = map.MemberOf(frame_);
    if (position.member >= 0) {
        position.memberName = map.Members()[static_cast<size_t>(position.member)].name;
        map.MemberSpan(position.member, position.memberStartUnits, position.memberEndUnits);
    }
    return position;
}

void PlaybackEngine::NoteMember() {
    if (state_ == kStopped || entries_.empty()) {
        // Resetting the entry is enough: current_ is never -1, so the next call while playing or
        // paused logs again, even for the same member.
        loggedEntry_ = -1;
        return;
    }
    const StreamMap& map = Map(current_);
    const int member = map.MemberOf(frame_);
    if (current_ == loggedEntry_ && member == loggedMember_)
        return;
    loggedEntry_ = current_;
    loggedMember_ = member;
    DecodeEvent event{current_, member, "", OutputTime(), map.FrameStartUnits(frame_)};
    if (member >= 0)
        event.memberName = map.Members()[static_cast<size_t>(member)].name;
    decodeLog_.push_back(event);
}

} // namespace standin
