#pragma once
// Reads any ZIP archive through its central directory, the record ZIP
// writers keep of every member: the sizes and CRC stand there even when a
// member's local header leaves them to a data descriptor. Every length from
// the file is checked against what remains before it is used.
#include <cstdint>
#include <string>
#include <vector>

#include "album/ByteSource.h"

struct ZipEntry {
    std::string name; // the stored name bytes
    uint16_t flags = 0;
    uint16_t method = 0;
    uint32_t crc = 0;
    uint32_t compressedSize = 0;
    uint32_t size = 0;
    uint32_t headerOffset = 0;
    uint32_t dataOffset = 0;  // behind the local header, its name and extra field
    uint16_t extraLength = 0; // the local header's extra field
    std::string extra;        // the central directory's extra field
    std::string localExtra;   // the local header's extra field
    bool zip64 = false;       // sizes or offset are kept in a ZIP64 record
    bool localHeaderOk = false;

    bool Utf8Name() const { return (flags & 0x0800) != 0; }
    bool Encrypted() const { return (flags & 0x0001) != 0; }
    bool DataDescriptor() const { return (flags & 0x0008) != 0; }
    bool IsFolder() const { return !name.empty() && (name.back() == '/' || name.back() == '\\'); }
};

enum class ZipReadResult { Ok, NoEndRecord, Damaged };

// The entries in central directory order (the order the members were
// written in, for every writer we know).
ZipReadResult ReadZipDirectory(IByteSource& file, std::vector<ZipEntry>& entries);
