// The member the cover export takes.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "album/AlbumLoader.h"
#include "album/PictureChoice.h"

namespace {

TEST(PictureChoiceTest, TakesTheFirstJpgOrBmpByItsLastDot) {
    struct {
        const char* what;
        std::vector<const char*> names;
        // A position in names, counted from 0 and including members that are not pictures: in
        // {"a.mp3", "cover.bmp"} the bitmap is 1.
        int chosen; // -1: none
    } const cases[] = {
        {"two pictures: the earlier one", {"a.mp3", "front.JPG", "back.jpg"}, 1},
        {"letter case ignored", {"Cover.jPg"}, 0},
        {"a bitmap", {"a.mp3", "cover.bmp"}, 1},
        {"jpeg and png are not taken", {"cover.jpeg", "cover.png"}, -1},
        {"the last dot counts", {"cover.jpg.txt", "x.txt.bmp"}, 1},
        {"no dot", {"JPG", "cover"}, -1},
        {"a dot inside a double-byte character is none", {"\x81\x2EJPG"}, -1},
        {"a name whose double-byte character ends in 0x2E before the real dot",
         {"\x81\x2E.jpg"},
         0},
        {"an empty index", {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CArchiveIndex index;
        for (const char* n : c.names) {
            // Offset and size are left at 0 because the choice here rests on the name alone.
            index.Add(n, 0, 0);
        }
        const ArchiveEntry* chosen = FindPictureMember(index, CodePage932());
        // Compares pointers, so the result must be the index's own entry and not merely one with
        // an equal name.
        EXPECT_EQ(chosen, c.chosen < 0 ? nullptr : index.GetAt(c.chosen));
    }
}

const MpegSpec kMpeg{3, 1, 9, 0, false};

// A track whose tag holds these APIC bodies (none: an untagged track).
Bytes Track(const std::vector<Bytes>& apics) {
    // Without pictures the track gets no tag at all, so the search must also cope with audio that
    // starts at the member's first byte.
    if (apics.empty()) {
        return MpegAudio(kMpeg, 1600);
    }
    Id3v2Builder tag(3);
    tag.Text("TIT2", 0, ToBytes("t"));
    // The frames keep the order of the list, which decides between several pictures in one track.
    for (const Bytes& body : apics) {
        tag.Frame("APIC", body);
    }
    return Concat({tag.Build(), MpegAudio(kMpeg, 1600)});
}

Bytes Apic(unsigned char type, const Bytes& picture) {
    // The description is empty and consists of its terminator alone. The MIME type is always JPEG;
    // the PNG case builds its body itself.
    return ApicBody(0, "image/jpeg", type, {0}, picture);
}

TEST(PictureChoiceTest, WithoutAPictureMemberTakesTheFirstFrontCoverElseTheFirstPicture) {
    // Each picture has its own length and fill byte, so taking the wrong one cannot compare equal
    // by chance.
    const Bytes front2 = JpegBytes(90, 2), other1 = JpegBytes(80, 1), front3 = JpegBytes(70, 3);
    struct Case {
        const char* what;
        std::vector<ZipMember> members;
        // Counted from 0 over the tracks the loader lists, not over the members. In the last case
        // 2.mp3 is compressed and not listed, so 3.mp3 is track 1.
        int track;      // -1: none or the member
        Bytes expected; // the bytes chosen; empty: no picture
    };
    // Picture type 3 is the front cover. The order tested is a picture member, then the first
    // front cover in any track, then the first other picture. The compressed case holds a plainly
    // readable tag under method 8, so it is the method that rules it out.
    const Case cases[] = {
        {"front cover in track 2 only",
         {{"1.mp3", Track({})}, {"2.mp3", Track({Apic(3, front2)})}, {"3.mp3", Track({})}},
         1,
         front2},
        {"a front cover in a later track wins over an earlier other picture",
         {{"1.mp3", Track({Apic(0, other1)})},
          {"2.mp3", Track({Apic(4, JpegBytes(50)), Apic(3, front2)})}},
         1,
         front2},
        {"no front cover: the first picture of the first track with one",
         {{"1.mp3", Track({})},
          {"2.mp3", Track({Apic(0, other1)})},
          {"3.mp3", Track({Apic(4, front3)})}},
         1,
         other1},
        {"only PNG pictures: none",
         {{"1.mp3", Track({ApicBody(0, "image/png", 3, {0}, PngBytes(60))})}},
         -1,
         {}},
        {"a picture member wins over embedded ones",
         {{"1.mp3", Track({Apic(3, front2)})}, {"cover.jpg", ToBytes("member picture")}},
         -1,
         ToBytes("member picture")},
        {"a compressed track's tag is not looked at",
         {{"1.mp3", Track({}), 0},
          {"2.mp3", Track({Apic(3, front3)}), 8},
          {"3.mp3", Track({Apic(3, front2)})}},
         1,
         front2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZipWriter zip;
        for (const ZipMember& m : c.members) {
            zip.Add(m);
        }
        const Bytes file = zip.Build();
        MemoryByteSource source(file);
        CArchiveIndex index;
        CTrackList tracks;
        LoadAlbum(source, index, tracks, CodePage932());
        PictureChoice choice = ChoosePicture(index, tracks, CodePage932());
        EXPECT_EQ(choice.track, c.track);
        Bytes chosen;
        if (choice.where.Found()) {
            // The offset counts from the start of the archive, for a member and for an embedded
            // picture alike, so one cut serves both.
            chosen.assign(file.begin() + choice.where.offset,
                          file.begin() + choice.where.offset + choice.where.size);
        }
        EXPECT_EQ(chosen, c.expected);
        // A member is set exactly when a picture was found outside the tracks. For the PNG case
        // both track and picture are absent, so it must be null.
        EXPECT_EQ(choice.member != nullptr, c.track < 0 && !c.expected.empty());
    }
}

} // namespace
