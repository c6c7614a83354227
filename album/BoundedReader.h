#pragma once
// Bounds-checked reading of a window of a byte source. The first read that
// does not fit fails the reader for good (a sticky flag): every later read
// fails too, so a header is read in one piece and checked once. Lengths
// taken from a file are compared with Remaining() before anything is
// allocated for them.
#include <cstdint>

#include "ByteSource.h"

class BoundedReader {
public:
    // The window [begin, begin + length), clipped to the end of the source.
    BoundedReader(IByteSource& source, uint32_t begin, uint32_t length)
        : source_(&source), begin_(begin) {
        uint64_t end = static_cast<uint64_t>(begin) + length;
        uint64_t size = source.Size();
        if (end > size) {
            end = size;
        }
        length_ = end > begin ? static_cast<uint32_t>(end - begin) : 0;
    }

    bool ok() const { return ok_; }
    // Bytes between the current position and the end of the window.
    uint32_t Remaining() const { return ok_ ? length_ - pos_ : 0; }
    // Current position within the window, and in the source.
    uint32_t Position() const { return pos_; }
    uint32_t SourcePosition() const { return begin_ + pos_; }

    // Moves to a position within the window (the end itself included).
    void Seek(uint32_t pos) {
        if (pos > length_) {
            ok_ = false;
        } else {
            pos_ = pos;
        }
    }
    void Skip(uint32_t n) {
        if (n > Remaining()) {
            ok_ = false;
        } else {
            pos_ += n;
        }
    }
    // Reads exactly n bytes or fails the reader.
    bool Read(void* buf, uint32_t n) {
        if (n > Remaining() || source_->ReadAt(begin_ + pos_, buf, n) != n) {
            ok_ = false;
            return false;
        }
        pos_ += n;
        return true;
    }
    // Reads what there is of the next n bytes, up to the end of the window or
    // of what the source still holds; returns the bytes read. A short read
    // does not fail the reader.
    uint32_t ReadSome(void* buf, uint32_t n) {
        uint32_t want = n < Remaining() ? n : Remaining();
        uint32_t got = want ? source_->ReadAt(begin_ + pos_, buf, want) : 0;
        got = got < want ? got : want;
        pos_ += got;
        return got;
    }
    // A reader over the next n bytes (fewer if the window ends first); this
    // reader moves past them.
    BoundedReader Take(uint32_t n) {
        uint32_t have = Remaining();
        BoundedReader part(*source_, begin_ + pos_, n < have ? n : have);
        pos_ += n < have ? n : have;
        return part;
    }

    // The integers of a header read whole with Read.
    static uint16_t LittleEndian16(const unsigned char* b) {
        return static_cast<uint16_t>(b[0] | b[1] << 8);
    }
    static uint32_t LittleEndian32(const unsigned char* b) {
        return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
               static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
    }
    static uint32_t BigEndian32(const unsigned char* b) {
        return static_cast<uint32_t>(b[0]) << 24 | static_cast<uint32_t>(b[1]) << 16 |
               static_cast<uint32_t>(b[2]) << 8 | static_cast<uint32_t>(b[3]);
    }

private:
    IByteSource* source_;
    uint32_t begin_;
    uint32_t length_ = 0;
    uint32_t pos_ = 0;
    bool ok_ = true;
};
