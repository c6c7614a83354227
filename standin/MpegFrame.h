// One MPEG audio frame header as a decoder reads it: four bytes that start
// with the 11-bit sync, name a version, layer, bit rate and sampling rate
// that exist, and so give the frame's length in bytes and its samples.
#pragma once

#include <cstdint>

namespace standin {

struct MpegFrame {
    int version = 0; // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5 (the header's bits)
    int layer = 0;   // 1, 2 or 3
    int bitrate = 0; // kbit/s
    int sampleRate = 0;
    int samplingIndex = 0;
    int length = 0;  // bytes, header included
    int samples = 0; // per channel: 384, 1152 or 576

    // Frames that a decoder takes for the same stream: same version, layer
    // and sampling rate (bit rate and padding may change frame by frame).
    bool SameStream(const MpegFrame& other) const {
        return version == other.version && layer == other.layer &&
               samplingIndex == other.samplingIndex;
    }
};

// Reads a header from four bytes; false when they are no frame header
// (no sync, a reserved version, layer, sampling rate or emphasis, or free
// format, whose length no header says).
bool ReadMpegFrame(const unsigned char* bytes, MpegFrame& frame);

} // namespace standin
