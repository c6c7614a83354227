/*
 * Lists the entries of a ZIP file with the place and size of their compressed data.
 * ReadArchiveMembers demands a local header at offset 0, then tries the central directory, which
 * it finds by searching backwards for the end record. If that fails, it walks the local headers
 * from the start of the file instead. Both ways take the start of the data from the local header,
 * and the result is sorted by that offset in either case.
 */
#include "ArchiveMembers.h"

#include <algorithm>

namespace standin {
namespace {

constexpr uint32_t kLocalSignature = 0x04034B50;
constexpr uint32_t kCentralSignature = 0x02014B50;
constexpr uint32_t kEndSignature = 0x06054B50;
constexpr size_t kLocalHeader = 30;
constexpr size_t kCentralHeader = 46;
constexpr size_t kEndRecord = 22;
constexpr size_t kLongestComment = 65535;

uint32_t Le16(const unsigned char* p) {
    return p[0] | (p[1] << 8);
}
// Little-endian and read byte by byte, so the address needs no alignment: 50 4B 03 04 gives
// 0x04034B50. The top byte is cast before the shift because a value of 128 or more would not fit
// into a signed int.
uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// A short read counts as failure, so callers do not parse a half-filled buffer.
bool ReadExact(StreamBytes& bytes, int64_t offset, unsigned char* out, size_t n) {
    return bytes.Read(offset, out, n) == n;
}

// Where a member's data begins: behind its local header's name and extra field.
bool LocalDataOffset(StreamBytes& bytes, int64_t header, int64_t& dataOffset) {
    unsigned char h[kLocalHeader];
    if (!ReadExact(bytes, header, h, sizeof h) || Le32(h) != kLocalSignature)
        return false;
    // The lengths are taken from the local header because its extra field may differ in length
    // from the directory's. A header at 100 with an 8-byte name and a 20-byte extra field puts the
    // data at 100 + 30 + 8 + 20 = 158.
    dataOffset = header + static_cast<int64_t>(kLocalHeader) + Le16(h + 26) + Le16(h + 28);
    return dataOffset <= bytes.Size();
}

bool FromCentralDirectory(StreamBytes& bytes, std::vector<ArchiveMember>& members) {
    const int64_t size = bytes.Size();
    if (size < static_cast<int64_t>(kEndRecord))
        return false;
    // The end record is 22 bytes plus a comment of at most 65535, so it must begin within the last
    // 65557 bytes. A smaller file is read whole.
    const int64_t tailStart =
        std::max<int64_t>(0, size - static_cast<int64_t>(kEndRecord + kLongestComment));
    std::vector<unsigned char> tail(static_cast<size_t>(size - tailStart));
    if (!ReadExact(bytes, tailStart, tail.data(), tail.size()))
        return false;
    // Starts at the last position where a whole record fits. For a tail of 100 bytes, at is set to
    // 79 and the test lowers it to 78 = 100 - 22 before the first pass. Comparing before
    // decrementing lets position 0 be tried and then ends the loop.
    for (size_t at = tail.size() - kEndRecord + 1; at-- > 0;) {
        const unsigned char* end = tail.data() + at;
        if (Le32(end) != kEndSignature)
            continue;
        const uint32_t count = Le16(end + 10);
        const int64_t directorySize = Le32(end + 12);
        const int64_t directory = Le32(end + 16);
        if (directory + directorySize > tailStart + static_cast<int64_t>(at))
            continue; // not this record: its directory would overlap it
        std::vector<unsigned char> table(static_cast<size_t>(directorySize));
        // From here on a failure ends the search instead of trying an earlier signature, and the
        // caller turns to the local headers.
        if (!ReadExact(bytes, directory, table.data(), table.size()))
            return false;
        size_t pos = 0;
        for (uint32_t i = 0; i < count; ++i) {
            if (pos + kCentralHeader > table.size() || Le32(&table[pos]) != kCentralSignature)
                return false;
            const unsigned char* c = &table[pos];
            const size_t nameLength = Le16(c + 28);
            const size_t next = pos + kCentralHeader + nameLength + Le16(c + 30) + Le16(c + 32);
            // Also covers the copying of the name below, which ends at or before next.
            if (next > table.size())
                return false;
            ArchiveMember member;
            member.method = static_cast<int>(Le16(c + 10));
            // The directory has the real compressed size even where the local header holds 0 and
            // leaves it to a data descriptor.
            member.size = Le32(c + 20);
            member.name.assign(reinterpret_cast<const char*>(c + kCentralHeader), nameLength);
            if (!LocalDataOffset(bytes, Le32(c + 42), member.dataOffset))
                return false;
            members.push_back(member);
            pos = next;
        }
        return true;
    }
    return false;
}

// No usable directory: the local headers one behind the other, as far as
// their sizes say.
void FromLocalHeaders(StreamBytes& bytes, std::vector<ArchiveMember>& members) {
    int64_t header = 0;
    unsigned char h[kLocalHeader];
    while (ReadExact(bytes, header, h, sizeof h) && Le32(h) == kLocalSignature) {
        ArchiveMember member;
        member.method = static_cast<int>(Le16(h + 8));
        member.size = Le32(h + 18);
        const size_t nameLength = Le16(h + 26);
        member.dataOffset = header + static_cast<int64_t>(kLocalHeader) + nameLength + Le16(h + 28);
        // A member reaching past the end of the file stops the walk; those found before it are
        // kept.
        if (member.dataOffset + member.size > bytes.Size())
            return;
        member.name.resize(nameLength);
        if (nameLength && !ReadExact(bytes, header + static_cast<int64_t>(kLocalHeader),
                                     reinterpret_cast<unsigned char*>(&member.name[0]), nameLength))
            return;
        members.push_back(member);
        if (member.size == 0 && (Le16(h + 6) & 8))
            return; // sizes in a data descriptor: where the next header is, is unknown
        header = member.dataOffset + member.size;
    }
}

} // namespace

std::vector<ArchiveMember> ReadArchiveMembers(StreamBytes& bytes) {
    std::vector<ArchiveMember> members;
    unsigned char signature[4];
    // An archive with no entries consists of an end record alone, so it fails this test and gives
    // an empty list too.
    if (!ReadExact(bytes, 0, signature, sizeof signature) || Le32(signature) != kLocalSignature)
        return members;
    if (!FromCentralDirectory(bytes, members)) {
        // The directory may have yielded some members before it failed; without this they would be
        // listed twice.
        members.clear();
        FromLocalHeaders(bytes, members);
    }
    // The directory need not list members in the order of their data. Entries with equal offsets
    // keep the order in which they were read.
    std::stable_sort(
        members.begin(), members.end(),
        [](const ArchiveMember& a, const ArchiveMember& b) { return a.dataOffset < b.dataOffset; });
    return members;
}

} // namespace standin
