#pragma once
// The forms of `mvl-album info` (a one-line-per-track listing, the details,
// one JSON object) and the JSON form of `mvl-album check`.
#include <string>

#include "AlbumCheck.h"
#include "AlbumReport.h"

// "m:ss" of a time in milliseconds.
std::string MinutesSeconds(int ms);

// One line per track: number, time, start, sampling rate, bit rate, where
// the time comes from ("count" or "estimate"), artist - title.
std::string FormatListing(const AlbumReport& report, const std::string& path);
// Every entry and every track's details.
std::string FormatText(const AlbumReport& report, const std::string& path);
// With a path, the object begins with "file".
std::string FormatJson(const AlbumReport& report, const std::string& path = "");
std::string FormatCheckJson(const CheckResult& result, const std::string& path, int exitCode);
