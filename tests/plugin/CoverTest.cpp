// The cover export of an album without a picture member: the picture frame
// of a track's tag is copied out and shown in the host's mini browser.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "PluginInHost.h"

namespace {

// A file that can't be opened gives an empty string, not a failure, so comparing with "earlier"
// also fails if the file has vanished. Binary mode keeps line ends and control bytes as they are
// on disk.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Built from the whole range, so zero bytes inside a picture survive and the result can be
// compared with what ReadAll returns.
std::string AsText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A 4 x 2 24-bit bitmap file the browser can decode.
Bytes BitmapFile() {
    Bytes out = ToBytes("BM");
    // A row is 4 pixels of 3 bytes, 12 bytes, already the multiple of four that bitmap rows need,
    // so no padding is written. Two rows make 24 bytes of pixels and a file of 78.
    const uint32_t pixels = 4 * 3 * 2, size = 14 + 40 + pixels;
    PutLE32(out, size);
    PutLE32(out, 0);
    // The pixels start right behind the two headers, at byte 54.
    PutLE32(out, 14 + 40);
    PutLE32(out, 40);
    PutLE32(out, 4);
    PutLE32(out, 2);
    PutLE16(out, 1);
    PutLE16(out, 24);
    PutLE32(out, 0);
    PutLE32(out, pixels);
    PutLE32(out, 2835);
    PutLE32(out, 2835);
    PutLE32(out, 0);
    PutLE32(out, 0);
    for (uint32_t i = 0; i < pixels; ++i) {
        // The cast wraps values above 255: the last byte, 23 * 20 = 460, becomes 204.
        out.push_back(static_cast<unsigned char>(i * 20));
    }
    return out;
}

const MpegSpec kMpeg{3, 1, 9, 1, false};

// A track of 1 s whose ID3v2.3 tag holds these APIC bodies.
Bytes Track(const std::vector<Bytes>& apics) {
    // With an empty list the tag still holds its title, which gives a tagged track without any
    // picture.
    Id3v2Builder tag(3);
    tag.Text("TIT2", 0, ToBytes("song"));
    for (const Bytes& body : apics) {
        tag.Frame("APIC", body);
    }
    return Concat({tag.Build(), MpegAudio(kMpeg, 16000)});
}

} // namespace

// Each test builds an archive, hands it to StartWithAlbum and then checks three traces of the
// export: the file in dir_, the messages logged since from_, and what the host's browser was
// given.
class CoverTest : public PluginInHost {
protected:
    // Starts with ShowPicture on and the album current; one tick loads it.
    void StartWithAlbum(const ZipWriter& zip) {
        // Written before the plug-in starts, so a test can tell an export that replaced the file
        // from one that never happened.
        WriteFile("gen_MvlList.jpg", ToBytes("earlier"));
        standin::HostOptions options;
        options.playlist = {WriteFile("album.zip", zip.Build())};
        Start(options, "ShowPicture=1\r\n");
        // Taken after Start, so TraceFrom(from_) leaves out whatever starting logged.
        from_ = host().Log().size();
        Tick();
        // A second export on this tick would add another pair of messages and break the exact
        // trace comparisons.
        Tick(); // once per album
    }
    size_t from_ = 0;
};

TEST_F(CoverTest, TheFrontCoverOfATrackIsExportedWhenNoMemberIsAPicture) {
    const Bytes front = JpegBytes(5000, 0x5A);
    ZipWriter zip;
    // The front cover (type 3) has to win over the type 4 picture ahead of it in the same tag, and
    // 02.mp3 over the later 03.mp3. Its description is UTF-16 with a two-byte terminator, which
    // must be skipped correctly for the exported bytes to match. The differing sizes show which
    // picture was taken.
    zip.Add("01.mp3", Track({}))
        .Add("02.mp3", Track({ApicBody(0, "image/jpeg", 4, {0}, JpegBytes(300, 1)),
                              ApicBody(1, "image/jpeg", 3, {0xFF, 0xFE, 'F', 0, 0, 0}, front)}))
        .Add("03.mp3", Track({ApicBody(0, "image/jpeg", 3, {0}, JpegBytes(200, 2))}))
        .Add("notes.txt", ToBytes("no picture"));
    StartWithAlbum(zip);
    const std::string path = dir_ + "gen_MvlList.jpg";
    EXPECT_EQ(ReadAll(path), AsText(front));
    EXPECT_EQ(TraceFrom(from_), (Trace{"msg 241 0", "msg 241 " + path}));
    EXPECT_EQ(host().BrowserFile(), path);
}

TEST_F(CoverTest, AnEmbeddedBitmapIsExportedUnderItsOwnExtensionAndShown) {
    const Bytes bitmap = BitmapFile();
    ZipWriter zip;
    // The only picture has type 0, so one that isn't marked as a front cover is still exported.
    zip.Add("01.mp3", Track({ApicBody(0, "image/bmp", 0, {0}, bitmap)}));
    StartWithAlbum(zip);
    const std::string path = dir_ + "gen_MvlList.bmp";
    EXPECT_EQ(ReadAll(path), AsText(bitmap));
    EXPECT_EQ(TraceFrom(from_), (Trace{"msg 241 0", "msg 241 " + path}));
    EXPECT_TRUE(host().BrowserShowsPicture());
    // Exporting a .bmp leaves the existing .jpg untouched.
    EXPECT_EQ(ReadAll(dir_ + "gen_MvlList.jpg"), "earlier");
}

TEST_F(CoverTest, NothingIsExportedWithoutAJpegOrBitmap) {
    struct Case {
        const char* what;
        Bytes track;
    } const cases[] = {
        {"only PNG pictures", Track({ApicBody(0, "image/png", 3, {0}, PngBytes(500))})},
        {"a picture frame whose size runs past the tag",
         Concat({Id3v2Builder(3)
                     .FrameWithSizeField("APIC", 20000,
                                         ApicBody(0, "image/jpeg", 3, {0}, JpegBytes(400)))
                     .Build(),
                 MpegAudio(kMpeg, 16000)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewHost();
        ZipWriter zip;
        zip.Add("01.mp3", c.track);
        StartWithAlbum(zip);
        // The album did load, so the empty trace below means that no picture was found, not that
        // nothing was read.
        EXPECT_EQ(Code(1), 1);
        EXPECT_TRUE(TraceFrom(from_).empty());
        EXPECT_EQ(ReadAll(dir_ + "gen_MvlList.jpg"), "earlier");
    }
}

TEST_F(CoverTest, APictureMemberWinsOverEmbeddedPictures) {
    ZipWriter zip;
    // The member comes after the track, so its place in the archive doesn't matter. Its bytes land
    // in gen_MvlList.jpg despite its .bmp name, unlike an embedded bitmap.
    zip.Add("01.mp3", Track({ApicBody(0, "image/jpeg", 3, {0}, JpegBytes(300))}))
        .Add("cover.bmp", ToBytes("BM member"));
    StartWithAlbum(zip);
    const std::string path = dir_ + "gen_MvlList.jpg";
    EXPECT_EQ(ReadAll(path), "BM member");
    EXPECT_EQ(TraceFrom(from_), (Trace{"msg 241 0", "msg 241 " + path}));
}

// Albums tagged by eyeD3 (tests/album/e2e/make_albums.py): the exported file
// holds exactly the picture that went into the tag. The material's folder
// comes in MVL_COVER_MATERIAL; without it (a run outside CTest) the test is
// skipped.
TEST_F(CoverTest, AlbumsTaggedByEyeD3ExportThePictureOfTheirTags) {
    const char* material = std::getenv("MVL_COVER_MATERIAL");
    if (!material || !*material) {
        GTEST_SKIP() << "MVL_COVER_MATERIAL names no material folder";
    }
    const std::string root = std::string(material) + "\\";
    struct Case {
        const char* album;
        const char* picture; // in the material's pictures folder; null: nothing exported
        // Where picture is null, this names the file that must still read "earlier".
        const char* extension;
    } const cases[] = {
        {"front-in-2.zip", "cover.jpg", ".jpg"},  {"several.zip", "cover.jpg", ".jpg"},
        {"no-front.zip", "back.jpg", ".jpg"},     {"bitmap.zip", "cover.bmp", ".bmp"},
        {"member-wins.zip", "cover.jpg", ".jpg"}, {"png-only.zip", nullptr, ".jpg"},
        {"past-tag.zip", nullptr, ".jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.album);
        NewHost();
        const std::string exported = dir_ + "gen_MvlList" + c.extension;
        // A .bmp already there could make the bitmap case pass without an export. The result is
        // ignored because the file is usually absent.
        DeleteFileA((dir_ + "gen_MvlList.bmp").c_str());
        WriteFile("gen_MvlList.jpg", ToBytes("earlier"));
        standin::HostOptions options;
        options.playlist = {root + c.album};
        Start(options, "ShowPicture=1\r\n");
        const size_t from = host().Log().size();
        Tick();
        EXPECT_EQ(Code(1), 1);
        if (c.picture) {
            const std::string picture = ReadAll(root + "pictures\\" + c.picture);
            // ReadAll returns an empty string for a missing file, so without this check missing
            // material and a missing export would compare equal.
            ASSERT_FALSE(picture.empty());
            EXPECT_EQ(ReadAll(exported), picture);
            EXPECT_EQ(TraceFrom(from), (Trace{"msg 241 0", "msg 241 " + exported}));
        } else {
            EXPECT_EQ(ReadAll(exported), "earlier");
            EXPECT_TRUE(TraceFrom(from).empty());
        }
    }
}
