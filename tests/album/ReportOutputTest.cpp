// mvl-album info: the JSON object and the time format.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "ReportOutput.h"

namespace {

// Each text is checked against a millisecond count whose sub-second remainder is dropped rather
// than rounded, so 59999 ms is still "0:59". 312363 ms is 312 whole seconds, which is 5 x 60 + 12.
TEST(ReportOutputTest, MinutesSeconds) {
    // The last row sets the rule for long times: there is no hour field, so 3600000 ms is 60
    // minutes and reads "60:00".
    struct {
        int ms;
        const char* text;
    } const cases[] = {{0, "0:00"},     {999, "0:00"},    {59999, "0:59"},
                       {60000, "1:00"}, {312363, "5:12"}, {3600000, "60:00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(MinutesSeconds(c.ms), c.text) << c.ms;
    }
}

TEST(ReportOutputTest, JsonCarriesEveryTextRawAndReadable) {
    // The title begins with 0x95 0x5C, one code page 932 character whose second byte equals a
    // backslash. Escaping has to follow the conversion to UTF-8: escaped byte by byte before that,
    // the character would be torn apart. The real quotes and the final backslash do get escapes.
    Bytes mp3 = Concat({Id3v2Builder()
                            .Text("TIT2", 0, ToBytes("\x95\x5C\"q\"\\"))
                            .Text("TPE1", 0, ToBytes("A\x01"))
                            .Build(),
                        MpegAudio({}, 1600)});
    // The same trap in a member name: 0x83 0x41 is one katakana character, though 0x41 alone is
    // the letter A.
    Bytes file = ZipWriter().Add("\x83\x41.mp3", mp3).Build();
    MemoryByteSource source(file);
    std::string json = FormatJson(BuildAlbumReport(source));
    // Each piece is looked for as a substring, so fields outside the list may change freely, but
    // within a piece the order of the keys and the spacing are fixed. The 100 ms come from 1600
    // bytes at 128 kbit/s, which is 16 bytes per millisecond.
    for (const char* piece : {
             "\"albumLoaded\": true",
             "\"name\": \"\xE3\x82\xA2.mp3\", \"nameHex\": \"83412e6d7033\"",
             "\"title\": \"\xE8\xA1\xA8\\\"q\\\"\\\\\", \"titleHex\": \"955c2271225c\"",
             "\"artist\": \"A\\u0001\", \"artistHex\": \"4101\"",
             "\"duration\": 100, \"correctedDuration\": 99, \"start\": 0, \"correctedStart\": 0",
             "\"sampleRate\": 44100, \"bitrate\": 128, \"durationSource\": \"estimate\"",
             "\"mixedArtists\": false",
             "\"totalTime\": 100",
             "\"picture\": null, \"pictureHex\": null",
         }) {
        EXPECT_NE(json.find(piece), std::string::npos) << piece << "\n" << json;
    }
}

TEST(ReportOutputTest, TextsInTheirUtf16FormBesideTheCodePageBytes) {
    // A UTF-8 title that code page 932 cannot hold: "?" in the 8-bit form,
    // the real text in titleText and in the text output.
    Bytes mp3 = Concat({Id3v2Builder()
                            .Text("TIT2", 3, ToBytes("Caf\xC3\xA9 \xED\x95\x9C"))
                            .Text("TPE1", 0, ToBytes("\x95\x5C"))
                            .Build(),
                        MpegAudio({}, 1600)});
    Bytes file = ZipWriter().Add("a.mp3", mp3).Build();
    MemoryByteSource source(file);
    AlbumReport report = BuildAlbumReport(source);
    std::string json = FormatJson(report);
    // The title's two non-ASCII characters become one question mark each, which is why titleHex
    // holds 3f twice. The artist was code page 932 from the start, so its bytes stay 955c and
    // artistText is their decoded form.
    for (const char* piece : {
             "\"title\": \"Caf? ?\", \"titleHex\": \"4361663f203f\", "
             "\"titleText\": \"Caf\xC3\xA9 \xED\x95\x9C\"",
             "\"artist\": \"\xE8\xA1\xA8\", \"artistHex\": \"955c\", "
             "\"artistText\": \"\xE8\xA1\xA8\"",
         }) {
        EXPECT_NE(json.find(piece), std::string::npos) << piece << "\n" << json;
    }
    std::string text = FormatText(report, "a.zip");
    EXPECT_NE(text.find("title      Caf\xC3\xA9 \xED\x95\x9C\n"), std::string::npos) << text;
    EXPECT_NE(text.find("artist     \xE8\xA1\xA8\n"), std::string::npos) << text;
}

TEST(ReportOutputTest, EachTrackSaysWhereItsDurationCameFrom) {
    // The block counts 9 frames and the frame that carries it is added: 10 x 1152 samples at 44100
    // Hz are 261 ms.
    Bytes counted = Concat({XingFrame({}, 417, "Xing", 1, 9), MpegAudio({}, 417 * 9)});
    // One member for each way of timing: a frame count, an estimate from the bit rate, and no
    // frame header at all. The third still becomes a track and shows the default 128 kbit/s.
    Bytes file = ZipWriter()
                     .Add("a.mp3", counted)
                     .Add("b.mp3", MpegAudio({}, 1600))
                     .Add("c.mp3", ToBytes("no audio"))
                     .Build();
    MemoryByteSource source(file);
    AlbumReport report = BuildAlbumReport(source);
    std::string json = FormatJson(report);
    // The closing brace in the pieces fixes durationSource as the last field of a track object.
    for (const char* piece : {
             "\"duration\": 261, \"correctedDuration\": 259",
             "\"bitrate\": 128, \"durationSource\": \"frameCount\"}",
             "\"bitrate\": 128, \"durationSource\": \"estimate\"}",
             "\"bitrate\": 128, \"durationSource\": \"none\"}",
         }) {
        EXPECT_NE(json.find(piece), std::string::npos) << piece << "\n" << json;
    }
    std::string text = FormatText(report, "a.zip");
    for (const char* piece : {"timed by   frame count (exact)\n", "timed by   estimate (",
                              "timed by   nothing (no frame header)\n"}) {
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
    }
}

TEST(ReportOutputTest, ListingHasOneLinePerTrack) {
    // "Caf\u00e9 \u2615" in UTF-16 with a byte order mark: the listing shows the
    // text the plug-in draws, the characters code page 932 lacks included.
    Bytes cafe = {0xFF, 0xFE, 'C', 0, 'a', 0, 'f', 0, 0xE9, 0, ' ', 0, 0x15, 0x26};
    Bytes one =
        Concat({Id3v2Builder().Text("TIT2", 1, cafe).Text("TPE1", 0, ToBytes("Aoi")).Build(),
                MpegAudio({}, 16000)});
    Bytes file = ZipWriter().Add("a.mp3", one).Add("b.mp3", MpegAudio({}, 32000)).Build();
    MemoryByteSource source(file);
    // The whole text is compared, column widths included. 16000 and 32000 bytes at 16 bytes per
    // millisecond give 0:01 and 0:02, and the second track starts where the first ends, at 0:01.
    // The track without tags is listed under its member name.
    EXPECT_EQ(
        FormatListing(BuildAlbumReport(source), "x.zip"),
        "x.zip: 2 tracks, 0:03, no picture\n"
        "  1    0:01    0:00  44100 Hz  128 kbit/s  estimate  Aoi - Caf\xC3\xA9 \xE2\x98\x95\n"
        "  2    0:02    0:01  44100 Hz  128 kbit/s  estimate  b.mp3\n");
}

TEST(ReportOutputTest, NoAlbumGivesEmptyListsAndNoPicture) {
    // The archive itself is readable but its one member is no track, so isZip and albumLoaded must
    // differ.
    Bytes file = ZipWriter().Add("cover.jpg", {1, 2}).Build();
    MemoryByteSource source(file);
    AlbumReport report = BuildAlbumReport(source);
    EXPECT_TRUE(report.isZip);
    EXPECT_FALSE(report.albumLoaded);
    std::string json = FormatJson(report);
    // Empty lists are written as [] and the missing picture as null, so a reader of the JSON finds
    // the same keys with or without an album.
    EXPECT_NE(json.find("\"entries\": [],"), std::string::npos) << json;
    EXPECT_NE(json.find("\"tracks\": [],"), std::string::npos) << json;
    EXPECT_NE(json.find("\"picture\": null"), std::string::npos) << json;
}

TEST(ReportOutputTest, NamesTheTrackWhoseTagHoldsThePicture) {
    const Bytes picture = JpegBytes(40);
    Bytes tagged =
        Concat({Id3v2Builder(3).Frame("APIC", ApicBody(0, "image/jpeg", 3, {0}, picture)).Build(),
                MpegAudio({}, 1600)});
    // The writer is kept in a variable because DataOffset is asked for later, when the position of
    // the picture is worked out.
    ZipWriter zip;
    zip.Add("1.mp3", MpegAudio({}, 1600)).Add("2.mp3", tagged);
    Bytes file = zip.Build();
    MemoryByteSource source(file);
    AlbumReport report = BuildAlbumReport(source);
    // DataOffset counts members from 0 while pictureTrack counts from 1, so both mean "2.mp3". The
    // sum steps over the tag header (10), the frame header (10), the encoding byte, "image/jpeg"
    // with its NUL (11), the picture type and the NUL of the empty description: 34 bytes up to the
    // first byte of the JPEG.
    const uint32_t offset = zip.DataOffset(1) + 10 + 10 + 1 + 11 + 1 + 1;
    EXPECT_EQ(report.pictureTrack, 2);
    EXPECT_EQ(report.pictureOffset, offset);
    EXPECT_EQ(report.pictureSize, picture.size());
    std::string json = FormatJson(report);
    // "picture" stays null here, since the picture is found inside a track's tag and is reported
    // through the three fields after it.
    const std::string piece = "\"picture\": null, \"pictureHex\": null,\n  \"pictureTrack\": 2, "
                              "\"pictureOffset\": " +
                              std::to_string(offset) + ", \"pictureSize\": 40";
    EXPECT_NE(json.find(piece), std::string::npos) << json;
    std::string text = FormatText(report, "a.zip");
    EXPECT_NE(text.find("Picture:       embedded in track 2 (JPEG, 40 bytes)"), std::string::npos)
        << text;
}

} // namespace
