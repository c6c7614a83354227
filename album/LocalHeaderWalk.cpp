/*
 * Steps through local headers by computing where each member's data ends and reading the next
 * header there. The first failure is kept in end_, so later calls return false without reading.
 * The caller's header is filled in as checks pass, so its contents count only after a true result.
 */
#include "LocalHeaderWalk.h"

#include "BoundedReader.h"

bool LocalHeaderWalk::Next(LocalHeader& header) {
    if (end_ != WalkEnd::None) {
        return false;
    }
    if (next_ > 0xFFFFFFFFu) {
        end_ = WalkEnd::PositionLimit;
        return false;
    }
    uint32_t at = static_cast<uint32_t>(next_);
    BoundedReader in(file_, at, 0xFFFFFFFFu - at);
    unsigned char fixed[30];
    if (!in.Read(fixed, sizeof fixed)) {
        end_ = WalkEnd::EndOfFile;
        return false;
    }
    if (BoundedReader::LittleEndian32(fixed) != kSignature) {
        end_ = WalkEnd::OtherRecord;
        return false;
    }
    header.headerOffset = at;
    header.flags = BoundedReader::LittleEndian16(fixed + 6);
    header.method = BoundedReader::LittleEndian16(fixed + 8);
    header.compressedSize = BoundedReader::LittleEndian32(fixed + 18);
    uint16_t nameLength = BoundedReader::LittleEndian16(fixed + 26);
    header.extraLength = BoundedReader::LittleEndian16(fixed + 28);
    // Checked before the name is read, so an overlong name costs no allocation.
    if (nameLength > kMaxNameLength) {
        end_ = WalkEnd::NameTooLong;
        return false;
    }
    // The name and the extra field in one read: the extra field may hold
    // the name in UTF-8.
    std::string both(static_cast<size_t>(nameLength) + header.extraLength, '\0');
    if (!both.empty() && !in.Read(&both[0], static_cast<uint32_t>(both.size()))) {
        end_ = WalkEnd::Truncated;
        return false;
    }
    header.name.assign(both, 0, nameLength);
    header.extra.assign(both, nameLength, std::string::npos);
    header.dataOffset = in.SourcePosition();
    // Summed in 64 bits: offset 0xFFFFFFF0 plus size 0x20 gives 0x100000010, which ends the next
    // call with PositionLimit; in 32 bits it would wrap to 0x10 and send the walk backwards.
    uint64_t dataEnd = static_cast<uint64_t>(header.dataOffset) + header.compressedSize;
    header.dataPastEnd = dataEnd > file_.Size();
    next_ = dataEnd;
    ++count_;
    return true;
}

bool BeginsWithLocalHeader(IByteSource& file) {
    LocalHeaderWalk walk(file);
    LocalHeader first;
    // NameTooLong is set only after the signature matched; Truncated still yields false.
    return walk.Next(first) || walk.End() == WalkEnd::NameTooLong;
}
