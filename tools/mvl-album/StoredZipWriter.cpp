/*
 * Builds the archive front to back in one pass over the output. Each Add writes a local header and
 * the member's bytes and notes its CRC, size and offset in members_; Finish turns those notes into
 * the central directory. Finish therefore comes once, after the last Add. Sizes and CRC go out
 * before the data, which is why Add needs a digest beforehand and checks the data against it while
 * writing.
 */
#include "StoredZipWriter.h"

namespace {

// Members carry the DOS date 1980-01-01 00:00, so that one folder always
// gives the same archive bytes.
constexpr uint16_t kDosTime = 0;
// Year since 1980 from bit 9, month from bit 5, day in the low bits: 0, 1, 1 gives 0x21. Month and
// day count from 1, so a plain 0 would be no date.
constexpr uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;
constexpr uint16_t kVersionNeeded = 10; // 1.0: stored members only

// Low byte first, as ZIP stores numbers; bits above 16 are dropped. Le32 builds on it, so
// 0x04034b50 comes out as 50 4B 03 04.
void Le16(std::vector<unsigned char>& out, uint32_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
void Le32(std::vector<unsigned char>& out, uint32_t v) {
    Le16(out, v & 0xFFFF);
    Le16(out, v >> 16);
}
void Text(std::vector<unsigned char>& out, const std::string& s) {
    out.insert(out.end(), s.begin(), s.end());
}

} // namespace

// The name counts twice because both headers carry it: 5 letters and 1000 data bytes take 30 + 5 +
// 1000 + 46 + 5 = 1086. The end record's 22 bytes are not included.
uint64_t StoredMemberBytes(size_t nameLength, uint64_t dataLength) {
    return 30 + nameLength + dataLength + 46 + nameLength;
}

// Refuses before writing when the limit would be passed. That refusal does not set writeFailed_,
// which reports trouble with the output itself.
bool StoredZipWriter::Put(const std::vector<unsigned char>& bytes, std::string& reason) {
    if (out_.Written() + bytes.size() > kMaxArchiveBytes) {
        reason = "the archive would pass 4 GiB, the most a ZIP file without ZIP64 holds";
        return false;
    }
    writeFailed_ = !out_.Write(bytes.data(), bytes.size(), reason);
    return !writeFailed_;
}

bool StoredZipWriter::Add(const std::string& name, const MemberDigest& digest, MemberData& data,
                          std::string& reason) {
    if (digest.length > 0xFFFFFFFFull || name.size() > 0xFFFF) {
        reason = "a member of 4 GiB or more cannot be stored";
        return false;
    }
    // Checked before the first byte goes out, so a member refused here leaves the output as it
    // was.
    if (out_.Written() + StoredMemberBytes(name.size(), digest.length) > kMaxArchiveBytes) {
        reason = "the archive would pass 4 GiB, the most a ZIP file without ZIP64 holds";
        return false;
    }
    // The offset must be taken before the header is written, as the central directory points at
    // the header's first byte.
    Written member{name, digest.crc, static_cast<uint32_t>(digest.length),
                   static_cast<uint32_t>(out_.Written())};
    std::vector<unsigned char> header;
    Le32(header, 0x04034b50);
    Le16(header, kVersionNeeded);
    Le16(header, 0); // flags: no data descriptor, names not UTF-8
    Le16(header, 0); // stored
    Le16(header, kDosTime);
    Le16(header, kDosDate);
    Le32(header, member.crc);
    Le32(header, member.size);
    Le32(header, member.size);
    Le16(header, static_cast<uint32_t>(name.size()));
    Le16(header, 0); // no extra field
    Text(header, name);
    if (!Put(header, reason)) {
        return false;
    }
    uint32_t crc = 0;
    uint64_t length = 0;
    bool ok = data.Stream(
        [&](const unsigned char* p, size_t n) {
            crc = Crc32Update(crc, p, n);
            length += n;
            // Tested before the write, so surplus bytes stay out of the archive: with 1000
            // promised, chunks of 600 and 600 stop at the second.
            if (length > member.size) {
                reason = "its bytes changed while the archive was written";
                return false;
            }
            writeFailed_ = !out_.Write(p, n, reason);
            return !writeFailed_;
        },
        reason);
    // Catches data that ended early, or kept its length but changed its content.
    if (ok && (crc != member.crc || length != member.size)) {
        reason = "its bytes changed while the archive was written";
        ok = false;
    }
    if (!ok) {
        return false;
    }
    // Noted only after both checks, so the directory lists no member that failed.
    members_.push_back(member);
    return true;
}

// The end record is built in the same buffer as the directory, so both go out in one Put. With no
// members it writes the end record alone.
bool StoredZipWriter::Finish(std::string& reason) {
    uint64_t start = out_.Written();
    std::vector<unsigned char> directory;
    for (const Written& m : members_) {
        Le32(directory, 0x02014b50);
        Le16(directory, 20);             // made by: MS-DOS, 2.0
        Le16(directory, kVersionNeeded); // needed to extract
        Le16(directory, 0);
        Le16(directory, 0);
        Le16(directory, kDosTime);
        Le16(directory, kDosDate);
        Le32(directory, m.crc);
        Le32(directory, m.size);
        Le32(directory, m.size);
        Le16(directory, static_cast<uint32_t>(m.name.size()));
        Le16(directory, 0); // extra
        Le16(directory, 0); // comment
        Le16(directory, 0); // disk
        Le16(directory, 0); // internal attributes
        Le32(directory, 0); // external attributes
        Le32(directory, m.headerOffset);
        Text(directory, m.name);
    }
    Le32(directory, 0x06054b50);
    Le16(directory, 0);
    Le16(directory, 0);
    Le16(directory, static_cast<uint32_t>(members_.size()));
    Le16(directory, static_cast<uint32_t>(members_.size()));
    Le32(directory, static_cast<uint32_t>(directory.size() - 0)); // patched below
    Le32(directory, static_cast<uint32_t>(start));
    Le16(directory, 0);
    // The directory's size leaves out the 22-byte end record, and its field sits 12 bytes into
    // that record, 10 before the end. One member with a 5-letter name: 73 bytes in all, size 51,
    // field at 63.
    uint32_t directorySize = static_cast<uint32_t>(directory.size() - 22);
    size_t sizeField = directory.size() - 10;
    for (int i = 0; i < 4; ++i) {
        directory[sizeField + i] = static_cast<unsigned char>(directorySize >> (8 * i));
    }
    return Put(directory, reason);
}
