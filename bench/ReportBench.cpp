// `mvl-album info --json`: the JSON text of a 256-track report, and the
// whole command (report and text) short of writing it out.
#include <benchmark/benchmark.h>

#include "AlbumReport.h"
#include "BenchAlbum.h"
#include "ReportOutput.h"

namespace {

void BM_InfoJsonFormat(benchmark::State& state) {
    MemoryByteSource source = BenchAlbumInMemory();
    const AlbumReport report = BuildAlbumReport(source);
    size_t length = 0;
    for (auto _ : state) {
        std::string json = FormatJson(report);
        length = json.size();
        benchmark::DoNotOptimize(json.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * length));
}
BENCHMARK(BM_InfoJsonFormat)->Unit(benchmark::kMicrosecond);

void BM_InfoJsonCommand(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<IByteSource> file = OpenBenchAlbumFile(state);
        if (!file) {
            break;
        }
        std::string json = FormatJson(BuildAlbumReport(*file));
        benchmark::DoNotOptimize(json.data());
    }
}
BENCHMARK(BM_InfoJsonCommand)->Unit(benchmark::kMillisecond);

} // namespace
