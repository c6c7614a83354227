/*
 * Decodes the bit fields of an MPEG audio frame header and works out the frame's size from them.
 * ReadMpegFrame first turns down bit patterns that name no usable format, then takes the bit rate
 * and sampling rate from the two tables and fills the caller's struct. A rejected header leaves
 * that struct as it was.
 */
#include "MpegFrame.h"

namespace standin {
namespace {

// kbit/s by [row][index]; rows: MPEG-1 Layer I, II, III, then MPEG-2/2.5
// Layer I, then MPEG-2/2.5 Layers II and III.
constexpr int kBitrates[5][16] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
};

constexpr int kMpeg1Rates[3] = {44100, 48000, 32000};

} // namespace

bool ReadMpegFrame(const unsigned char* b, MpegFrame& frame) {
    if (b[0] != 0xFF || (b[1] & 0xE0) != 0xE0)
        return false;
    const int version = (b[1] >> 3) & 3;
    const int layerBits = (b[1] >> 1) & 3;
    const int bitrateIndex = b[2] >> 4;
    const int samplingIndex = (b[2] >> 2) & 3;
    const int padding = (b[2] >> 1) & 1;
    if (version == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 ||
        samplingIndex == 3 || (b[3] & 3) == 2)
        return false;
    const int layer = 4 - layerBits;
    const bool mpeg1 = version == 3;
    const int row = mpeg1 ? layer - 1 : (layer == 1 ? 3 : 4);
    const int bitrate = kBitrates[row][bitrateIndex];
    // MPEG-2 halves the MPEG-1 rate and MPEG-2.5 quarters it: 44100 becomes 22050 or 11025.
    const int rate = kMpeg1Rates[samplingIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);

    frame.version = version;
    frame.layer = layer;
    frame.bitrate = bitrate;
    frame.sampleRate = rate;
    frame.samplingIndex = samplingIndex;
    if (layer == 1) {
        frame.samples = 384;
        frame.length = (12 * bitrate * 1000 / rate + padding) * 4;
    } else if (layer == 3 && !mpeg1) {
        frame.samples = 576;
        frame.length = 72 * bitrate * 1000 / rate + padding;
    } else {
        frame.samples = 1152;
        // Bytes FF FB 90 00 mean Layer III, 128 kbit/s, 44100 Hz: 18432000 / 44100 rounds down to
        // 417 bytes, 418 when padded.
        frame.length = 144 * bitrate * 1000 / rate + padding;
    }
    return true;
}

} // namespace standin
