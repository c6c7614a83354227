// The playback follower's work on the track list in one 200 ms tick: the
// walk that finds the track holding the output time (one GetDuration per
// track passed, each walking the list from its head), then that track's
// start time and the track itself. It mirrors CMainWnd::FollowOutputTime;
// the cost grows with the square of the track position, so the last track
// of a full album is the worst case.
#include <benchmark/benchmark.h>

#include "BenchAlbum.h"
#include "album/AlbumLoader.h"

namespace {

struct TickResult {
    int index;
    int start;
    int position;
};

TickResult FollowerTick(const CTrackList& tracks, int outputTime, int corrected) {
    TickResult r{0, 0, outputTime + 1};
    const int count = tracks.GetCount();
    while (r.index < count) {
        int duration = tracks.GetDuration(r.index, corrected);
        if (r.position < duration) {
            break;
        }
        r.position -= duration;
        ++r.index;
    }
    r.start = tracks.GetStartTime(r.index, 0);
    benchmark::DoNotOptimize(tracks.GetAt(r.index));
    return r;
}

// Arguments: the track the output time lies in, and the time correction flag.
void BM_FollowerTick(benchmark::State& state) {
    MemoryByteSource source = BenchAlbumInMemory();
    CArchiveIndex index;
    CTrackList tracks;
    LoadAlbum(source, index, tracks, CodePage932());
    const int track = static_cast<int>(state.range(0));
    const int corrected = static_cast<int>(state.range(1));
    const int outputTime = tracks.GetStartTime(track, corrected) + 500;
    for (auto _ : state) {
        TickResult r = FollowerTick(tracks, outputTime, corrected);
        benchmark::DoNotOptimize(r);
        if (r.index != track) {
            state.SkipWithError("the tick found another track");
            break;
        }
    }
}
BENCHMARK(BM_FollowerTick)
    ->ArgNames({"track", "corrected"})
    ->Args({0, 0})
    ->Args({127, 0})
    ->Args({kBenchTracks - 1, 0})
    ->Args({kBenchTracks - 1, 1});

} // namespace
