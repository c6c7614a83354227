// Finding the first MPEG frame of a file the host plays: plain, behind an
// ID3v2 tag, at the data of a ZIP's first stored member.
#include "StreamProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace standin {
namespace {

using Bytes = std::vector<unsigned char>;

// A Layer III frame header: version bits 3 = MPEG-1, 2 = MPEG-2, 0 = 2.5.
Bytes FrameHeader(int version, int bitrateIndex, int sampleIndex) {
    // The second byte joins the sync bits, the version, layer bits 01 for Layer III and a set low
    // bit for no CRC. FrameHeader(3, 9, 0) gives FF FB 90 00.
    return Bytes{0xFF, static_cast<unsigned char>(0xE0 | (version << 3) | (1 << 1) | 1),
                 static_cast<unsigned char>((bitrateIndex << 4) | (sampleIndex << 2)), 0x00};
}

Bytes Id3v2(size_t bodySize) {
    // The size is stored in four groups of seven bits, high group first, and leaves out the 10
    // header bytes: 300 becomes 0, 0, 2, 44, and the tag takes 310 bytes.
    Bytes tag{'I',
              'D',
              '3',
              3,
              0,
              0,
              static_cast<unsigned char>((bodySize >> 21) & 0x7F),
              static_cast<unsigned char>((bodySize >> 14) & 0x7F),
              static_cast<unsigned char>((bodySize >> 7) & 0x7F),
              static_cast<unsigned char>(bodySize & 0x7F)};
    tag.resize(10 + bodySize, 0xFF); // 0xFF bytes inside the tag are no frame
    return tag;
}

void Le16(Bytes& out, unsigned v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void Le32(Bytes& out, unsigned v) {
    // The low half goes first, so the signature 0x04034B50 comes out as the bytes P, K, 3, 4.
    Le16(out, v & 0xFFFF);
    Le16(out, v >> 16);
}

// A ZIP local file header and the member's data.
Bytes ZipMember(const std::string& name, int method, const Bytes& data) {
    Bytes out;
    Le32(out, 0x04034B50);
    Le16(out, 10);
    Le16(out, 0);
    Le16(out, method);
    Le32(out, 0); // time, date
    Le32(out, 0); // crc
    // Both sizes are the same because the data is written as given, even when the method says
    // deflated.
    Le32(out, static_cast<unsigned>(data.size()));
    Le32(out, static_cast<unsigned>(data.size()));
    Le16(out, static_cast<unsigned>(name.size()));
    // With no extra field the data starts at 30 bytes plus the name: byte 36 of the member for
    // "01.mp3".
    Le16(out, 0);
    out.insert(out.end(), name.begin(), name.end());
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// One valid header is enough for the probe; nothing has to follow it. In the ZIP row the deflated
// member holds a readable 32 kbit/s header, so the expected 192 proves that it was passed over.
// The oversized tag claims 268,435,455 bytes, so the header right behind its first 10 bytes lies
// inside it and does not count. Without a frame the result falls back to 128 kbit/s and 44100 Hz.
TEST(StreamProbe, FindsTheFirstFrame) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool hasFrame;
        int bitrate;
        int sampleRate;
    } cases[] = {
        {"plain MPEG-1", FrameHeader(3, 9, 0), true, 128, 44100},
        {"MPEG-1 48 kHz 320", FrameHeader(3, 14, 1), true, 320, 48000},
        {"MPEG-2 64 kbit/s", FrameHeader(2, 8, 0), true, 64, 22050},
        {"MPEG-2.5", FrameHeader(0, 8, 2), true, 64, 8000},
        {"after junk", Concat({Bytes(100, 0x00), FrameHeader(3, 9, 1)}), true, 128, 48000},
        {"behind an ID3v2 tag", Concat({Id3v2(300), FrameHeader(3, 5, 2)}), true, 64, 32000},
        {"false sync skipped: free format, then bad rate",
         Concat({FrameHeader(3, 0, 0), FrameHeader(3, 9, 3), FrameHeader(3, 10, 0)}), true, 160,
         44100},
        {"ZIP: first stored member's data",
         Concat({ZipMember("cover.txt", 8, FrameHeader(3, 1, 0)),
                 ZipMember("01.mp3", 0, FrameHeader(3, 11, 0))}),
         true, 192, 44100},
        {"no frame", Bytes(64, 0x11), false, 128, 44100},
        {"empty", Bytes(), false, 128, 44100},
        {"tag larger than the bytes",
         Bytes{'I', 'D', '3', 3, 0, 0, 0x7F, 0x7F, 0x7F, 0x7F, 0xFF, 0xFB, 0x90, 0x00}, false, 128,
         44100},
        {"truncated ZIP header", Bytes{'P', 'K', 3, 4, 0, 0}, false, 128, 44100},
    };
    for (const Case& c : cases) {
        // For the empty row the data pointer may be null, with a size of 0.
        const StreamInfo info = ProbeStreamBytes(c.bytes.data(), c.bytes.size(), 160000);
        EXPECT_EQ(info.hasFrame, c.hasFrame) << c.name;
        EXPECT_EQ(info.bitrate, c.bitrate) << c.name;
        EXPECT_EQ(info.sampleRate, c.sampleRate) << c.name;
    }
}

TEST(StreamProbe, LengthIsTheFileSizeAtTheFirstFramesBitRate) {
    const Bytes frame = FrameHeader(3, 9, 0); // 128 kbit/s
    // The file size is passed apart from the bytes at hand, so 4 bytes suffice here: 5,000,000 x 8
    // bits / 128 bits per ms = 312,500 ms.
    const StreamInfo info = ProbeStreamBytes(frame.data(), frame.size(), 5000000);
    EXPECT_DOUBLE_EQ(info.LengthMs(), 312500.0);
}

TEST(StreamProbe, AMissingFileIsNotOpened) {
    const StreamInfo info = ProbeStreamFile("Z:\\no\\such\\file.mp3");
    EXPECT_FALSE(info.opened);
    EXPECT_EQ(info.fileSize, 0);
}

} // namespace
} // namespace standin
