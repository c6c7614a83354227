#pragma once
// The bytes of one member to be stored, read in chunks from where they are
// now: a range of a file as it stands, or a deflated range inflated on the
// way (zlib). A source can be streamed more than once: once to learn its
// CRC-32 and length before anything is written, once into the archive.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "album/ByteSource.h"

// Receives consecutive chunks; returning false stops the stream.
using ChunkSink = std::function<bool(const unsigned char* data, size_t length)>;

class MemberData {
public:
    virtual ~MemberData() = default;
    // Feeds every byte to sink; false with reason when the bytes cannot be
    // read or inflated, or when sink stopped the stream.
    virtual bool Stream(const ChunkSink& sink, std::string& reason) = 0;
};

// size bytes of file from offset, as they are.
std::unique_ptr<MemberData> StoredBytes(IByteSource& file, uint32_t offset, uint32_t size);

// compressedSize bytes of raw deflate data from offset, inflated. The
// result may not grow past limit bytes (the length the archive declares),
// so a hostile stream cannot fill the disk.
std::unique_ptr<MemberData> DeflatedBytes(IByteSource& file, uint32_t offset,
                                          uint32_t compressedSize, uint32_t limit);

// What the first pass learns.
struct MemberDigest {
    uint32_t crc = 0;
    uint64_t length = 0;
};
bool Digest(MemberData& data, MemberDigest& digest, std::string& reason);

uint32_t Crc32Update(uint32_t crc, const unsigned char* data, size_t length);
