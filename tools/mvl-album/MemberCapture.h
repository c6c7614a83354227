#pragma once
// The parts of a member the analysis reads, kept while the member is
// streamed: its beginning (ID3v2 tag and first frame) and its last 128
// bytes (ID3v1). Read as a byte source of the member's full length whose
// middle reads as zeros, so a deflated member is analysed without holding
// all of it.
#include <cstdint>
#include <vector>

#include "MemberData.h"

class MemberCapture : public IByteSource {
public:
    // Keeps at most headLimit bytes of the beginning.
    explicit MemberCapture(uint32_t headLimit = 4u << 20) : headLimit_(headLimit) {}

    // The sink that a pass over the member feeds.
    ChunkSink Sink();

    uint32_t ReadAt(uint32_t pos, void* buf, uint32_t len) override;
    uint32_t Size() const override {
        return length_ > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(length_);
    }

private:
    uint32_t headLimit_;
    std::vector<unsigned char> head_;
    unsigned char tail_[128] = {};
    uint64_t length_ = 0;
};
