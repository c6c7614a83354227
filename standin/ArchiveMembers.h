// The members of a ZIP archive as the host's tests need them to tell which
// member a decoded byte belongs to: name and data range. The player itself
// knows nothing of ZIP; this is the truth the tests compare the plug-in
// with, read from the central directory (the archive's own table of
// contents) and, where there is none, from the local headers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "StreamBytes.h"

namespace standin {

struct ArchiveMember {
    std::string name;       // raw bytes as stored
    int64_t dataOffset = 0; // first byte of the member's data
    int64_t size = 0;       // stored (compressed) size
    int method = 0;
};

// Members in the order of their data in the file; none when the file is no
// ZIP archive.
std::vector<ArchiveMember> ReadArchiveMembers(StreamBytes& bytes);

} // namespace standin
