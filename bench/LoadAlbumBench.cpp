// Loading an album: the header walk, the analysis of every member and the
// track list, as the playback follower runs it when the current file changes.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchAlbum.h"
#include "CountingByteSource.h"
#include "album/AlbumLoader.h"
#include "album/ReadAheadByteSource.h"

namespace {

// Loads file and reports an error when the album did not come out whole.
void LoadOnce(benchmark::State& state, IByteSource& file,
              uint32_t readAheadBlock = ReadAheadByteSource::kDefaultBlockSize) {
    CArchiveIndex index;
    CTrackList tracks;
    int loaded = LoadAlbum(file, index, tracks, CodePage932(), readAheadBlock);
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

// Loads the album file with read-ahead blocks of block bytes (0: none,
// every read goes to the file), with delay in each call that reaches the
// file; counts those calls and their bytes per member.
void LoadCounted(benchmark::State& state, uint32_t block, std::chrono::microseconds delay) {
    long long reads = 0, bytes = 0;
    for (auto _ : state) {
        std::unique_ptr<IByteSource> file = OpenBenchAlbumFile(state);
        if (!file) {
            break;
        }
        DelayingByteSource slow(*file, delay);
        CountingByteSource counted(slow);
        LoadOnce(state, counted, block);
        reads = counted.reads;
        bytes = counted.bytes;
    }
    state.counters["reads_per_member"] = static_cast<double>(reads) / kBenchTracks;
    state.counters["KiB_per_member"] = static_cast<double>(bytes) / 1024 / kBenchTracks;
}

// The read calls and bytes a load costs for each block size: what the
// default block size was chosen from.
void BM_LoadAlbumReadCalls(benchmark::State& state) {
    LoadCounted(state, static_cast<uint32_t>(state.range(0)), std::chrono::microseconds(0));
}
BENCHMARK(BM_LoadAlbumReadCalls)
    ->ArgName("block")
    ->Arg(0)
    ->Arg(4096)
    ->Arg(8192)
    ->Arg(16384)
    ->Arg(32768)
    ->Arg(65536)
    ->Unit(benchmark::kMillisecond);

// A file on a slow share: 1 ms in every read call, without and with the
// default read-ahead block. One iteration each: the uncached load takes
// seconds.
void BM_LoadAlbumSlowShare(benchmark::State& state) {
    LoadCounted(state, static_cast<uint32_t>(state.range(0)), std::chrono::milliseconds(1));
}
BENCHMARK(BM_LoadAlbumSlowShare)
    ->ArgName("block")
    ->Arg(0)
    ->Arg(ReadAheadByteSource::kDefaultBlockSize)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
