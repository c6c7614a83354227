// The stand-in host's player: a playlist, the play state and the playback
// clock. Time is handed in from outside (real or virtual); the output time
// counts whole MPEG frames of 1152 samples, each adding its whole
// milliseconds, as the host's decoder does, so at 44100 Hz a frame adds
// 26 ms while 26.122 ms pass. A stream ends after its file's size at its
// first frame's bit rate; the player then moves to the next entry.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "StreamProbe.h"

namespace standin {

class PlaybackEngine {
public:
    enum State { kStopped = 0, kPlaying = 1, kPaused = 3 };

    // Reads a file's stream facts; replaceable for tests of the engine.
    using Prober = std::function<StreamInfo(const std::string&)>;
    explicit PlaybackEngine(Prober prober = ProbeStreamFile);

    void SetPlaylist(const std::vector<std::string>& paths, int current);
    void Add(const std::string& path);
    int Count() const { return static_cast<int>(entries_.size()); }
    int Current() const { return current_; }
    const std::string* Path(int index) const; // null out of range
    std::vector<std::string> Paths() const;

    State GetState() const { return state_; }
    int OutputTime() const; // -1 while stopped
    int StreamLengthMs() const;
    int EntryLengthMs(int index) const; // 0 out of range
    int SampleRate() const;

    void Play(); // (re)starts the current entry at 0
    void TogglePause();
    void Stop();
    void Previous();
    void Next();
    void First();
    void Last();
    void Select(int index); // same play state, entry from its start
    // Jumps within the current entry: 0 done, -1 stopped, 1 beyond its end
    // (the entry then ends as it would by playing).
    int JumpTo(int ms);

    // Playing time passes; while paused or stopped nothing moves.
    void Elapse(int64_t microseconds);

    bool Shuffle() const { return shuffle_; }
    bool Repeat() const { return repeat_; }
    void SetShuffle(bool on) { shuffle_ = on; }
    void SetRepeat(bool on) { repeat_ = on; }
    void SeedShuffle(unsigned seed) { random_.seed(seed); }

private:
    struct Entry {
        std::string path;
        bool probed = false;
        StreamInfo info;
    };

    const StreamInfo& Info(int index) const;
    void StartEntry(int index); // resets the clock at the entry's start
    int64_t FramesToEnd() const;
    void EndOfStream();
    int NextIndex(bool wrap) const;

    Prober prober_;
    mutable std::vector<Entry> entries_;
    int current_ = 0;
    State state_ = kStopped;
    bool shuffle_ = false;
    bool repeat_ = false;
    mutable std::mt19937 random_{1};

    // Clock of the current entry: the output time is baseMs_ plus
    // frames_ whole frames; remainder_ holds the part of a frame already
    // played, in microseconds times the sampling rate.
    int64_t baseMs_ = 0;
    int64_t frames_ = 0;
    int64_t remainder_ = 0;
};

} // namespace standin
