// mvl-album check: one line for each thing that will go wrong in the plug-in.
#include <gtest/gtest.h>

#include "AlbumCheck.h"
#include "CountingByteSource.h"
#include "Fixtures.h"

namespace {

// The tag takes 22 bytes (10 for its header, 10 for the frame header, one encoding byte and the
// one-letter title), which is why the reserved-index case below expects its complaint at member
// byte 22. A longer title would move that number.
Bytes Mp3(uint32_t audioBytes = 1600, MpegSpec format = {}) {
    return Concat(
        {Id3v2Builder().Text("TIT2", 0, ToBytes("t")).Build(), MpegAudio(format, audioBytes)});
}

// VBR frames behind a Xing frame whose count makes their times exact.
Bytes VbrMp3WithCount() {
    // The count of 4 stands for the four frames that follow; the header frame itself is not
    // counted.
    return Concat({XingFrame({}, 417, "Xing", 1, 4), MpegFrames({}, {9, 11, 10, 14})});
}

// The same frames with no count anywhere, as lame -t writes them.
Bytes VbrMp3WithoutCount() {
    // Bit rate indexes 9 and 11 are 128 and 192 kbit/s, the first two rates that differ here and
    // the pair the expected messages name. Two equal frames come first, so the change shows only
    // at the third.
    return MpegFrames({}, {9, 9, 11, 10, 14});
}

// ffmpeg's first frame: "Info" at 64 kbit/s before a 128 kbit/s stream.
Bytes FfmpegMp3(uint32_t count) {
    // A count of 0 also clears the flag, so the frame then makes no statement about a count. Both
    // forms must pass the check, which means that this frame's own rate (index 5) may not be held
    // against the index 9 frames behind it.
    return Concat({XingFrame({3, 1, 5, 0, false}, 208, "Info", count ? 1 : 0, count),
                   MpegFrames({}, {9, 9, 9, 9})});
}

TEST(AlbumCheckTest, ReportsEachProblem) {
    ZipWriter many;
    // One member more than the 256 headers allowed: the names run from 0.mp3 to 256.mp3, so the
    // 257th is the one the expected line names.
    for (int i = 0; i < 257; ++i) {
        many.Add(std::to_string(i) + ".mp3", Mp3(16));
    }
    struct {
        const char* what;
        Bytes file;
        bool album;
        // Compared by position, so the order counts; an empty list demands that no problem is
        // reported at all.
        std::vector<std::string> problems; // a piece of each expected line
    } const cases[] = {
        {"a clean album",
         ZipWriter().Add("a.mp3", Mp3()).Add("b.mp3", VbrMp3WithCount()).Add("c.jpg", {1}).Build(),
         true,
         {}},
        {"ffmpeg's header frame, with and without a count",
         ZipWriter().Add("a.mp3", FfmpegMp3(4)).Add("b.mp3", FfmpegMp3(0)).Build(),
         true,
         {}},
        {"a compressed MP3 member",
         ZipWriter().Add("a.mp3", Mp3()).Add("b.mp3", Mp3(), 8).Build(),
         true,
         {"1 of 2 MP3 members will be missing: MP3 member \"b.mp3\" is stored compressed"}},
        {"a compressed picture",
         ZipWriter().Add("a.mp3", Mp3()).Add("c.JPG", {1}, 8).Build(),
         true,
         {"the cover will not show: picture \"c.JPG\" is stored compressed"}},
        {"a data descriptor",
         ZipWriter().Add("a.mp3", Mp3()).Add(ZipMember{"b.mp3", Mp3(), 0, 0x08, {}}).Build(),
         true,
         {"0 of 2 MP3 members will be missing: member \"b.mp3\" uses a data descriptor: the "
          "walk stops there; mend with mvl-album fix"}},
        {"more than 256 headers",
         many.Build(),
         true,
         {"1 of 257 MP3 members will be missing: more than 256 headers: members from "
          "\"256.mp3\" on"}},
        {"a name of 260 bytes",
         ZipWriter().Add("a.mp3", Mp3()).Add(std::string(256, 'n') + ".mp3", Mp3()).Build(),
         true,
         {"260 bytes or more ends the walk; members read before it: 1"}},
        {"no MPEG header behind the tag",
         ZipWriter().Add("a.mp3", Mp3()).Add("b.mp3", ToBytes("not audio at all")).Build(),
         true,
         {"1 of 2 tracks will show a wrong time and may not play: track \"b.mp3\": no valid "
          "MPEG audio header at member byte 0"}},
        {"a reserved sampling index",
         ZipWriter().Add("a.mp3", Mp3(1600, {3, 1, 9, 3, false})).Build(),
         true,
         {"no valid MPEG audio header at member byte 22"}},
        {"VBR frames without a count",
         ZipWriter().Add("a.mp3", VbrMp3WithoutCount()).Add("b.mp3", Mp3()).Build(),
         true,
         {"1 of 2 tracks will show a wrong time: track \"a.mp3\" changes its bit rate (128 and "
          "192 kbit/s) but carries no frame count"}},
        {"VBR frames behind a header frame without a count",
         ZipWriter()
             .Add("a.mp3", Concat({XingFrame({}, 417, "Xing", 0, 0), VbrMp3WithoutCount()}))
             .Build(),
         true,
         {"track \"a.mp3\" changes its bit rate (128 and 192 kbit/s)"}},
        {"a member running past the end",
         [] {
             // Leaving out the central directory makes the track's audio the last thing in the
             // file, so the 100 bytes cut off come out of the member and not out of the directory.
             Bytes f = ZipWriter().Add("a.mp3", Mp3()).WithoutCentralDirectory().Build();
             f.resize(f.size() - 100);
             return f;
         }(),
         true,
         {"\"a.mp3\" runs past the end of the file", "no valid MPEG audio header"}},
        {"only deflated members",
         ZipWriter().Add("a.mp3", Mp3(), 8).Build(),
         false,
         {"\"a.mp3\" is stored compressed"}},
        {"no ZIP", Mp3(), false, {}},
        {"an empty file", {}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryByteSource source(c.file);
        CheckResult result = CheckAlbum(source);
        EXPECT_EQ(result.album, c.album) << result.verdict;
        std::string all;
        for (const std::string& p : result.problems) {
            all += p + "\n";
        }
        // This has to be an ASSERT: the loop below indexes result.problems by the expected count
        // and would run off a shorter list. The joined text shows on failure which lines did come.
        ASSERT_EQ(result.problems.size(), c.problems.size()) << all;
        for (size_t i = 0; i < c.problems.size(); ++i) {
            EXPECT_NE(result.problems[i].find(c.problems[i]), std::string::npos)
                << result.problems[i];
        }
    }
}

} // namespace

// The check reads the album once: its header walk, then the load, which
// hands each track's analysis to the track checks, all through read-ahead.
TEST(AlbumCheckTest, ReadsTheAlbumOnce) {
    constexpr int kMembers = 16;
    ZipWriter zip;
    for (int i = 0; i < kMembers; ++i) {
        // The length is passed because the text holds zero bytes: 1 for the encoding, 10 for the
        // MIME type, its terminator, the picture type and an empty description make 14.
        Bytes picture =
            Concat({ToBytes(std::string("\0image/jpeg\0\x03\0", 14)), Bytes(20000, 0xD8)});
        Bytes tag = Id3v2Builder(3)
                        .Text("TIT2", 0, ToBytes("Title " + std::to_string(i)))
                        .Frame("APIC", picture)
                        .Padding(1024)
                        .Build();
        zip.Add(std::to_string(i) + ".mp3",
                Concat({tag, MpegAudio({}, 40000), Id3v1("v1", "artist")}));
    }
    const Bytes file = zip.Build();
    MemoryByteSource memory(file);
    CountingByteSource counted(memory);
    const CheckResult result = CheckAlbum(counted);
    // A small number of reads proves something only if the whole album was accepted, so this comes
    // before the count.
    ASSERT_TRUE(result.album);
    EXPECT_TRUE(result.problems.empty());
    // The walk takes one read a member, the load with the track checks
    // about three and a half; analysing every member again took two more.
    EXPECT_LE(counted.reads, 9 * kMembers / 2 + 4);
}
