#include "PlaybackEngine.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

constexpr int64_t kSamplesPerFrame = 1152;
constexpr int64_t kMicrosPerSecond = 1000000;
// One frame in microsecond-samples: remainder_ units.
constexpr int64_t kFrameUnits = kSamplesPerFrame * kMicrosPerSecond;

} // namespace

PlaybackEngine::PlaybackEngine(Prober prober) : prober_(std::move(prober)) {}

void PlaybackEngine::SetPlaylist(const std::vector<std::string>& paths, int current) {
    entries_.clear();
    for (const std::string& path : paths)
        entries_.push_back(Entry{path, false, StreamInfo()});
    state_ = kStopped;
    current_ = entries_.empty() ? 0 : std::clamp(current, 0, Count() - 1);
    StartEntry(current_);
}

void PlaybackEngine::Add(const std::string& path) {
    entries_.push_back(Entry{path, false, StreamInfo()});
}

const std::string* PlaybackEngine::Path(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    return &entries_[index].path;
}

std::vector<std::string> PlaybackEngine::Paths() const {
    std::vector<std::string> paths;
    for (const Entry& entry : entries_)
        paths.push_back(entry.path);
    return paths;
}

const StreamInfo& PlaybackEngine::Info(int index) const {
    static const StreamInfo kNone;
    if (index < 0 || index >= Count())
        return kNone;
    Entry& entry = entries_[index];
    if (!entry.probed) {
        entry.info = prober_(entry.path);
        entry.probed = true;
    }
    return entry.info;
}

int PlaybackEngine::OutputTime() const {
    if (state_ == kStopped)
        return -1;
    const int64_t frameMs = kSamplesPerFrame * 1000 / Info(current_).sampleRate;
    return static_cast<int>(baseMs_ + frames_ * frameMs);
}

int PlaybackEngine::StreamLengthMs() const {
    return static_cast<int>(Info(current_).LengthMs());
}

int PlaybackEngine::EntryLengthMs(int index) const {
    return static_cast<int>(Info(index).LengthMs());
}

int PlaybackEngine::SampleRate() const {
    return Info(current_).sampleRate;
}

void PlaybackEngine::StartEntry(int index) {
    current_ = index;
    baseMs_ = 0;
    frames_ = 0;
    remainder_ = 0;
}

void PlaybackEngine::Play() {
    if (entries_.empty())
        return;
    StartEntry(current_);
    state_ = kPlaying;
}

void PlaybackEngine::TogglePause() {
    if (state_ == kPlaying)
        state_ = kPaused;
    else if (state_ == kPaused)
        state_ = kPlaying;
}

void PlaybackEngine::Stop() {
    state_ = kStopped;
    StartEntry(current_);
}

void PlaybackEngine::Select(int index) {
    if (entries_.empty())
        return;
    StartEntry(std::clamp(index, 0, Count() - 1));
    if (state_ == kPaused)
        state_ = kPlaying; // choosing another entry while paused plays it
}

int PlaybackEngine::NextIndex(bool wrap) const {
    if (entries_.empty())
        return -1;
    if (shuffle_ && Count() > 1) {
        // Any entry but the current one.
        std::uniform_int_distribution<int> pick(0, Count() - 2);
        const int k = pick(random_);
        return k >= current_ ? k + 1 : k;
    }
    if (current_ + 1 < Count())
        return current_ + 1;
    return wrap ? 0 : -1;
}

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
    baseMs_ = std::max(ms, 0);
    frames_ = 0;
    remainder_ = 0;
    if (FramesToEnd() <= 0) {
        EndOfStream();
        return 1;
    }
    return 0;
}

// Frames from the clock's base to the end of the stream; the stream is
// played in whole frames, so its last frame ends at or after its length.
int64_t PlaybackEngine::FramesToEnd() const {
    const StreamInfo& info = Info(current_);
    const double frameMs = kSamplesPerFrame * 1000.0 / info.sampleRate;
    const double left = info.LengthMs() - static_cast<double>(baseMs_);
    // An empty or unreadable file still takes one frame, so that a playlist
    // of such files cannot spin without time passing; a jump to or beyond
    // the end leaves nothing to play.
    if (left <= 0)
        return baseMs_ > 0 ? 0 : 1;
    return std::max<int64_t>(1, static_cast<int64_t>(std::ceil(left / frameMs)));
}

void PlaybackEngine::EndOfStream() {
    const int next = NextIndex(repeat_);
    if (next < 0) {
        Stop();
        return;
    }
    StartEntry(next);
    state_ = kPlaying;
}

void PlaybackEngine::Elapse(int64_t microseconds) {
    if (state_ != kPlaying || microseconds <= 0)
        return;
    remainder_ += microseconds * Info(current_).sampleRate;
    while (state_ == kPlaying) {
        frames_ += remainder_ / kFrameUnits;
        remainder_ %= kFrameUnits;
        const int64_t end = FramesToEnd();
        if (frames_ < end)
            return;
        // Carry the time played past the end into the next entry, at that
        // entry's own sampling rate.
        const int64_t overUnits = (frames_ - end) * kFrameUnits + remainder_;
        const int oldRate = Info(current_).sampleRate;
        EndOfStream();
        if (state_ != kPlaying)
            return;
        remainder_ = overUnits / oldRate * Info(current_).sampleRate;
    }
}

} // namespace standin
