#pragma once
// Byte sources that stand between a reader and its source: one counts the
// read calls and bytes that reach the source, one waits a fixed time in
// every call (a file on a network share, where a read is a round trip).
#include <chrono>
#include <cstdint>
#include <thread>

#include "album/ByteSource.h"

class CountingByteSource : public IByteSource {
public:
    explicit CountingByteSource(IByteSource& source) : source_(source) {}

    uint32_t ReadAt(uint32_t pos, void* buf, uint32_t len) override {
        ++reads;
        bytes += len;
        return source_.ReadAt(pos, buf, len);
    }
    uint32_t Size() const override { return source_.Size(); }

    long long reads = 0;
    long long bytes = 0; // asked for, not necessarily delivered

private:
    IByteSource& source_;
};

class DelayingByteSource : public IByteSource {
public:
    DelayingByteSource(IByteSource& source, std::chrono::microseconds delay)
        : source_(source), delay_(delay) {}

    uint32_t ReadAt(uint32_t pos, void* buf, uint32_t len) override {
        std::this_thread::sleep_for(delay_);
        return source_.ReadAt(pos, buf, len);
    }
    uint32_t Size() const override { return source_.Size(); }

private:
    IByteSource& source_;
    std::chrono::microseconds delay_;
};
