#pragma once
// The walk over an archive's ZIP local file headers, one behind the other
// from file position 0, each read where the previous member's data ended.
// Sizes come from the local headers alone; the central directory is not
// read, and its first header (another signature) ends the walk.
#include <cstdint>
#include <string>

#include "ByteSource.h"

struct LocalHeader {
    uint32_t headerOffset = 0;   // file position of the header
    uint16_t flags = 0;          // general-purpose flags (bit 3: data descriptor)
    uint16_t method = 0;         // 0: stored
    uint32_t compressedSize = 0; // for a stored member, the length of its data
    uint16_t extraLength = 0;
    std::string name;         // the stored name bytes
    std::string extra;        // the extra field's bytes
    uint32_t dataOffset = 0;  // header + 30 + name + extra field
    bool dataPastEnd = false; // the data runs past the end of the file
};

enum class WalkEnd {
    None,          // still walking
    EndOfFile,     // fewer than 30 bytes left for a header
    OtherRecord,   // no local-header signature (a central directory, or no ZIP)
    NameTooLong,   // a name of 260 bytes or more
    Truncated,     // the name or the extra field runs past the end of the file
    PositionLimit, // the next header would lie beyond 32-bit file positions
};

// True when the file begins with a local file header (one whose name is too
// long to be read counts too): the file is a ZIP archive.
bool BeginsWithLocalHeader(IByteSource& file);

class LocalHeaderWalk {
public:
    explicit LocalHeaderWalk(IByteSource& file) : file_(file) {}

    // Reads the next header; false when the walk has ended (see End()).
    bool Next(LocalHeader& header);
    WalkEnd End() const { return end_; }
    // Headers read so far.
    int Count() const { return count_; }

    static constexpr uint32_t kSignature = 0x04034b50;
    static constexpr uint16_t kMaxNameLength = 259;

private:
    IByteSource& file_;
    uint64_t next_ = 0;
    int count_ = 0;
    WalkEnd end_ = WalkEnd::None;
};
