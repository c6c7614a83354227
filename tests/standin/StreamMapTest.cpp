// The host's decoder walking the real frames of a file: frame headers, what
// a walk counts and skips, the archive members each frame belongs to, and
// the map from real time to frames.
#include "StreamMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MpegFrame.h"
#include "MpegStreams.h"
#include "tests/album/Fixtures.h"

namespace standin {
namespace {

using standin_test::FrameFormat;
using standin_test::FramesMs;
using standin_test::MpegFrames;
using standin_test::VbrFrames;

// The byte source dies when this returns, while the tests go on asking the map for offsets and
// members, so a StreamMap has to hold all it answers from.
StreamMap MapBytes(const Bytes& bytes) {
    MemoryBytes memory(bytes);
    return MapStream(memory);
}

TEST(MpegFrame, HeadersGiveLengthAndSamples) {
    struct Case {
        const char* name;
        Bytes header;
        bool valid;
        int rate, bitrate, length, samples;
    } cases[] = {
        {"MPEG-1 III 128 44.1", {0xFF, 0xFB, 0x90, 0x00}, true, 44100, 128, 417, 1152},
        {"padded", {0xFF, 0xFB, 0x92, 0x00}, true, 44100, 128, 418, 1152},
        {"MPEG-1 III 320 48", {0xFF, 0xFB, 0xE4, 0x00}, true, 48000, 320, 960, 1152},
        {"MPEG-1 III 128 32", {0xFF, 0xFB, 0x98, 0x00}, true, 32000, 128, 576, 1152},
        {"MPEG-2 III 64 22.05", {0xFF, 0xF3, 0x80, 0x00}, true, 22050, 64, 208, 576},
        {"MPEG-2 III 160 24, CRC", {0xFF, 0xF2, 0xE4, 0x00}, true, 24000, 160, 480, 576},
        {"MPEG-2.5 III 64 8", {0xFF, 0xE3, 0x88, 0x00}, true, 8000, 64, 576, 576},
        {"MPEG-1 II 192 48", {0xFF, 0xFD, 0xA4, 0x00}, true, 48000, 192, 576, 1152},
        {"MPEG-1 I 128 44.1", {0xFF, 0xFF, 0x40, 0x00}, true, 44100, 128, 136, 384},
        {"MPEG-1 I 128 44.1 padded", {0xFF, 0xFF, 0x42, 0x00}, true, 44100, 128, 140, 384},
        {"free format", {0xFF, 0xFB, 0x00, 0x00}, false, 0, 0, 0, 0},
        {"bit rate 15", {0xFF, 0xFB, 0xF0, 0x00}, false, 0, 0, 0, 0},
        {"sampling rate 3", {0xFF, 0xFB, 0x9C, 0x00}, false, 0, 0, 0, 0},
        {"reserved version", {0xFF, 0xEB, 0x90, 0x00}, false, 0, 0, 0, 0},
        {"reserved layer", {0xFF, 0xF9, 0x90, 0x00}, false, 0, 0, 0, 0},
        {"reserved emphasis", {0xFF, 0xFB, 0x90, 0x02}, false, 0, 0, 0, 0},
        {"no sync", {0xFF, 0x7B, 0x90, 0x00}, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        MpegFrame frame;
        ASSERT_EQ(ReadMpegFrame(c.header.data(), frame), c.valid) << c.name;
        // The zeros in the refused rows are only fillers; what a refused header leaves in the
        // frame is not checked.
        if (!c.valid)
            continue;
        EXPECT_EQ(frame.sampleRate, c.rate) << c.name;
        EXPECT_EQ(frame.bitrate, c.bitrate) << c.name;
        EXPECT_EQ(frame.length, c.length) << c.name;
        EXPECT_EQ(frame.samples, c.samples) << c.name;
    }
}

TEST(StreamMap, CountsTheFramesAFileReallyHolds) {
    FrameFormat mpeg1; // 128 kbit/s, 44100 Hz
    FrameFormat mpeg2; // 64 kbit/s, 22050 Hz, 576 samples
    // 576 samples at 22050 Hz last as long as 1152 at 44100 Hz, 26.122 ms, so the MPEG-2 rows
    // differ from the MPEG-1 rows in bytes and samples but not in time.
    mpeg2.versionBits = 2;
    mpeg2.bitrateIndex = 8;
    FrameFormat layer1;
    // Layer code 3 is Layer I, where bit rate index 4 means 128 kbit/s; its 384 samples last 8.707
    // ms.
    layer1.layerCode = 3;
    layer1.bitrateIndex = 4;
    // Two frames inside a tag would confirm each other: the tag is skipped whole.
    Bytes falseSyncTag = Id3v2Builder(3).Raw(MpegFrames(mpeg1, 2)).Padding(500).Build();
    // The header at byte 33 announces 417 bytes, so the next header would have to stand at byte
    // 450. Zeros stand there, and nothing confirms it.
    Bytes lone = Concat({Bytes(33, 0), {0xFF, 0xFB, 0x90, 0x00}, Bytes(700, 0)});
    Bytes truncated = MpegFrames(mpeg1, 5);
    // The fifth frame keeps a valid header but lacks its last 10 bytes, so four frames remain.
    truncated.resize(truncated.size() - 10);
    // ffmpeg's header frame: an "Info" frame at 64 kbit/s before 128 kbit/s frames.
    FrameFormat info = mpeg1;
    // This frame is 208 bytes long instead of 417 but has the same sampling rate, so it lasts just
    // as long. A walk that demanded equal bit rates of neighbouring frames would lose it, and
    // would break on the VBR row too.
    info.bitrateIndex = 5;
    struct Case {
        const char* name;
        Bytes bytes;
        int64_t frames;
        double lengthMs;
    } cases[] = {
        {"plain", MpegFrames(mpeg1, 100), 100, FramesMs(mpeg1, 100)},
        {"MPEG-2 half frames", MpegFrames(mpeg2, 100), 100, FramesMs(mpeg2, 100)},
        {"Layer I", MpegFrames(layer1, 100), 100, FramesMs(layer1, 100)},
        {"VBR", VbrFrames(mpeg1, {9, 14, 5, 11, 1, 13, 9}), 7, FramesMs(mpeg1, 7)},
        {"header frame at another bit rate", Concat({MpegFrames(info, 1), MpegFrames(mpeg1, 20)}),
         21, FramesMs(mpeg1, 21)},
        {"behind a tag with a false sync", Concat({falseSyncTag, MpegFrames(mpeg1, 10)}), 10,
         FramesMs(mpeg1, 10)},
        {"an unconfirmed header is junk", Concat({lone, MpegFrames(mpeg1, 10), lone}), 10,
         FramesMs(mpeg1, 10)},
        {"ID3v1 behind the frames", Concat({MpegFrames(mpeg1, 10), Id3v1("t", "a")}), 10,
         FramesMs(mpeg1, 10)},
        {"a cut last frame does not play", truncated, 4, FramesMs(mpeg1, 4)},
        {"rates change after junk",
         Concat({MpegFrames(mpeg1, 10), Bytes(50, 0), MpegFrames(mpeg2, 10)}), 20,
         FramesMs(mpeg1, 10) + FramesMs(mpeg2, 10)},
    };
    for (const Case& c : cases) {
        const StreamMap map = MapBytes(c.bytes);
        EXPECT_EQ(map.FramesFound(), c.frames) << c.name;
        EXPECT_NEAR(UnitsToMs(map.LengthUnits()), c.lengthMs, 1e-6) << c.name;
        // The length is cut to whole milliseconds, not rounded: the 7 VBR frames last 182.857 ms
        // and must give 182.
        EXPECT_EQ(map.LengthMs(), static_cast<int>(c.lengthMs)) << c.name;
    }
}

TEST(StreamMap, FramesLieWhereTheirHeadersSay) {
    FrameFormat format;
    const Bytes bytes = Concat({Bytes(20, 0), MpegFrames(format, 3)});
    const StreamMap map = MapBytes(bytes);
    // The third frame ends exactly at the end of the file with no header behind it, and it still
    // counts because the frames before it lead to it.
    ASSERT_EQ(map.FrameCount(), 3);
    EXPECT_EQ(map.FrameOffset(0), 20);
    EXPECT_EQ(map.FrameOffset(1), 20 + 417);
    EXPECT_EQ(map.FrameOffset(2), 20 + 417 + 418); // the encoder padded the second frame
}

TEST(StreamMap, AFileWithoutFramesPlaysAsOneSilentFrame) {
    // No bytes at all, bytes without a sync, and a valid header with none of its 417 bytes behind
    // it.
    for (const Bytes& bytes : {Bytes(), Bytes(5000, 0x55), Bytes{0xFF, 0xFB, 0x90, 0x00}}) {
        const StreamMap map = MapBytes(bytes);
        EXPECT_EQ(map.FramesFound(), 0);
        // FramesFound tells the truth about the file while FrameCount never drops to zero here, so
        // an entry without frames still uses up time: 1152 samples at 44100 Hz, cut to 26 ms. A
        // player repeating such files would otherwise loop without advancing.
        EXPECT_EQ(map.FrameCount(), 1);
        EXPECT_EQ(map.LengthMs(), 26);
        EXPECT_EQ(map.MemberOf(0), -1);
    }
}

// An album: a picture first, two tracks at different rates, a deflated
// member, then the central directory.
struct Album {
    // The formats stay members so that tests can work out the expected times from them; a keeps
    // the defaults, 128 kbit/s at 44100 Hz.
    FrameFormat a, b;
    Bytes bytes;
    Album() {
        b.samplingIndex = 1; // 48000 Hz
        b.bitrateIndex = 14; // 320 kbit/s
        // Inside the run of 0xFF each position shows the sync bits, but the third header byte then
        // carries bit rate index 15, which is refused. The picture must yield no frames.
        const Bytes picture = Concat({{0xFF, 0xD8, 0xFF, 0xE0}, Bytes(300, 0xFF)});
        ZipWriter zip;
        // Members are numbered in the order they are added, counting those without frames: 0 is
        // the picture, 1 and 2 are the tracks, 3 is the text.
        zip.Add("cover.jpg", picture)
            .Add("01 a.mp3", Concat({Id3v2Builder(3).Padding(100).Build(), MpegFrames(a, 40)}))
            .Add("CD/02 b.mp3", Concat({MpegFrames(b, 30), Id3v1("b", "x")}))
            .Add("notes.txt", ToBytes("deflated"), 8);
        bytes = zip.Build();
    }
};

TEST(StreamMap, EachFrameBelongsToTheMemberWhoseDataHoldsIt) {
    const Album album;
    const StreamMap map = MapBytes(album.bytes);
    ASSERT_EQ(map.Members().size(), 4u);
    EXPECT_EQ(map.Members()[2].name, "CD/02 b.mp3");
    // The 40 frames of the first track take indices 0 to 39 and the 30 of the second 40 to 69;
    // index 70 is one past the end and belongs to no member.
    ASSERT_EQ(map.FramesFound(), 70);
    EXPECT_EQ(map.MemberOf(0), 1);
    EXPECT_EQ(map.MemberOf(39), 1);
    EXPECT_EQ(map.MemberOf(40), 2);
    EXPECT_EQ(map.MemberOf(69), 2);
    EXPECT_EQ(map.MemberOf(70), -1);
    const ArchiveMember& second = map.Members()[2];
    // This track has no tag in front, so its first frame is the first byte of its data. The same
    // would not hold for frame 0, whose member opens with an ID3v2 tag.
    EXPECT_EQ(map.FrameOffset(40), second.dataOffset);

    int64_t start = 0, end = 0;
    // A span runs from the start of the member's first frame to the end of its last, measured from
    // the start of the stream: 1044.9 ms to 1764.9 ms here. Members without frames have no span
    // and return false.
    ASSERT_TRUE(map.MemberSpan(2, start, end));
    EXPECT_DOUBLE_EQ(UnitsToMs(start), FramesMs(album.a, 40));
    EXPECT_DOUBLE_EQ(UnitsToMs(end), FramesMs(album.a, 40) + FramesMs(album.b, 30));
    EXPECT_FALSE(map.MemberSpan(0, start, end)); // the picture decodes to nothing
    EXPECT_FALSE(map.MemberSpan(3, start, end));
}

TEST(StreamMap, WithoutACentralDirectoryTheLocalHeadersNameTheMembers) {
    FrameFormat format;
    ZipWriter zip;
    zip.Add("1.mp3", MpegFrames(format, 5)).Add("2.mp3", MpegFrames(format, 7));
    // Only the local headers are left to give names and data ranges, and the border must still
    // fall between frames 4 and 5.
    zip.WithoutCentralDirectory();
    const StreamMap map = MapBytes(zip.Build());
    ASSERT_EQ(map.Members().size(), 2u);
    EXPECT_EQ(map.FramesFound(), 12);
    EXPECT_EQ(map.MemberOf(4), 0);
    EXPECT_EQ(map.MemberOf(5), 1);
}

TEST(StreamMap, RealTimeFindsTheFramePlayingThen) {
    const Album album;
    const StreamMap map = MapBytes(album.bytes);
    // Frame times are whole numbers of units, so the borders between frames can be tested exactly,
    // one unit to either side.
    const int64_t a = 1152 * (kUnitsPerSecond / 44100); // 26.122 ms
    const int64_t b = 1152 * (kUnitsPerSecond / 48000); // 24 ms
    struct Case {
        int64_t units;
        int64_t frame;
    } cases[] = {
        {0, 0},
        {a - 1, 0},
        {a, 1},
        {40 * a - 1, 39},
        {40 * a, 40},
        {40 * a + 5 * b + 1, 45},
        {40 * a + 30 * b - 1, 69},
        {40 * a + 30 * b, 70}, // the end
        {int64_t{1} << 60, 70},
        {-5, 0},
    };
    // A frame owns its first unit but not its end: a - 1 is still frame 0 and a is frame 1. Times
    // at or past the end give the frame count, 70, and negative times give frame 0.
    for (const Case& c : cases)
        EXPECT_EQ(map.FrameAt(c.units), c.frame) << c.units;
    EXPECT_EQ(map.FrameStartUnits(45), 40 * a + 5 * b);
    // The index one past the last frame is accepted and gives the total length, so a frame's
    // duration is always the difference of two starts.
    EXPECT_EQ(map.FrameStartUnits(70), 40 * a + 30 * b);
    EXPECT_EQ(map.LengthUnits(), 40 * a + 30 * b);
}

// Reads the walk makes, to show it reads in large blocks.
class CountingBytes : public MemoryBytes {
public:
    using MemoryBytes::MemoryBytes;
    // Counts calls, not bytes, then hands the request on unchanged, so the walk sees the same data
    // as from a plain MemoryBytes.
    size_t Read(int64_t offset, unsigned char* out, size_t n) override {
        ++reads;
        return MemoryBytes::Read(offset, out, n);
    }
    int reads = 0;
};

TEST(StreamMap, AWalkReadsTheFileInLargeBlocks) {
    FrameFormat format;
    CountingBytes bytes(MpegFrames(format, 20000)); // 8.4 MB
    // MapStream is called directly because MapBytes would build its own source and the count would
    // be lost.
    const StreamMap map = MapStream(bytes);
    EXPECT_EQ(map.FramesFound(), 20000);
    // 20000 frames of about 418 bytes make just under 8 MiB, hence 8 blocks; a read for each
    // header would make 20000.
    EXPECT_LE(bytes.reads, 8 + 4); // one per MiB, and the archive probe
}

TEST(StreamMap, AMissingFileIsNotOpened) {
    const StreamMap map = MapStreamFile("no such folder/no such file.mp3");
    // A file that opens but holds no frames also reports zero frames found, so this flag alone
    // tells the two apart.
    EXPECT_FALSE(map.opened);
    EXPECT_EQ(map.FramesFound(), 0);
}

} // namespace
} // namespace standin
