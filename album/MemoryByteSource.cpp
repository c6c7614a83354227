/*
 * Copies byte ranges out of memory that is either borrowed from the caller, who must keep it
 * alive, or held in owned_.
 */
#include "ByteSource.h"

#include <cstring>

MemoryByteSource::MemoryByteSource(const void* data, uint32_t size)
    : data_(static_cast<const unsigned char*>(data)), size_(data ? size : 0) {}

MemoryByteSource::MemoryByteSource(std::vector<unsigned char> bytes) : owned_(std::move(bytes)) {
    data_ = owned_.data();
    size_ = owned_.size() > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(owned_.size());
}

uint32_t MemoryByteSource::ReadAt(uint32_t pos, void* buf, uint32_t len) {
    if (pos >= size_ || len == 0) {
        return 0;
    }
    // Subtracting first avoids the 32-bit wrap that pos + len could cause.
    uint32_t n = size_ - pos < len ? size_ - pos : len;
    std::memcpy(buf, data_ + pos, n);
    return n;
}
