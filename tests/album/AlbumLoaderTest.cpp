// The walk over the local headers of an album archive and the hand-over of
// its members to the track list.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "album/AlbumLoader.h"
#include "album/LocalHeaderWalk.h"

namespace {

// The audio plays at 128 kbit/s, which is 16 bytes a millisecond: the default 1600 bytes last 100
// ms and 3200 bytes last 200 ms. The durations expected below rest on this.
Bytes Mp3(const char* title, uint32_t audioBytes = 1600) {
    return Concat(
        {Id3v2Builder().Text("TIT2", 0, ToBytes(title)).Build(), MpegAudio({}, audioBytes)});
}

// Serves both as the result of a load and as the expectation in the case table, where the braces
// follow the order of these fields.
struct Loaded {
    int albumLoaded;
    std::vector<std::string> entries;
    int tracks;
};

// Loads into lists that end with this function, so the names are copied into strings and nothing
// in the result points back into the index.
Loaded Load(const Bytes& file) {
    MemoryByteSource source(file);
    CArchiveIndex index;
    CTrackList tracks;
    Loaded out;
    out.albumLoaded = LoadAlbum(source, index, tracks, CodePage932());
    for (ArchiveEntry* e = index.head; e; e = e->next) {
        out.entries.push_back(e->name);
    }
    out.tracks = tracks.GetCount();
    return out;
}

// Three kinds of member are told apart: a stored MP3 is indexed and becomes a track, a stored
// picture is only indexed, and a deflated member is in neither list. The extension counts in
// either case, as 02.MP3 shows.
TEST(AlbumLoaderTest, IndexesStoredMembersAndTracksTheMp3s) {
    ZipWriter zip;
    zip.Add("01.mp3", Mp3("One"))
        .Add("cover.jpg", ToBytes("\xFF\xD8 jpeg bytes"))
        .Add("notes.txt", ToBytes("deflated"), 8)
        .Add("02.MP3", Mp3("Two", 3200));
    Bytes file = zip.Build();
    MemoryByteSource source(file);
    CArchiveIndex index;
    CTrackList tracks;
    ASSERT_EQ(LoadAlbum(source, index, tracks, CodePage932()), 1);
    ASSERT_EQ(index.GetCount(), 3);
    EXPECT_STREQ(index.GetAt(1)->name, "cover.jpg");
    EXPECT_EQ(index.GetAt(0)->offset, zip.DataOffset(0));
    // The two numberings part here: the deflated notes.txt is member 2 of the archive but has no
    // index entry, so entry 2 is member 3.
    EXPECT_EQ(index.GetAt(2)->offset, zip.DataOffset(3));
    EXPECT_EQ(index.GetAt(2)->size, Mp3("Two", 3200).size());
    ASSERT_EQ(tracks.GetCount(), 2);
    EXPECT_STREQ(tracks.GetAt(0)->title, "One");
    // The track refers to the index's own entry, not to a copy, so the index has to outlive the
    // use of that pointer.
    EXPECT_EQ(tracks.GetAt(0)->entry, index.GetAt(0));
    EXPECT_EQ(tracks.GetAt(1)->duration, 200);
    EXPECT_EQ(tracks.totalTime, 300);
}

// A one-member archive followed by the first keep bytes of a member named name.
Bytes CutSecondMember(const std::string& name, size_t keep) {
    // The first archive has no central directory, so the second member's header begins exactly
    // where the walk looks for it. Of that member, 20 bytes end inside the 30-byte fixed header,
    // and 35 bytes leave 5 of the 14 bytes of its name.
    Bytes file = ZipWriter().Add("a.mp3", Mp3("x")).WithoutCentralDirectory().Build();
    Bytes next = ZipWriter().Add(name, Mp3("x")).Build();
    file.insert(file.end(), next.begin(), next.begin() + static_cast<long>(keep));
    return file;
}

TEST(AlbumLoaderTest, WalkCases) {
    // With the four bytes of ".mp3" these become 259 and 260 bytes, the last length accepted and
    // the first one refused.
    std::string name259(255, 'n'), name260(256, 'n');
    name259 += ".mp3";
    name260 += ".mp3";
    ZipWriter many;
    for (int i = 0; i < 300; ++i) {
        many.Add("t" + std::to_string(i) + ".mp3", Mp3("x", 16));
    }
    ZipWriter deflatedFirst;
    // The deflated members come first, so they use up 100 of the 256 headers and only 156 of the
    // 200 stored ones are reached.
    for (int i = 0; i < 100; ++i) {
        deflatedFirst.Add("d" + std::to_string(i) + ".mp3", Mp3("x", 16), 8);
    }
    for (int i = 0; i < 200; ++i) {
        deflatedFirst.Add("s" + std::to_string(i) + ".mp3", Mp3("x", 16));
    }
    ZipMember withExtra{"e.mp3", Mp3("x"), 0, 0, Bytes(33, 0xEE)};

    struct {
        const char* what;
        Bytes file;
        Loaded expected;
    } const cases[] = {
        {"300 members: only 256 headers examined", many.Build(), {1, {}, 256}},
        {"deflated members count towards the 256 headers", deflatedFirst.Build(), {1, {}, 156}},
        {"all members deflated",
         ZipWriter().Add("a.mp3", Mp3("x"), 8).Add("b.mp3", Mp3("x"), 8).Build(),
         {0, {}, 0}},
        {"no central directory: the walk ends at the end of the file",
         ZipWriter()
             .Add("a.mp3", Mp3("x"))
             .Add("b.mp3", Mp3("y"))
             .WithoutCentralDirectory()
             .Build(),
         {1, {"a.mp3", "b.mp3"}, 2}},
        {"a name of 259 bytes is accepted",
         ZipWriter().Add(name259, Mp3("x")).Build(),
         {1, {name259}, 1}},
        {"a name of 260 bytes ends the walk",
         ZipWriter().Add("a.mp3", Mp3("x")).Add(name260, Mp3("x")).Add("c.mp3", Mp3("x")).Build(),
         {1, {"a.mp3"}, 1}},
        {"a plain MP3 file is no archive", Mp3("x"), {0, {}, 0}},
        {"an empty file", {}, {0, {}, 0}},
        {"a stored picture alone is no album",
         ZipWriter().Add("cover.jpg", Bytes(50, 1)).Build(),
         {0, {}, 0}},
        {"the extra field is stepped over",
         ZipWriter().Add(withExtra).Add("b.mp3", Mp3("x")).Build(),
         {1, {"e.mp3", "b.mp3"}, 2}},
        {"a truncated header ends the walk", CutSecondMember("b.mp3", 20), {1, {"a.mp3"}, 1}},
        {"a name cut by the end of the file ends the walk",
         CutSecondMember("bbbbbbbbbb.mp3", 35),
         {1, {"a.mp3"}, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Loaded got = Load(c.file);
        EXPECT_EQ(got.albumLoaded, c.expected.albumLoaded);
        EXPECT_EQ(got.tracks, c.expected.tracks);
        // An empty expected list means "not compared" for an album that loads, which spares the
        // long cases their 256 names. For a file that is no album it is compared, so the index
        // must really be empty, even after a stored picture was met.
        if (!c.expected.entries.empty() || got.albumLoaded == 0) {
            EXPECT_EQ(got.entries, c.expected.entries);
        }
    }
}

TEST(AlbumLoaderTest, DataOffsetIsHeaderPlus30PlusNamePlusExtraField) {
    ZipWriter zip;
    // The extra fields and name lengths differ from member to member, so a mistake in either shows
    // in a different offset. The second name is 8 bytes long, and its second byte, 0x5C, is the
    // trail byte of a double-byte character although it equals a backslash.
    zip.Add(ZipMember{"first.mp3", Mp3("A"), 0, 0, Bytes(33, 0xEE)})
        .Add(ZipMember{"\x95\x5C\\2.mp3", Mp3("B"), 0, 0, Bytes(4, 0)})
        .Add("3.mp3", Mp3("C"));
    Bytes file = zip.Build();
    MemoryByteSource source(file);
    CArchiveIndex index;
    CTrackList tracks;
    ASSERT_EQ(LoadAlbum(source, index, tracks, CodePage932()), 1);
    ASSERT_EQ(index.GetCount(), 3);
    // One size serves for all three members because their titles are one letter each: a 22-byte
    // tag and 1600 bytes of audio, 1622 together.
    const uint32_t memberSize = static_cast<uint32_t>(Mp3("A").size());
    // Each header sits where the previous member's data ended.
    const uint32_t first = 0 + 30 + 9 + 33;
    // In numbers: the first data begin at 72, the second at 72 + 1622 + 42 = 1736 and the third at
    // 1736 + 1622 + 35 = 3393.
    const uint32_t second = first + memberSize + 30 + 8 + 4;
    const uint32_t third = second + memberSize + 30 + 5;
    const uint32_t expected[] = {first, second, third};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(index.GetAt(i)->offset, expected[i]);
        // Holds the fixture to the same hand-made sums, since other tests take their expected
        // offsets from DataOffset alone.
        EXPECT_EQ(index.GetAt(i)->offset, zip.DataOffset(static_cast<size_t>(i)));
        EXPECT_EQ(index.GetAt(i)->size, memberSize);
    }
    EXPECT_STREQ(tracks.GetAt(1)->title, "B");
}

TEST(AlbumLoaderTest, MemberRunningPastTheEndStaysATrackWithoutTime) {
    Bytes file = ZipWriter()
                     .Add("a.mp3", Mp3("A"))
                     .Add("b.mp3", Mp3("B", 16000))
                     .WithoutCentralDirectory()
                     .Build();
    // Takes away half of the second track's 16000 audio bytes; with no central directory behind
    // them, nothing else is lost.
    file.resize(file.size() - 8000);
    MemoryByteSource source(file);
    CArchiveIndex index;
    CTrackList tracks;
    ASSERT_EQ(LoadAlbum(source, index, tracks, CodePage932()), 1);
    ASSERT_EQ(tracks.GetCount(), 2);
    EXPECT_EQ(tracks.GetAt(0)->duration, 100);
    EXPECT_EQ(tracks.GetAt(1)->duration, 0);
    EXPECT_EQ(tracks.GetAt(1)->bitrate, 128);
    // The bit rate is still known, but the title is the member's name and not the "B" of its tag,
    // and the track adds nothing to the total time.
    EXPECT_STREQ(tracks.GetAt(1)->title, "b.mp3");
    EXPECT_EQ(tracks.totalTime, 100);
}

TEST(AlbumLoaderTest, SizeCarryingThePositionPast4GiBEndsTheWalk) {
    // 32-bit arithmetic would wrap the next header's position back to 0 and
    // list the first member again and again.
    Bytes file = ZipWriter().Add("a.mp3", Mp3("A")).Add("b.mp3", Mp3("B")).Build();
    // The first member's data begin at 30 + 5 = 35, so a size of 2^32 - 35 puts the next header at
    // exactly 2^32, which is 0 in 32 bits.
    uint32_t wrapToZero = 0u - static_cast<uint32_t>(30 + 5);
    for (int i = 0; i < 4; ++i) {
        // Bytes 18 to 21 of a local header hold the compressed size, lowest byte first.
        file[18 + i] = static_cast<unsigned char>(wrapToZero >> (8 * i));
    }
    MemoryByteSource source(file);
    LocalHeaderWalk walk(source);
    LocalHeader header;
    // The oversized member is still handed out, marked as running past the end; the walk stops
    // only when asked for the one after it.
    ASSERT_TRUE(walk.Next(header));
    EXPECT_TRUE(header.dataPastEnd);
    EXPECT_FALSE(walk.Next(header));
    EXPECT_EQ(walk.End(), WalkEnd::PositionLimit);

    Loaded got = Load(file);
    EXPECT_EQ(got.entries, std::vector<std::string>{"a.mp3"});
    EXPECT_EQ(got.tracks, 1);
}

TEST(AlbumLoaderTest, Utf8NamesAreKeptInTheCodePage) {
    // ぁ (E3 81 81) read as code page 932 swallows the dot: without the
    // conversion the member would be no track while its audio still plays.
    // 7z and Python's zipfile flag their names; Info-ZIP does not.
    Bytes untagged = MpegAudio({}, 1600);
    Bytes extra{0x55, 0x54, 0x05, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00}; // a timestamp field
    Bytes file = ZipWriter()
                     .Add("\xE3\x81\x81.mp3", untagged)
                     .Add(ZipMember{"Disc/\xE5\xA4\x9C.mp3", untagged, 0, 0x0800, extra})
                     .Add("\xE5\xA4\x9C.JPG", {1, 2, 3})
                     .Build();
    MemoryByteSource source(file);
    CArchiveIndex index;
    CTrackList tracks;
    ASSERT_EQ(LoadAlbum(source, index, tracks, CodePage932()), 1);
    ASSERT_EQ(index.GetCount(), 3);
    EXPECT_STREQ(index.GetAt(0)->name, "\x82\x9F.mp3");
    EXPECT_STREQ(index.GetAt(1)->name, "Disc/\x96\xE9.mp3");
    // The offset has to count the name as the file stores it: 12 bytes in UTF-8, where the
    // converted name has 11. Using the converted length would place the data one byte too early.
    EXPECT_EQ(index.GetAt(1)->offset,
              ZipWriter()
                  .Add("\xE3\x81\x81.mp3", untagged)
                  .Add(ZipMember{"Disc/\xE5\xA4\x9C.mp3", untagged, 0, 0x0800, extra})
                  .DataOffset(1));
    // The member is stored as .JPG and looked up as .jpg, so the search ignores case.
    EXPECT_EQ(index.FindByName("\x96\xE9.jpg", CodePage932()), 2);
    ASSERT_EQ(tracks.GetCount(), 2);
    EXPECT_STREQ(tracks.GetAt(0)->title, "\x82\x9F.mp3");
    // The folder "Disc/" stays in the index entry's name but is dropped from the title.
    EXPECT_STREQ(tracks.GetAt(1)->title, "\x96\xE9.mp3");
    // Index 2 is one past the last track, so this is the length of both together, 100 + 100.
    EXPECT_EQ(tracks.GetStartTime(2, 0), 200);
}

TEST(AlbumLoaderTest, DataDescriptorEndsTheWalkAtThatMember) {
    // Writers that stream set flag bit 3 and leave the sizes in the local
    // header 0: the walk finds the member's own data where it expects the
    // next header.
    Bytes first = ZipWriter().Add("a.mp3", Mp3("A")).WithoutCentralDirectory().Build();
    Bytes second = ZipWriter().Add(ZipMember{"b.mp3", Mp3("B"), 0, 0x08, {}}).Build();
    // The writer filled in the real size, so it is cleared by hand. The next header is then looked
    // for 35 bytes into this part, where the tag of b.mp3 begins. The member itself has already
    // been listed, so it stays a track.
    second[18] = second[19] = second[20] = second[21] = 0; // compressed size 0
    Bytes file = Concat({first, second});
    Loaded got = Load(file);
    EXPECT_EQ(got.albumLoaded, 1);
    EXPECT_EQ(got.entries, (std::vector<std::string>{"a.mp3", "b.mp3"}));
    EXPECT_EQ(got.tracks, 2);
}

TEST(AlbumLoaderTest, ClearsBothListsFirstAndLeavesTheFollowerFields) {
    Bytes file = ZipWriter().Add("a.mp3", Mp3("A")).Build();
    MemoryByteSource source(file);
    CArchiveIndex index;
    CTrackList tracks;
    // Set before loading to show that neither load touches it, although both rebuild the list.
    tracks.curIndex = 3;
    ASSERT_EQ(LoadAlbum(source, index, tracks, CodePage932()), 1);
    ASSERT_EQ(LoadAlbum(source, index, tracks, CodePage932()), 1);
    EXPECT_EQ(index.GetCount(), 1);
    EXPECT_EQ(tracks.GetCount(), 1);
    EXPECT_EQ(tracks.curIndex, 3);
    MemoryByteSource notZip(Mp3("x"));
    // A file that is no archive empties the lists as well, so nothing of the album loaded before
    // remains.
    EXPECT_EQ(LoadAlbum(notZip, index, tracks, CodePage932()), 0);
    EXPECT_EQ(index.head, nullptr);
    EXPECT_EQ(tracks.head, nullptr);
}

TEST(AlbumLoaderTest, LocalHeaderWalkTellsWhyItEnded) {
    struct {
        const char* what;
        Bytes file;
        WalkEnd end;
        int count;
    } const cases[] = {
        {"central directory", ZipWriter().Add("a", {}).Build(), WalkEnd::OtherRecord, 1},
        {"end of file", ZipWriter().Add("a", {}).WithoutCentralDirectory().Build(),
         WalkEnd::EndOfFile, 1},
        {"long name", ZipWriter().Add(std::string(260, 'x'), {}).Build(), WalkEnd::NameTooLong, 0},
        {"no zip", ToBytes("not a zip file, just text of some length"), WalkEnd::OtherRecord, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryByteSource source(c.file);
        LocalHeaderWalk walk(source);
        LocalHeader header;
        // The reason is read only after Next has returned false. The name of 260 bytes ends the
        // walk before its member is counted, hence a count of 0 there.
        while (walk.Next(header)) {
        }
        EXPECT_EQ(walk.End(), c.end);
        EXPECT_EQ(walk.Count(), c.count);
    }
}

} // namespace
