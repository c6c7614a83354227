/*
 * Collects both ends of a member while its chunks pass, then answers reads from them. Call Sink,
 * run the whole stream through it, then use ReadAt and Size. The sink holds this, so the object
 * must neither move nor die before the stream ends.
 */
#include "MemberCapture.h"

#include <cstring>

ChunkSink MemberCapture::Sink() {
    head_.clear();
    length_ = 0;
    return [this](const unsigned char* p, size_t n) {
        if (head_.size() < headLimit_) {
            size_t take = headLimit_ - head_.size() < n ? headLimit_ - head_.size() : n;
            head_.insert(head_.end(), p, p + take);
        }
        // The last 128 bytes: shift what is kept and append the new bytes.
        if (n >= sizeof tail_) {
            std::memcpy(tail_, p + n - sizeof tail_, sizeof tail_);
        } else {
            std::memmove(tail_, tail_ + n, sizeof tail_ - n);
            std::memcpy(tail_ + sizeof tail_ - n, p, n);
        }
        length_ += n;
        return true;
    };
}

uint32_t MemberCapture::ReadAt(uint32_t pos, void* buf, uint32_t len) {
    uint64_t size = Size();
    if (pos >= size) {
        return 0;
    }
    uint32_t n = static_cast<uint32_t>(size - pos < len ? size - pos : len);
    unsigned char* out = static_cast<unsigned char*>(buf);
    uint64_t tailStart = length_ > sizeof tail_ ? length_ - sizeof tail_ : 0;
    for (uint32_t i = 0; i < n; ++i) {
        uint64_t at = static_cast<uint64_t>(pos) + i;
        if (at < head_.size()) {
            out[i] = head_[at];
        } else if (at >= tailStart) {
            // tail_ is aligned to its end. For 1000 bytes, position 872 is tail_[0] and 999 is
            // tail_[127].
            out[i] = tail_[sizeof tail_ - (length_ - at)];
        } else {
            out[i] = 0;
        }
    }
    return n;
}
