#pragma once
// Writes an album archive: every member stored (method 0) behind the one
// before, with its sizes and CRC-32 in its local header, no data descriptor,
// no extra field and flag bit 11 clear, so the plug-in's header walk reads
// every member; a central directory and its end record close the file for
// other ZIP readers. Positions are 32-bit: no ZIP64.
#include <cstdint>
#include <string>
#include <vector>

#include "MemberData.h"
#include "ToolFiles.h"

class StoredZipWriter {
public:
    explicit StoredZipWriter(AtomicOutput& out) : out_(out) {}

    // Appends one member. digest comes from a first pass over data; a second
    // pass that gives other bytes fails the member.
    bool Add(const std::string& name, const MemberDigest& digest, MemberData& data,
             std::string& reason);
    // Writes the central directory and the end record.
    bool Finish(std::string& reason);
    // The last failure came from writing the output (not from reading a member).
    bool WriteFailed() const { return writeFailed_; }

    // The largest archive the format holds without ZIP64.
    static constexpr uint64_t kMaxArchiveBytes = 0xFFFFFFFFull;

private:
    struct Written {
        std::string name;
        uint32_t crc;
        uint32_t size;
        uint32_t headerOffset;
    };
    bool Put(const std::vector<unsigned char>& bytes, std::string& reason);

    AtomicOutput& out_;
    std::vector<Written> members_;
    bool writeFailed_ = false;
};

// Bytes a member takes in the archive: local header, name, data, and its
// central directory record.
uint64_t StoredMemberBytes(size_t nameLength, uint64_t dataLength);
