// mvl-album make and fix on folders and archives built here: what lands in
// the archive is read back with the plug-in's own header walk and loader.
#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>

#include "CommandLine.h"
#include "Fixtures.h"
#include "Output.h"
#include "ToolFolder.h"
#include "ZipReader.h"
#include "album/AlbumLoader.h"
#include "album/LocalHeaderWalk.h"

namespace {

// The TIT2 frame is written even for an empty title, but an empty trck leaves the TRCK frame out
// entirely, which is how a test gets a track without a number. The default format is MPEG-1 Layer
// III at 128 kbit/s and 44100 Hz.
Bytes Track(const std::string& title, const std::string& trck = "", MpegSpec format = {},
            uint32_t audioBytes = 1600) {
    Id3v2Builder tag(3);
    tag.Text("TIT2", 0, ToBytes(title));
    if (!trck.empty()) {
        tag.Text("TRCK", 0, ToBytes(trck));
    }
    return Concat({tag.Build(), MpegAudio(format, audioBytes)});
}

// Frames of changing bit rates and no frame count, as lame -t writes them.
Bytes VbrTrack() {
    // The indexes stand for 128, 128, 192, 160 and 320 kbit/s. The first two frames agree, so the
    // change shows only at the third, and the warning expected further down names 128 and 192.
    return MpegFrames({}, {9, 9, 11, 10, 14});
}

Bytes Deflate(const Bytes& plain) {
    z_stream z = {};
    // Negative window bits make zlib write a raw deflate stream without its own header and
    // checksum, which is the form ZIP method 8 stores.
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives an upper limit for this stream's settings, so it must follow
    // deflateInit2. With that much room a single Z_FINISH call completes the stream and no loop is
    // needed.
    Bytes out(deflateBound(&z, static_cast<uLong>(plain.size())));
    z.next_in = const_cast<unsigned char*>(plain.data());
    z.avail_in = static_cast<uInt>(plain.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    // Cuts the buffer from the upper limit to the bytes really produced; total_out is read while
    // the stream is still open.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

struct ToolRun {
    int exit;
    std::string out, err;
};
// Runs the command line inside the test process and returns its exit code with both captured
// streams, so one run can be checked for all three.
ToolRun Tool(std::vector<std::string> args) {
    StringOutput out;
    int exit = RunTool(args, out);
    return {exit, out.out, out.err};
}

// What the plug-in reads of an archive: the stored members in order, the
// tracks' titles, and whether every local header is one it walks.
struct Seen {
    std::vector<std::string> members;
    std::vector<std::string> titles;
    // Starts true and turns false for good at the first header that breaks a condition. An archive
    // without members would leave it true, so the tests compare the member list as well.
    bool clean = true; // method 0, no flags, no extra field in every header
};
// Reads one archive three ways: the header walk gives names and flags, the loader gives titles,
// and the central directory gives sizes and CRCs. Its own checks are EXPECTs, so a mismatch fails
// the calling test but still returns what was seen.
Seen ReadBack(const Bytes& archive) {
    Seen seen;
    MemoryByteSource source(archive);
    LocalHeaderWalk walk(source);
    LocalHeader h;
    while (walk.Next(h)) {
        seen.members.push_back(h.name);
        seen.clean = seen.clean && h.method == 0 && h.flags == 0 && h.extraLength == 0;
    }
    CArchiveIndex index;
    CTrackList tracks;
    LoadAlbum(source, index, tracks, CodePage932());
    for (const TrackEntry* t = tracks.head; t; t = t->next) {
        seen.titles.push_back(t->title);
    }
    // The central directory agrees with the local headers, CRCs included.
    std::vector<ZipEntry> entries;
    EXPECT_EQ(ReadZipDirectory(source, entries), ZipReadResult::Ok);
    // A member listed in only one of the two places shows up here as a different count.
    EXPECT_EQ(entries.size(), seen.members.size());
    for (const ZipEntry& e : entries) {
        // Cuts the member's bytes straight out of the archive. The CRC in a ZIP header is that of
        // the uncompressed data, so this comparison holds only for stored members; a deflated one
        // would fail it.
        Bytes data(archive.begin() + e.dataOffset, archive.begin() + e.dataOffset + e.size);
        EXPECT_EQ(e.crc, Crc32(data)) << e.name;
    }
    return seen;
}

using Names = std::vector<std::string>;

TEST(MakeTest, OrdersByTagNumbersStoresEveryMemberAndTheCoverLast) {
    ToolFolder f;
    f.MakeFolder("Album");
    // The numbers come as "3/3", "1/3" and a bare "2", so the order must come from the part before
    // the slash. The file names run a, b, c and would give another order.
    f.Write("Album/a.mp3", Track("Third", "3/3"));
    f.Write("Album/b.mp3", Track("First", "1/3"));
    f.Write("Album/c.mp3", Track("Second", "2"));
    // The space ends the hex escape. Without it the f of "front" would be read as a further hex
    // digit, and so would the c of "cover" below.
    f.Write("Album/front.jpg", ToBytes("\xFF\xD8\xFF front"));
    f.Write("Album/Cover.JPG", ToBytes("\xFF\xD8\xFF cover"));
    f.Write("Album/notes.txt", ToBytes("not in the album"));
    // The trailing slash must not change the archive's name: Album.zip is still expected beside
    // the folder.
    ToolRun r = Tool({"make", f.Path("Album") + "/"});
    ASSERT_EQ(r.exit, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("order of their tags' disc and track numbers:\n  1. b.mp3\n  2. c.mp3\n"
                         "  3. a.mp3\n"),
              std::string::npos)
        << r.out;
    ASSERT_TRUE(f.Exists("Album.zip"));
    Bytes archive = f.Read("Album.zip");
    Seen seen = ReadBack(archive);
    EXPECT_EQ(seen.members, (Names{"b.mp3", "c.mp3", "a.mp3", "cover.jpg"}));
    EXPECT_EQ(seen.titles, (Names{"First", "Second", "Third"}));
    EXPECT_TRUE(seen.clean);
    // cover.* is preferred to front.*; its bytes are stored as they are.
    std::string bytes(archive.begin(), archive.end());
    EXPECT_NE(bytes.find("\xFF\xD8\xFF cover"), std::string::npos);
    // Searches the whole archive, so it rules out both the name front.jpg and the picture's
    // content.
    EXPECT_EQ(bytes.find("front"), std::string::npos);
    EXPECT_EQ(Tool({"check", f.Path("Album.zip")}).exit, 0);
}

TEST(MakeTest, NaturalNameOrderWithoutTrackNumbersAndJapaneseNames) {
    ToolFolder f;
    f.MakeFolder("d");
    // Only this file has a track number. One numbered track among three is not enough to sort by
    // tags, so the names decide.
    f.Write("d/10 Ten.mp3", Track("", "10"));
    f.Write("d/9 Nine.mp3", Track(""));
    f.Write("d/01 夜の表.mp3", Track(""));
    ToolRun r = Tool({"make", "-o", f.Path("out.zip"), f.Path("d")});
    ASSERT_EQ(r.exit, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("natural order of their names"), std::string::npos);
    Seen seen = ReadBack(f.Read("out.zip"));
    // Natural order compares the numbers 1, 9 and 10; plain byte order would put "10 Ten" before
    // "9 Nine". The last character of the Japanese name is 95 5C in code page 932, whose second
    // byte equals a backslash and must not be taken for a path separator.
    EXPECT_EQ(seen.members, (Names{"01 \x96\xE9\x82\xCC\x95\x5C.mp3", "9 Nine.mp3", "10 Ten.mp3"}));
    // Untagged titles come from the names, as the plug-in shows them.
    EXPECT_EQ(seen.titles[0], "01 \x96\xE9\x82\xCC\x95\x5C.mp3");
    EXPECT_TRUE(seen.clean);
}

TEST(MakeTest, ANameOutsideCodePage932IsRefusedUnlessRenamed) {
    ToolFolder f;
    f.MakeFolder("d");
    f.Write("d/01 Caf\xC3\xA9.mp3", Track("Caf\x82\xA0", "1")); // title with あ in CP932
    f.Write("d/02 ok.mp3", Track("ok", "2"));
    ToolRun refused = Tool({"make", f.Path("d")});
    EXPECT_EQ(refused.exit, 2);
    EXPECT_NE(refused.err.find("01 Caf\xC3\xA9.mp3: code page 932 has no \"\xC3\xA9\" (U+00E9)"),
              std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("--rename"), std::string::npos);
    EXPECT_FALSE(f.Exists("d.zip"));

    // Only the file whose name does not fit is renamed, and it takes its title as the new name.
    // "02 ok.mp3" keeps its number although it has a title too.
    ToolRun renamed = Tool({"make", "--rename", f.Path("d")});
    ASSERT_EQ(renamed.exit, 0) << renamed.out << renamed.err;
    EXPECT_EQ(ReadBack(f.Read("d.zip")).members, (Names{"Caf\x82\xA0.mp3", "02 ok.mp3"}));

    // A Latin-1 title ("Café" as a tagger writes it) still gives a track name.
    f.Write("d/01 Caf\xC3\xA9.mp3", Track("Caf\xE9", "1"));
    // --force is needed because the run before has already written d.zip.
    ToolRun latin1 = Tool({"make", "--rename", "--force", f.Path("d")});
    ASSERT_EQ(latin1.exit, 0) << latin1.out << latin1.err;
    Seen seen = ReadBack(f.Read("d.zip"));
    // In code page 932 the byte E9 opens a double-byte character, but here the title ends right
    // behind it. The half character becomes an underscore in the member name.
    EXPECT_EQ(seen.members, (Names{"Caf_.mp3", "02 ok.mp3"}));
    EXPECT_EQ(seen.titles.size(), 2u);
}

TEST(MakeTest, KeepsAnExistingArchiveAndLeavesNothingWhenItCannotWrite) {
    ToolFolder f;
    f.MakeFolder("d");
    f.Write("d/a.mp3", Track("a"));
    f.Write("d.zip", ToBytes("keep me"));
    ToolRun kept = Tool({"make", f.Path("d")});
    // This test expects 73 wherever the output cannot be put in place: a file already there, a
    // missing folder, or a folder under the archive's name. Unusable input gives 2 in the other
    // tests.
    EXPECT_EQ(kept.exit, 73);
    EXPECT_NE(kept.err.find("exists; --force replaces it"), std::string::npos);
    EXPECT_EQ(f.Read("d.zip"), ToBytes("keep me"));

    EXPECT_EQ(Tool({"make", "--force", f.Path("d")}).exit, 0);
    EXPECT_EQ(ReadBack(f.Read("d.zip")).members, (Names{"a.mp3"}));

    // No folder to write into, and a folder where the archive should go.
    ToolRun noFolder = Tool({"make", "-o", f.Path("missing/x.zip"), f.Path("d")});
    EXPECT_EQ(noFolder.exit, 73);
    EXPECT_NE(noFolder.err.find("No such file or directory"), std::string::npos) << noFolder.err;
    // --force replaces a file but not a folder, so this run must fail as well.
    f.MakeFolder("taken.zip");
    ToolRun taken = Tool({"make", "--force", "-o", f.Path("taken.zip"), f.Path("d")});
    EXPECT_EQ(taken.exit, 73) << taken.err;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::u8path(f.Path("")))) {
        // A folder is compared with its own extension and so passes whatever its name. A file must
        // end in .zip, so a temporary file left by a failed run under another extension is caught.
        EXPECT_EQ(e.path().extension(), e.is_directory() ? e.path().extension() : ".zip")
            << "left behind: " << e.path().u8string();
    }
}

TEST(MakeTest, SaysWhatWillGoWrongBeforeWriting) {
    MpegSpec at48k;
    // For MPEG-1 index 1 means 48000 Hz, against 44100 Hz for index 0 in the other track.
    at48k.samplingIndex = 1;
    struct {
        const char* what;
        std::vector<std::pair<std::string, Bytes>> files;
        std::vector<std::string> args;
        // 1 means warned but written, 2 means refused with no archive; the checks at the end of
        // the loop branch on this.
        int exit;
        std::string said; // a piece of standard output or error
    } const cases[] = {
        {"a VBR track without a frame count",
         {{"a.mp3", Track("a")}, {"b.mp3", VbrTrack()}},
         {},
         1,
         "changes its bit rate (128 and 192 kbit/s) but carries no frame count"},
        {"two sampling rates",
         {{"a.mp3", Track("a")}, {"b.mp3", Track("b", "", at48k)}},
         {},
         1,
         "2 sampling rates (44100 Hz: 1 track, 48000 Hz: 1 track)"},
        {"no valid first frame",
         {{"a.mp3", Track("a")}, {"b.mp3", ToBytes("no audio here")}},
         {},
         1,
         "no valid MPEG audio header"},
        {"a PNG cover in the folder",
         {{"a.mp3", Track("a")}, {"cover.png", ToBytes("\x89PNG\r\n\x1A\n")}},
         {},
         1,
         "cover.png is a PNG"},
        {"a PNG cover given",
         {{"a.mp3", Track("a")}, {"x.png", ToBytes("\x89PNG\r\n\x1A\n")}},
         {"--cover", "x.png"},
         2,
         "is a PNG"},
        {"no MP3 file", {{"a.txt", ToBytes("x")}}, {}, 2, "holds no MP3 file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new folder, so a d.zip from an earlier case cannot satisfy or break the
        // checks of the next.
        ToolFolder f;
        f.MakeFolder("d");
        for (const auto& file : c.files) {
            f.Write("d/" + file.first, file.second);
        }
        std::vector<std::string> args = {"make", f.Path("d")};
        for (const std::string& a : c.args) {
            // The folder's path is known only at run time, so the table holds the bare name and
            // the full path is put in here.
            args.push_back(a == "x.png" ? f.Path("d/x.png") : a);
        }
        ToolRun r = Tool(args);
        EXPECT_EQ(r.exit, c.exit) << r.out << r.err;
        EXPECT_NE((r.out + r.err).find(c.said), std::string::npos) << r.out << r.err;
        if (c.exit == 1) {
            // Warned before the archive was written, and the archive plays.
            EXPECT_LT(r.out.find("warning: "), r.out.find("wrote "));
            // Reading files[1] is valid because each case with exit 1 lists two files; the
            // single-file case exits with 2. The archive made beside the PNG passes the check with
            // 0, while the three faults in tracks are reported again with 1. This run also proves
            // the archive exists, which the position test above would not if "wrote " were absent.
            EXPECT_EQ(Tool({"check", f.Path("d.zip")}).exit,
                      c.files[1].first == "cover.png" ? 0 : 1);
        } else {
            EXPECT_FALSE(f.Exists("d.zip"));
        }
    }
}

TEST(MakeTest, MoreThan255TracksAreRefused) {
    ToolFolder f;
    f.MakeFolder("d");
    Bytes track = Track("t");
    // 256 files are one more than the limit. Their names differ, so the count alone is the reason
    // for the refusal.
    for (int i = 0; i < 256; ++i) {
        f.Write("d/" + std::to_string(i) + ".mp3", track);
    }
    ToolRun r = Tool({"make", f.Path("d")});
    EXPECT_EQ(r.exit, 2);
    EXPECT_NE(r.err.find("at most 255 tracks"), std::string::npos) << r.err;
    EXPECT_FALSE(f.Exists("d.zip"));
}

TEST(FixTest, InflatesConvertsNamesAndPutsThePictureLast) {
    // The track numbers run against the archive order, so a plain fix, which keeps the order, and
    // --sort, which follows the tags, give different results.
    Bytes one = Track("One", "2"), two = Track("Two", "1");
    ZipMember picture{"art/cover.jpeg",           Deflate(ToBytes("\xFF\xD8\xFF pic")), 8, 0, {},
                      ToBytes("\xFF\xD8\xFF pic")};
    // Flag 0x0800 marks the name as UTF-8. The last value is the plain track, from which the
    // headers take their length and CRC.
    ZipMember first{"Album/01 \xE5\xA4\x9C.mp3", Deflate(one), 8, 0x0800, {}, one}; // 01 夜
    // A stored member whose header carries an extra field: a two-byte id, the length 1 and one
    // data byte. The walk must find no extra field after the fix.
    ZipMember second{"Album/02 two.mp3", two, 0, 0, {0x55, 0x54, 1, 0, 0}};
    ZipMember readme{"Album/readme.txt", ToBytes("notes"), 0, 0, {}};
    ZipMember folder{"Album/", {}, 0, 0, {}};
    // The picture stands before both tracks, so finding it last afterwards shows that fix moved
    // it.
    Bytes in = ZipWriter().Add(folder).Add(picture).Add(first).Add(readme).Add(second).Build();
    ToolFolder f;
    std::string path = f.Write("in.zip", in);
    EXPECT_EQ(Tool({"check", path}).exit, 1); // the first track is compressed

    ToolRun r = Tool({"fix", path});
    ASSERT_EQ(r.exit, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("dropped \"readme.txt\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("01 \xE5\xA4\x9C.mp3 (inflated, name converted from UTF-8, folder"),
              std::string::npos)
        << r.out;
    Seen seen = ReadBack(f.Read("in-album.zip"));
    // The folders are gone, 夜 has become 96 E9, and cover.jpeg is now cover.jpg, an ending the
    // cover export takes.
    EXPECT_EQ(seen.members, (Names{"01 \x96\xE9.mp3", "02 two.mp3", "cover.jpg"}));
    EXPECT_EQ(seen.titles, (Names{"One", "Two"}));
    EXPECT_TRUE(seen.clean);
    EXPECT_EQ(f.Read("in.zip"), in);

    ToolRun sorted = Tool({"fix", "--sort", path, "-o", f.Path("sorted.zip")});
    ASSERT_EQ(sorted.exit, 0) << sorted.err;
    EXPECT_EQ(ReadBack(f.Read("sorted.zip")).titles, (Names{"Two", "One"}));
}

TEST(FixTest, TakesTheNameOfAUnicodePathField) {
    // A writer's own name ("?.mp3") with the real one in UTF-8 beside it.
    const std::string stored = "?.mp3";
    // Little-endian id 0x7075, two length bytes still to be filled in, and version 1.
    Bytes field = {0x75, 0x70, 0, 0, 1};
    PutLE32(field, Crc32(ToBytes(stored)));
    Bytes utf8 = ToBytes("\xE5\xA4\x9C.mp3"); // 夜.mp3
    field.insert(field.end(), utf8.begin(), utf8.end());
    // The length leaves out the four bytes of id and length: 5 + 4 + 7 = 16 bytes in all give 12.
    // Only the low byte is set, which is enough below 256.
    field[2] = static_cast<unsigned char>(field.size() - 4);
    ToolFolder f;
    std::string path =
        f.Write("in.zip", ZipWriter().Add(ZipMember{stored, Track("t"), 0, 0, field}).Build());
    ToolRun r = Tool({"fix", path});
    ASSERT_EQ(r.exit, 0) << r.out << r.err;
    EXPECT_EQ(ReadBack(f.Read("in-album.zip")).members, (Names{"\x96\xE9.mp3"}));
}

TEST(FixTest, NamesLeftEqualByDroppedFoldersAreKeptApart) {
    ToolFolder f;
    std::string path = f.Write(
        "in.zip", ZipWriter().Add("CD1/01.mp3", Track("a")).Add("CD2/01.MP3", Track("b")).Build());
    ToolRun r = Tool({"fix", path});
    ASSERT_EQ(r.exit, 0) << r.out << r.err;
    // 01.mp3 and 01.MP3 count as the same name, so letter case is ignored in the comparison. The
    // number goes before the extension, which keeps its own case.
    EXPECT_NE(r.out.find("another track has its name; stored as \"01 (2).MP3\""), std::string::npos)
        << r.out;
    EXPECT_EQ(ReadBack(f.Read("in-album.zip")).members, (Names{"01.mp3", "01 (2).MP3"}));
}

TEST(FixTest, ADamagedMemberFailsTheRunAndWritesNothing) {
    Bytes track = Track("t");
    Bytes in = ZipWriter().Add("a.mp3", track).Build();
    // The offset comes from a second writer given the same member, so it fits the first archive.
    // The tag takes 22 bytes and the frame header 4, so byte 40 is filler: tag and audio header
    // stay valid and only the CRC can reveal the flipped bit.
    in[ZipWriter().Add("a.mp3", track).DataOffset(0) + 40] ^= 1;
    ToolFolder f;
    std::string path = f.Write("in.zip", in);
    ToolRun r = Tool({"fix", path});
    EXPECT_EQ(r.exit, 2);
    EXPECT_NE(r.err.find("\"a.mp3\" is damaged: CRC-32"), std::string::npos) << r.err;
    EXPECT_FALSE(f.Exists("in-album.zip"));

    // A deflated stream that claims more than the archive declares.
    Bytes big(100000, 'x');
    // The headers declare 10 bytes while the stream inflates to 100000, so the run must stop on
    // the length.
    ZipMember liar{"b.mp3", Deflate(big), 8, 0, {}, Bytes(10, 'x')};
    std::string lying = f.Write("liar.zip", ZipWriter().Add(liar).Build());
    ToolRun l = Tool({"fix", lying});
    EXPECT_EQ(l.exit, 2);
    EXPECT_NE(l.err.find("more bytes than the archive declares"), std::string::npos) << l.err;
}

TEST(FixTest, WritesOverItsInputOnlyWhenTold) {
    ToolFolder f;
    Bytes track = Track("t");
    ZipMember deflated{"a.mp3", Deflate(track), 8, 0, {}, track};
    std::string path = f.Write("in.zip", ZipWriter().Add(deflated).Build());
    // Naming the input as output counts as an existing file. The refusal must leave it intact,
    // since the next run reads it again.
    EXPECT_EQ(Tool({"fix", path, "-o", path}).exit, 73);
    EXPECT_EQ(Tool({"fix", path, "-o", path, "--force"}).exit, 0);
    // The title can be read only if the deflated track was taken in before its archive was
    // replaced.
    EXPECT_EQ(ReadBack(f.Read("in.zip")).titles, (Names{"t"}));
}

} // namespace
