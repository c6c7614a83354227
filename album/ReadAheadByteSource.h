#pragma once
// A read-ahead cache over another byte source. The album load asks for many
// small pieces (a local header, its name, each tag frame header, the ID3v1
// block, the first frame header) that lie close together; on a network
// share, and under Wine, every read of the file is a round trip. A miss
// reads one whole block starting at the position asked for, so the pieces
// behind it come from memory. Two blocks are kept, the one used longest ago
// is refilled: a member's tag tail and its first frame header lie in one
// block, its ID3v1 block and the next member's header and tag in the other.
// Reads of a block's size or more go straight to the source.
#include <cstdint>
#include <memory>

#include "ByteSource.h"

class ReadAheadByteSource : public IByteSource {
public:
    // Chosen from the read counts of the 256-member benchmark album, whose
    // tags carry 60 KiB cover pictures (bench/, BM_LoadAlbumReadCalls): from
    // 4 to 32 KiB a load takes 2 calls a member; 64 KiB takes 1 only while a
    // whole tag fits in a block, for four times the bytes per call. 16 KiB
    // also holds a picture-less tag with its padding and a first frame of
    // the largest size, so such members cost one call.
    static constexpr uint32_t kDefaultBlockSize = 16 * 1024;

    // source must outlive this object.
    explicit ReadAheadByteSource(IByteSource& source, uint32_t blockSize = kDefaultBlockSize);
    ReadAheadByteSource(const ReadAheadByteSource&) = delete;
    ReadAheadByteSource& operator=(const ReadAheadByteSource&) = delete;

    uint32_t ReadAt(uint32_t pos, void* buf, uint32_t len) override;
    uint32_t Size() const override { return source_.Size(); }

private:
    struct Block {
        std::unique_ptr<unsigned char[]> bytes;
        uint32_t start = 0;
        uint32_t length = 0; // valid bytes; 0 while empty
        uint64_t lastUse = 0;
    };

    // The block holding all of [pos, pos + len), or null.
    Block* Find(uint32_t pos, uint32_t len);

    IByteSource& source_;
    uint32_t blockSize_;
    Block blocks_[2];
    uint64_t uses_ = 0;
};
