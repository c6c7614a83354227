// Real MPEG audio streams built in code: frame headers one behind the other
// at the lengths their headers say, padded as an encoder pads them so that
// the average frame length is exact; the frame bodies are zeros (no sync).
#pragma once

#include <cstdint>
#include <vector>

namespace standin_test {

struct FrameFormat {
    int versionBits = 3; // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    int layerCode = 1;   // 3 Layer I, 2 Layer II, 1 Layer III
    int bitrateIndex = 9;
    int samplingIndex = 0;
};

inline int FormatSampleRate(const FrameFormat& f) {
    static const int kRates[3] = {44100, 48000, 32000};
    return kRates[f.samplingIndex] >> (f.versionBits == 3 ? 0 : f.versionBits == 2 ? 1 : 2);
}

inline int FormatBitrate(const FrameFormat& f) {
    static const int kV1[3][16] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}};
    static const int kV2L1[16] = {0,   32,  48,  56,  64,  80,  96,  112,
                                  128, 144, 160, 176, 192, 224, 256, 0};
    static const int kV2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    const int layer = 4 - f.layerCode;
    if (f.versionBits == 3)
        return kV1[layer - 1][f.bitrateIndex];
    return layer == 1 ? kV2L1[f.bitrateIndex] : kV2[f.bitrateIndex];
}

inline int FormatSamples(const FrameFormat& f) {
    const int layer = 4 - f.layerCode;
    return layer == 1 ? 384 : (layer == 3 && f.versionBits != 3) ? 576 : 1152;
}

// Bytes of `frames` frames; frame n carries the padding bit when the exact
// running length passes another byte (slot).
inline void AppendFrames(std::vector<unsigned char>& out, const FrameFormat& f, int frames) {
    const int layer = 4 - f.layerCode;
    const int64_t rate = FormatSampleRate(f);
    // Length in slots of one frame = numerator / rate.
    const int64_t slotBytes = layer == 1 ? 4 : 1;
    const int64_t perKbit = layer == 1                           ? 12000
                            : (layer == 3 && f.versionBits != 3) ? 72000
                                                                 : 144000;
    const int64_t numerator = perKbit * FormatBitrate(f);
    for (int64_t n = 0; n < frames; ++n) {
        const int64_t slots = (n + 1) * numerator / rate - n * numerator / rate;
        const int padding = slots > numerator / rate ? 1 : 0;
        const size_t start = out.size();
        out.resize(start + static_cast<size_t>(slots * slotBytes), 0);
        out[start] = 0xFF;
        out[start + 1] =
            static_cast<unsigned char>(0xE0 | (f.versionBits << 3) | (f.layerCode << 1) | 1);
        out[start + 2] = static_cast<unsigned char>((f.bitrateIndex << 4) | (f.samplingIndex << 2) |
                                                    (padding << 1));
        out[start + 3] = 0x00;
    }
}

inline std::vector<unsigned char> MpegFrames(const FrameFormat& f, int frames) {
    std::vector<unsigned char> out;
    AppendFrames(out, f, frames);
    return out;
}

// As many whole frames as fit in `bytes`, then zeros up to that size (a
// member whose size gives its length at the frames' bit rate).
inline std::vector<unsigned char> MpegFramesFilling(const FrameFormat& f, int64_t bytes) {
    const int layer = 4 - f.layerCode;
    const int64_t slotBytes = layer == 1 ? 4 : 1;
    const int64_t perKbit = layer == 1                           ? 12000
                            : (layer == 3 && f.versionBits != 3) ? 72000
                                                                 : 144000;
    const int64_t numerator = perKbit * FormatBitrate(f);
    const int64_t rate = FormatSampleRate(f);
    auto bytesOf = [&](int64_t n) { return n * numerator / rate * slotBytes; };
    int64_t frames = bytes * rate / (numerator * slotBytes);
    while (bytesOf(frames + 1) <= bytes)
        ++frames;
    while (frames > 0 && bytesOf(frames) > bytes)
        --frames;
    std::vector<unsigned char> out;
    AppendFrames(out, f, static_cast<int>(frames));
    out.resize(static_cast<size_t>(bytes), 0);
    return out;
}

// Frames of one format at varying bit rates (a VBR stream): one frame per index.
inline std::vector<unsigned char> VbrFrames(FrameFormat f, const std::vector<int>& bitrateIndices) {
    std::vector<unsigned char> out;
    for (int index : bitrateIndices) {
        f.bitrateIndex = index;
        AppendFrames(out, f, 1);
    }
    return out;
}

// The real length of n frames, in ms.
inline double FramesMs(const FrameFormat& f, int64_t n) {
    return static_cast<double>(n) * FormatSamples(f) * 1000.0 / FormatSampleRate(f);
}

} // namespace standin_test
