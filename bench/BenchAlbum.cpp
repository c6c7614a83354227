/*
 * Supplies the benchmark album's bytes either straight from memory or through a real file. The
 * file is written when its path is first asked for; if that fails, the path is still returned and
 * the later open reports the error.
 */
#include "BenchAlbum.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace {

const std::string& BenchAlbumPath() {
    static const std::string path = [] {
        // The process id keeps benchmarks running at the same time apart.
        std::filesystem::path p = std::filesystem::temp_directory_path() /
                                  ("mvl-bench-album-" + std::to_string(getpid()) + ".zip");
        std::FILE* f = std::fopen(p.string().c_str(), "wb");
        if (f) {
            const Bytes& bytes = BenchAlbumBytes();
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        // A lambda passed to atexit cannot capture, so the path needs static storage. It is
        // constructed before the handler is registered and is therefore destroyed only after the
        // handler has run.
        static std::string keep = p.string();
        std::atexit([] { std::remove(keep.c_str()); });
        return p.string();
    }();
    return path;
}

} // namespace

MemoryByteSource BenchAlbumInMemory() {
    const Bytes& bytes = BenchAlbumBytes();
    return MemoryByteSource(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

std::unique_ptr<IByteSource> OpenBenchAlbumFile(benchmark::State& state) {
    std::unique_ptr<IByteSource> file = OpenFileForReading(BenchAlbumPath().c_str());
    if (!file) {
        state.SkipWithError("cannot open the album file");
    }
    return file;
}
