#pragma once
// The two forms of `mvl-album info`: a readable table and one JSON object.
#include <string>

#include "AlbumReport.h"

// "m:ss" of a time in milliseconds.
std::string MinutesSeconds(int ms);

std::string FormatText(const AlbumReport& report, const std::string& path);
std::string FormatJson(const AlbumReport& report);
