// The playback follower's work on the track list in one 200 ms tick: the
// walk that finds the track holding the host's time (LocateHostTime, from
// the clock's anchor at the start of the file), then the track itself, as
// CMainWnd::FollowOutputTime does it. Both walk the list once, so the cost
// grows linearly with the track position; the last track of a full album
// is the worst case.
#include <benchmark/benchmark.h>

#include "BenchAlbum.h"
#include "album/AlbumClock.h"
#include "album/AlbumLoader.h"

namespace {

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
        const AlbumPlace place = LocateHostTime(tracks, ClockAnchor(), outputTime, corrected);
        benchmark::DoNotOptimize(tracks.GetAt(place.index));
        if (place.index != track) {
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
