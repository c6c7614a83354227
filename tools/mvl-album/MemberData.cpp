/*
 * Streams a member's bytes in 64 KiB chunks, either straight from the file or through zlib's
 * inflate, and computes CRC-32 and length over such a stream. Digest works on the abstract source,
 * so a stored and a deflated member yield their checksum the same way, over the uncompressed
 * bytes. The sources refer to the caller's file without owning it, so it must stay open while they
 * are in use.
 */
#include "MemberData.h"

#include <vector>

#include <zlib.h>

namespace {

constexpr uint32_t kChunk = 1u << 16;

class Stored : public MemberData {
public:
    Stored(IByteSource& file, uint32_t offset, uint32_t size)
        : file_(file), offset_(offset), size_(size) {}

    bool Stream(const ChunkSink& sink, std::string& reason) override {
        std::vector<unsigned char> buffer(kChunk);
        // Progress is kept in a local variable, so a second call starts again at offset_. A size
        // of 0 succeeds without calling the sink.
        for (uint64_t done = 0; done < size_;) {
            uint32_t want = static_cast<uint32_t>(size_ - done < kChunk ? size_ - done : kChunk);
            uint32_t got = file_.ReadAt(static_cast<uint32_t>(offset_ + done), buffer.data(), want);
            if (got != want) {
                reason = "the file ends inside the member";
                return false;
            }
            if (!sink(buffer.data(), got)) {
                return false; // the sink said why
            }
            done += got;
        }
        return true;
    }

private:
    IByteSource& file_;
    uint64_t offset_;
    uint32_t size_;
};

class Deflated : public MemberData {
public:
    Deflated(IByteSource& file, uint32_t offset, uint32_t compressedSize, uint32_t limit)
        : file_(file), offset_(offset), compressedSize_(compressedSize), limit_(limit) {}

    bool Stream(const ChunkSink& sink, std::string& reason) override {
        z_stream z = {};
        // Negative window bits tell zlib to expect raw deflate data without its own header and
        // checksum, which is how ZIP members are stored.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) {
            reason = "zlib could not start";
            return false;
        }
        // The decoding sits in Run so that its early returns all come back here and inflateEnd
        // frees zlib's state.
        bool ok = Run(z, sink, reason);
        inflateEnd(&z);
        return ok;
    }

private:
    bool Run(z_stream& z, const ChunkSink& sink, std::string& reason) {
        std::vector<unsigned char> in(kChunk), out(kChunk);
        uint64_t read = 0, produced = 0;
        int status = Z_OK;
        while (status != Z_STREAM_END) {
            if (z.avail_in == 0) {
                if (read == compressedSize_) {
                    reason = "the deflated data ends early";
                    return false;
                }
                uint32_t want = static_cast<uint32_t>(
                    compressedSize_ - read < kChunk ? compressedSize_ - read : kChunk);
                uint32_t got = file_.ReadAt(static_cast<uint32_t>(offset_ + read), in.data(), want);
                if (got != want) {
                    reason = "the file ends inside the member";
                    return false;
                }
                read += got;
                z.next_in = in.data();
                z.avail_in = got;
            }
            z.next_out = out.data();
            z.avail_out = kChunk;
            status = inflate(&z, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END) {
                reason = std::string("the deflated data is damaged (") +
                         (z.msg ? z.msg : "zlib error") + ")";
                return false;
            }
            size_t have = kChunk - z.avail_out;
            produced += have;
            // Tested before the sink sees the chunk, so no byte of the chunk that crosses the
            // limit is passed on. Exactly limit_ bytes are allowed.
            if (produced > limit_) {
                reason = "it inflates to more bytes than the archive declares";
                return false;
            }
            // inflate may consume input without yielding output; the sink is not called with an
            // empty chunk.
            if (have > 0 && !sink(out.data(), have)) {
                return false; // the sink said why
            }
        }
        return true;
    }

    IByteSource& file_;
    uint64_t offset_;
    uint32_t compressedSize_;
    uint32_t limit_;
};

} // namespace

std::unique_ptr<MemberData> StoredBytes(IByteSource& file, uint32_t offset, uint32_t size) {
    return std::make_unique<Stored>(file, offset, size);
}

std::unique_ptr<MemberData> DeflatedBytes(IByteSource& file, uint32_t offset,
                                          uint32_t compressedSize, uint32_t limit) {
    return std::make_unique<Deflated>(file, offset, compressedSize, limit);
}

uint32_t Crc32Update(uint32_t crc, const unsigned char* data, size_t length) {
    while (length > 0) {
        // zlib takes the length as uInt, which can be narrower than size_t, so long buffers go in
        // pieces: 3 GiB takes three calls.
        uInt n = length > (1u << 30) ? (1u << 30) : static_cast<uInt>(length);
        crc = static_cast<uint32_t>(crc32(crc, data, n));
        data += n;
        length -= n;
    }
    return crc;
}

bool Digest(MemberData& data, MemberDigest& digest, std::string& reason) {
    // Starts from zero, the initial value of zlib's CRC-32, so a reused digest carries nothing
    // over. After a failure it covers just the bytes delivered so far.
    digest = MemberDigest();
    return data.Stream(
        [&](const unsigned char* p, size_t n) {
            digest.crc = Crc32Update(digest.crc, p, n);
            digest.length += n;
            return true;
        },
        reason);
}
