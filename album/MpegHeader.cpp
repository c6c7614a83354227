/*
 * Turns the four header bytes into table rates, then derives frame length, samples and
 * side-information size from the parsed fields alone. Parse rejects nothing, not even missing sync
 * bits, so callers test HasRate or IsValid before they rely on the rates.
 */
#include "MpegHeader.h"

namespace {

// kbit/s by [table][bit-rate index]: MPEG-1 Layers I, II, III (ISO/IEC
// 11172-3), then the lower sampling frequencies Layer I and Layers II/III
// (ISO/IEC 13818-3). Index 0 (free format) and 15 have no rate.
const int kBitrates[5][16] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
};

// The first row serves MPEG-2 and MPEG-2.5 alike; PlayingRate halves it for the latter.
const int kSampleRates[2][4] = {{22050, 24000, 16000, 0}, {44100, 48000, 32000, 0}};

} // namespace

MpegHeader MpegHeader::Parse(const unsigned char h[4]) {
    MpegHeader m;
    m.sync = h[0] == 0xFF && (h[1] & 0xE0) == 0xE0;
    m.versionBits = (h[1] >> 3) & 3;
    m.layerCode = (h[1] >> 1) & 3;
    m.bitrateIndex = h[2] >> 4;
    m.samplingIndex = (h[2] >> 2) & 3;
    m.padding = (h[2] >> 1) & 1;
    m.channelMode = h[3] >> 6;
    if (m.layerCode != 0) {
        int layer = 4 - m.layerCode; // 1, 2 or 3
        // Layer III gives table 2 for MPEG-1 and table 4 otherwise.
        int table = m.IsMpeg1() ? layer - 1 : (layer == 1 ? 3 : 4);
        m.bitrate = kBitrates[table][m.bitrateIndex];
        m.sampleRate = kSampleRates[m.IsMpeg1() ? 1 : 0][m.samplingIndex];
    }
    return m;
}

uint32_t MpegHeader::FrameLength() const {
    // This also keeps PlayingRate from being a zero divisor below.
    if (!HasRate()) {
        return 0;
    }
    int layer = 4 - layerCode;
    if (layer == 1) {
        return static_cast<uint32_t>((12 * bitrate * 1000 / PlayingRate() + padding) * 4);
    }
    int samplesPerByte = (layer == 3 && !IsMpeg1()) ? 72 : 144;
    // MPEG-1 Layer III at 128 kbit/s and 44100 Hz gives 417 bytes, or 418 with padding.
    return static_cast<uint32_t>(samplesPerByte * bitrate * 1000 / PlayingRate() + padding);
}

int MpegHeader::SamplesPerFrame() const {
    int layer = 4 - layerCode;
    if (layer == 1) {
        return 384;
    }
    return (layer == 3 && !IsMpeg1()) ? 576 : 1152;
}

uint32_t MpegHeader::SideInfoLength() const {
    bool mono = channelMode == 3;
    if (IsMpeg1()) {
        return mono ? 17 : 32;
    }
    return mono ? 9 : 17;
}
