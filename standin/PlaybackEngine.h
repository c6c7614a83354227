// The stand-in host's player: a playlist, the play state and a model of the
// decoder playing the current entry's real MPEG frames (StreamMap). Time is
// handed in from outside (real or virtual). Frames play at their real
// length (samples / sampling rate); the output time counts, per frame
// played, floor(1152000 / rate) ms per 1152 samples, as the host's output
// does, so at 44100 Hz a frame adds 26 ms while 26.122 ms pass. A stream
// ends after its last frame; the player then moves to the next entry.
//
// A jump puts the decoder at the frame playing at that real time (the sum
// of the real lengths of the frames before it) and the output time at the
// jump's target. The player knows at every moment which frame, byte and
// archive member is being decoded, and keeps a log of the members in the
// order they were decoded.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "StreamMap.h"

namespace standin {

// Where the decoder stands in the current entry.
struct DecodePosition {
    int entry = -1;
    int64_t frame = 0;
    int64_t byteOffset = 0; // of the frame's header in the file
    int64_t realUnits = 0;  // real playing time from the stream's start
    int member = -1;        // archive member holding the frame, -1 none
    std::string memberName;
    int64_t memberStartUnits = 0; // real time span of that member's frames
    int64_t memberEndUnits = 0;
};

// One change of the member being decoded.
struct DecodeEvent {
    int entry;
    int member; // -1: a frame outside every member
    std::string memberName;
    int outputTime;    // the output time when its first frame began
    int64_t realUnits; // and the real time in the stream
};

class PlaybackEngine {
public:
    enum State { kStopped = 0, kPlaying = 1, kPaused = 3 };

    // Maps a file's frames; replaceable for tests of the engine.
    using Mapper = std::function<StreamMap(const std::string&)>;
    explicit PlaybackEngine(Mapper mapper = MapStreamFile);

    void SetPlaylist(const std::vector<std::string>& paths, int current);
    int Count() const { return static_cast<int>(entries_.size()); }
    int Current() const { return current_; }
    const std::string* Path(int index) const; // null out of range

    State GetState() const { return state_; }
    int OutputTime() const; // -1 while stopped
    int StreamLengthMs() const;
    int EntryLengthMs(int index) const; // 0 out of range
    int SampleRate() const;             // of the frame being decoded
    const StreamMap& CurrentMap() const;

    void Play(); // (re)starts the current entry at 0
    void TogglePause();
    void Stop();
    void Previous();
    void Next();
    void First();
    void Last();
    void Select(int index); // same play state, entry from its start
    // Jumps within the current entry: 0 done, -1 stopped, 1 at or beyond its
    // end (the entry then ends as it would by playing).
    int JumpTo(int ms);

    // Playing time passes; while paused or stopped nothing moves.
    void Elapse(int64_t microseconds);

    DecodePosition Decoding() const;
    const std::vector<DecodeEvent>& DecodeLog() const { return decodeLog_; }

    bool Shuffle() const { return shuffle_; }
    bool Repeat() const { return repeat_; }
    void SetShuffle(bool on) { shuffle_ = on; }
    void SetRepeat(bool on) { repeat_ = on; }
    void SeedShuffle(unsigned seed) { random_.seed(seed); }

private:
    struct Entry {
        std::string path;
        bool mapped = false;
        StreamMap map;
    };

    const StreamMap& Map(int index) const;
    void StartEntry(int index); // the decoder at the entry's first frame
    void EndOfStream();
    int NextIndex(bool wrap) const;
    void NoteMember(); // logs a change of the member being decoded

    Mapper mapper_;
    mutable std::vector<Entry> entries_;
    int current_ = 0;
    State state_ = kStopped;
    bool shuffle_ = false;
    bool repeat_ = false;
    mutable std::mt19937 random_{1};

    // The decoder in the current entry: frame_ is being played, intoFrame_
    // of its real length has passed. The output time is baseMs_ plus
    // clock_ / kClockUnitsPerMs.
    int64_t frame_ = 0;
    int64_t intoFrame_ = 0;
    int64_t baseMs_ = 0;
    int64_t clock_ = 0;

    std::vector<DecodeEvent> decodeLog_;
    int loggedEntry_ = -1;
    int loggedMember_ = -2;
};

} // namespace standin
