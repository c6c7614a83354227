#pragma once
// What `make` and `fix` share: the members of the album to be written, the
// advice printed before writing, and the write itself (temporary file,
// read back by the check, renamed into place).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AlbumCheck.h"
#include "MemberData.h"
#include "Output.h"

struct PlannedMember {
    std::string label; // UTF-8: where the bytes come from, for messages
    std::string name;  // the stored name, in the album's code page
    std::unique_ptr<MemberData> data;
    MemberDigest digest; // from the first pass
};

// Prints each problem once as a "warning:" line; printed keeps what was said.
void PrintProblems(const std::vector<std::string>& problems, std::set<std::string>& printed,
                   Output& out);

// 0 when target may be written (it does not exist, or force and it is no
// folder), else 73 after a message. Said before any work, and again when
// the archive is put in place.
int CheckTarget(const std::string& target, bool force, Output& out);

// Writes members in order into target (kept when it exists, unless force)
// and reads the result back as `check` does, printing what it says beyond
// printed; unless the plug-in will list all tracks members, nothing is put
// in place. input, when given, is closed before the archive is renamed into
// place (it may be the file being replaced). Returns an exit code: 0 or 1
// (warnings printed), 2, 66 or 73.
int WriteAlbumArchive(std::vector<PlannedMember>& members, int tracks, const std::string& target,
                      bool force, std::set<std::string>& printed, Output& out,
                      std::unique_ptr<IByteSource>* input = nullptr);
