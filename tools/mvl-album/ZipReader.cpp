/*
 * Lists a ZIP archive from its central directory. FindEndRecord locates the end record in the
 * file's tail, ReadZipDirectory walks the records it points to, and ReadLocalHeader adds where
 * each member's data begins. Damage to the directory ends the walk, while a bad local header only
 * leaves that entry without localHeaderOk.
 */
#include "ZipReader.h"

#include "album/BoundedReader.h"

namespace {

constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint32_t kCentralSignature = 0x02014b50;
constexpr uint32_t kLocalSignature = 0x04034b50;
constexpr uint32_t kEndRecordBytes = 22;
constexpr uint32_t kMaxCommentBytes = 0xFFFF;

uint32_t Le16(const unsigned char* p) {
    return p[0] | p[1] << 8;
}
// Put together byte by byte, so neither alignment nor the machine's byte order matters: 50 4B 05
// 06 gives 0x06054b50.
uint32_t Le32(const unsigned char* p) {
    return Le16(p) | static_cast<uint32_t>(Le16(p + 2)) << 16;
}

// The end record's position: searched backwards over the archive comment.
bool FindEndRecord(IByteSource& file, uint32_t& at) {
    uint32_t size = file.Size();
    if (size < kEndRecordBytes) {
        return false;
    }
    // A comment has at most 65535 bytes, so the record must begin within the last 65557 bytes and
    // no more is read.
    uint32_t span =
        size < kEndRecordBytes + kMaxCommentBytes ? size : kEndRecordBytes + kMaxCommentBytes;
    std::string tail(span, '\0');
    if (file.ReadAt(size - span, &tail[0], span) != span) {
        return false;
    }
    // Starts at the last place a whole record fits and goes down to 0 inclusive; testing before
    // the decrement keeps the unsigned i from wrapping.
    for (uint32_t i = span - kEndRecordBytes + 1; i-- > 0;) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(tail.data()) + i;
        // The last record whose comment fits in the file (bytes may follow it).
        if (Le32(p) == kEndSignature && i + kEndRecordBytes + Le16(p + 20) <= span) {
            // From a place in tail to one in the file: at size 100000 the tail begins at 34443, so
            // i = 65535 gives 99978.
            at = size - span + i;
            return true;
        }
    }
    return false;
}

void ReadLocalHeader(IByteSource& file, ZipEntry& e) {
    BoundedReader local(file, e.headerOffset, 0xFFFFFFFFu);
    unsigned char h[30];
    if (!local.Read(h, sizeof h) || Le32(h) != kLocalSignature) {
        return;
    }
    e.extraLength = static_cast<uint16_t>(Le16(h + 28));
    // Uses the local header's own name and extra lengths, as its extra field may differ from the
    // central one. The sum is 64-bit so that large offsets cannot wrap past the size check, after
    // which it fits 32 bits again.
    uint64_t data = static_cast<uint64_t>(e.headerOffset) + 30 + Le16(h + 26) + e.extraLength;
    if (data + e.compressedSize > file.Size()) {
        return;
    }
    e.localExtra.assign(e.extraLength, '\0');
    // The extra field ends where the data begins. If it cannot be read it is left empty, and the
    // entry still counts as located.
    if (e.extraLength && file.ReadAt(static_cast<uint32_t>(data - e.extraLength), &e.localExtra[0],
                                     e.extraLength) != e.extraLength) {
        e.localExtra.clear();
    }
    e.dataOffset = static_cast<uint32_t>(data);
    e.localHeaderOk = true;
}

} // namespace

// On Damaged, entries keeps the records read before the fault, so check the result before using
// the list.
ZipReadResult ReadZipDirectory(IByteSource& file, std::vector<ZipEntry>& entries) {
    entries.clear();
    uint32_t end = 0;
    if (!FindEndRecord(file, end)) {
        return ZipReadResult::NoEndRecord;
    }
    unsigned char record[kEndRecordBytes];
    if (file.ReadAt(end, record, sizeof record) != sizeof record) {
        return ZipReadResult::NoEndRecord;
    }
    uint32_t count = Le16(record + 10);
    uint32_t directorySize = Le32(record + 12);
    uint32_t directoryOffset = Le32(record + 16);
    // The directory has to end at or before the end record; the 64-bit sum keeps the test true for
    // large values.
    if (static_cast<uint64_t>(directoryOffset) + directorySize > end) {
        return ZipReadResult::Damaged;
    }
    BoundedReader directory(file, directoryOffset, directorySize);
    // Each record takes at least 46 bytes: the count cannot ask for more.
    if (count > directorySize / 46) {
        return ZipReadResult::Damaged;
    }
    for (uint32_t i = 0; i < count; ++i) {
        unsigned char h[46];
        if (!directory.Read(h, sizeof h) || Le32(h) != kCentralSignature) {
            return ZipReadResult::Damaged;
        }
        ZipEntry e;
        e.flags = static_cast<uint16_t>(Le16(h + 8));
        e.method = static_cast<uint16_t>(Le16(h + 10));
        e.crc = Le32(h + 16);
        e.compressedSize = Le32(h + 20);
        e.size = Le32(h + 24);
        uint32_t nameLength = Le16(h + 28);
        uint32_t extraLength = Le16(h + 30);
        uint32_t skip = Le16(h + 32); // comment
        e.headerOffset = Le32(h + 42);
        // All ones in a field is ZIP64's sign that the real value is elsewhere. Such entries are
        // listed, but their local header is not looked up.
        e.zip64 = e.compressedSize == 0xFFFFFFFFu || e.size == 0xFFFFFFFFu ||
                  e.headerOffset == 0xFFFFFFFFu;
        // Tested before the string is sized, so a false length cannot ask for more memory than the
        // directory has bytes.
        if (nameLength > directory.Remaining()) {
            return ZipReadResult::Damaged;
        }
        e.name.assign(nameLength, '\0');
        if (nameLength && !directory.Read(&e.name[0], nameLength)) {
            return ZipReadResult::Damaged;
        }
        if (extraLength > directory.Remaining()) {
            return ZipReadResult::Damaged;
        }
        e.extra.assign(extraLength, '\0');
        if (extraLength && !directory.Read(&e.extra[0], extraLength)) {
            return ZipReadResult::Damaged;
        }
        // The comment is not kept, but it must be passed over for the next record to start at the
        // right byte.
        directory.Skip(skip);
        if (!directory.ok()) {
            return ZipReadResult::Damaged;
        }
        if (!e.zip64) {
            ReadLocalHeader(file, e);
        }
        entries.push_back(e);
    }
    return ZipReadResult::Ok;
}
