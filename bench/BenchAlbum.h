#pragma once
// The album every benchmark works on: 256 stored MP3 members, as many as the
// plug-in reads, each tagged the way current taggers write it (an ID3v2.3 tag
// with UTF-16 title, artist and album frames, a track number and a cover
// picture of about 60 KiB, then padding), a stretch of MPEG-1 Layer III audio
// at 160 kbit/s and an ID3v1 block. The members are all MP3s, so that every
// one of the 256 headers the loader reads gives a track.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Fixtures.h"
#include "album/ByteSource.h"

constexpr int kBenchTracks = 256;

// The archive's bytes, built once.
const Bytes& BenchAlbumBytes();

// A reader over BenchAlbumBytes().
MemoryByteSource BenchAlbumInMemory();

// The album written to a temporary file (once; removed at exit) and opened
// for reading as the plug-in opens it; null, with the benchmark marked as
// failed, when it cannot be opened.
std::unique_ptr<IByteSource> OpenBenchAlbumFile(benchmark::State& state);
