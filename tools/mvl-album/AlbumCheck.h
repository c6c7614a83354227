#pragma once
// `mvl-album check`: whether an archive plays as an album in the plug-in,
// and each thing that will go wrong, one line each.
#include <string>
#include <vector>

#include "album/ByteSource.h"

struct CheckResult {
    bool album = false;  // the plug-in will show it as an album
    std::string verdict; // one line
    std::vector<std::string> problems;
};

CheckResult CheckAlbum(IByteSource& file);
