#pragma once
// The album every benchmark works on: 256 stored MP3 members, as many as the
// plug-in reads, each tagged the way current taggers write it (an ID3v2.3 tag
// with UTF-16 title, artist and album frames, a track number and a cover
// picture of about 60 KiB, then padding), a stretch of MPEG-1 Layer III audio
// at 160 kbit/s and an ID3v1 block. The members are all MP3s, so that every
// one of the 256 headers the loader reads gives a track. Built without
// Google Benchmark, so the Windows measurement program uses it too.
#include "Fixtures.h"

constexpr int kBenchTracks = 256;

// The archive's bytes, built once.
const Bytes& BenchAlbumBytes();
