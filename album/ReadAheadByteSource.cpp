/*
 * Answers small reads from two cached blocks. ReadAt asks Find for a block holding the whole
 * range; on a miss it refills one block from pos on, or bypasses both for a large read. Cached
 * bytes are not compared with the source again.
 */
#include "ReadAheadByteSource.h"

#include <cstring>

ReadAheadByteSource::ReadAheadByteSource(IByteSource& source, uint32_t blockSize)
    : source_(source), blockSize_(blockSize ? blockSize : 1) {}

ReadAheadByteSource::Block* ReadAheadByteSource::Find(uint32_t pos, uint32_t len) {
    for (Block& block : blocks_) {
        // The sum is taken in 64 bits, since near 4 GiB it would wrap and match wrongly.
        uint64_t end = static_cast<uint64_t>(pos) + len;
        if (block.length && pos >= block.start &&
            end <= static_cast<uint64_t>(block.start) + block.length) {
            return &block;
        }
    }
    return nullptr;
}

uint32_t ReadAheadByteSource::ReadAt(uint32_t pos, void* buf, uint32_t len) {
    if (len == 0) {
        return 0;
    }
    Block* block = Find(pos, len);
    if (!block) {
        if (len >= blockSize_) {
            return source_.ReadAt(pos, buf, len);
        }
        // An unused block has lastUse 0, so both get filled before either is replaced.
        block = blocks_[0].lastUse <= blocks_[1].lastUse ? &blocks_[0] : &blocks_[1];
        if (!block->bytes) {
            block->bytes = std::make_unique<unsigned char[]>(blockSize_);
        }
        block->start = pos;
        block->length = source_.ReadAt(pos, block->bytes.get(), blockSize_);
        if (block->length > blockSize_) {
            block->length = 0; // a source that claims more than it was given
        }
    }
    block->lastUse = ++uses_;
    uint32_t offset = pos - block->start;
    // After a refill near the source's end the block can hold less than len, and the read comes
    // back short.
    uint32_t have = block->length > offset ? block->length - offset : 0;
    uint32_t n = len < have ? len : have;
    std::memcpy(buf, block->bytes.get() + offset, n);
    return n;
}
