#pragma once
// The benchmark album (BenchAlbumBytes.h) in memory and as a file.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchAlbumBytes.h"
#include "album/ByteSource.h"

// A reader over BenchAlbumBytes().
MemoryByteSource BenchAlbumInMemory();

// The album written to a temporary file (once; removed at exit) and opened
// for reading as the plug-in opens it; null, with the benchmark marked as
// failed, when it cannot be opened.
std::unique_ptr<IByteSource> OpenBenchAlbumFile(benchmark::State& state);
