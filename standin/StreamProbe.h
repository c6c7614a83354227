// What the stand-in host needs to know of a file to play it: its size and
// the bit rate and sampling rate of its first MPEG audio frame. Like the
// host's own decoder it looks for that frame past an ID3v2 tag, and for an
// album archive (a ZIP file) at the data of its first stored member.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace standin {

struct StreamInfo {
    bool opened = false;    // the file could be read
    bool hasFrame = false;  // an MPEG frame header was found
    int64_t fileSize = 0;   // bytes
    int bitrate = 128;      // kbit/s of the first frame (128 when none)
    int sampleRate = 44100; // Hz of the first frame (44100 when none)

    // The stream's playing time: the whole file at the first frame's rate.
    double LengthMs() const { return fileSize * 8.0 / bitrate; }
};

// Reads the first frame from the bytes of a file's beginning.
StreamInfo ProbeStreamBytes(const unsigned char* data, size_t size, int64_t fileSize);
// Opens the file (ANSI path) and reads its first 256 KiB.
StreamInfo ProbeStreamFile(const std::string& path);

} // namespace standin
