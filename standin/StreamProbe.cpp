#include "StreamProbe.h"

#include <cstdio>
#include <vector>

namespace standin {
namespace {

constexpr size_t kProbeBytes = 256 * 1024;

uint32_t ReadLe32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t ReadLe16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Where the audio begins: after an ID3v2 tag, or at the data of a ZIP's
// first stored member. Returns `size` when the layout runs past the bytes.
size_t AudioStart(const unsigned char* data, size_t size) {
    if (size >= 30 && ReadLe32(data) == 0x04034B50) {
        // Walk local headers to the first member stored without compression.
        size_t pos = 0;
        while (pos + 30 <= size && ReadLe32(data + pos) == 0x04034B50) {
            const uint16_t method = ReadLe16(data + pos + 8);
            const uint32_t packed = ReadLe32(data + pos + 18);
            const size_t dataPos = pos + 30 + ReadLe16(data + pos + 26) + ReadLe16(data + pos + 28);
            if (method == 0 && packed > 0)
                return dataPos < size ? dataPos : size;
            pos = dataPos + packed;
        }
        return size;
    }
    if (size >= 10 && data[0] == 'I' && data[1] == 'D' && data[2] == '3') {
        const size_t tag = (static_cast<size_t>(data[6] & 0x7F) << 21) | ((data[7] & 0x7F) << 14) |
                           ((data[8] & 0x7F) << 7) | (data[9] & 0x7F);
        const size_t footer = (data[5] & 0x10) ? 10 : 0;
        const size_t start = 10 + tag + footer;
        return start < size ? start : size;
    }
    return 0;
}

// Bit rate in kbit/s of a Layer III header; 0 for free format or invalid.
int Bitrate(bool mpeg1, int index) {
    static const int kV1[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                112, 128, 160, 192, 224, 256, 320, 0};
    static const int kV2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    return mpeg1 ? kV1[index] : kV2[index];
}

int SampleRate(int version, int index) {
    static const int kV1[3] = {44100, 48000, 32000};
    if (index == 3)
        return 0;
    switch (version) {
        case 3:
            return kV1[index]; // MPEG-1
        case 2:
            return kV1[index] / 2; // MPEG-2
        case 0:
            return kV1[index] / 4; // MPEG-2.5
        default:
            return 0;
    }
}

} // namespace

StreamInfo ProbeStreamBytes(const unsigned char* data, size_t size, int64_t fileSize) {
    StreamInfo info;
    info.opened = true;
    info.fileSize = fileSize;
    for (size_t i = AudioStart(data, size); i + 4 <= size; ++i) {
        if (data[i] != 0xFF || (data[i + 1] & 0xE0) != 0xE0)
            continue;
        const int version = (data[i + 1] >> 3) & 3;
        const int layer = (data[i + 1] >> 1) & 3;
        const int rate = SampleRate(version, (data[i + 2] >> 2) & 3);
        const int bitrate = Bitrate(version == 3, data[i + 2] >> 4);
        if (layer == 0 || rate == 0 || bitrate == 0)
            continue;
        info.hasFrame = true;
        info.bitrate = bitrate;
        info.sampleRate = rate;
        break;
    }
    return info;
}

StreamInfo ProbeStreamFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return StreamInfo();
    std::vector<unsigned char> head(kProbeBytes);
    const size_t got = std::fread(head.data(), 1, head.size(), file);
    int64_t size = static_cast<int64_t>(got);
#ifdef _WIN32
    // 64-bit positions: an archive may pass 2 GiB.
    if (_fseeki64(file, 0, SEEK_END) == 0) {
        const int64_t end = _ftelli64(file);
#else
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const int64_t end = std::ftell(file);
#endif
        if (end > 0)
            size = end;
    }
    std::fclose(file);
    return ProbeStreamBytes(head.data(), got, size);
}

} // namespace standin
