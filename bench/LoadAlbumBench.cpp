// Loading an album: the header walk, the analysis of every member and the
// track list, as the playback follower runs it when the current file changes.
#include <benchmark/benchmark.h>

#include "BenchAlbum.h"
#include "album/AlbumLoader.h"

namespace {

// Loads file and reports an error when the album did not come out whole.
void LoadOnce(benchmark::State& state, IByteSource& file) {
    CArchiveIndex index;
    CTrackList tracks;
    int loaded = LoadAlbum(file, index, tracks, CodePage932());
    benchmark::DoNotOptimize(loaded);
    if (tracks.GetCount() != kBenchTracks) {
        state.SkipWithError("the album did not load all its tracks");
    }
}

void BM_LoadAlbumInMemory(benchmark::State& state) {
    for (auto _ : state) {
        MemoryByteSource source = BenchAlbumInMemory();
        LoadOnce(state, source);
    }
    state.SetItemsProcessed(state.iterations() * kBenchTracks);
}
BENCHMARK(BM_LoadAlbumInMemory)->Unit(benchmark::kMillisecond);

// Open, load and close, as CMainWnd::LoadArchive does (the file stays in
// the page cache between iterations, as it does while the host plays it).
void BM_LoadAlbumFromFile(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<IByteSource> file = OpenBenchAlbumFile(state);
        if (!file) {
            break;
        }
        LoadOnce(state, *file);
    }
    state.SetItemsProcessed(state.iterations() * kBenchTracks);
}
BENCHMARK(BM_LoadAlbumFromFile)->Unit(benchmark::kMillisecond);

} // namespace
