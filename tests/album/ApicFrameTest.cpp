// Embedded pictures: where the tag walk finds a track's first picture frame
// and its front cover, for the encodings and formats taggers write and for
// frames that must not be taken.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "album/TrackInfo.h"

namespace {

// The third field is the bit rate index and the fourth the sampling rate index.
const MpegSpec kMpeg{3, 1, 9, 0, false};
// The pictures differ in length and content, so taking the wrong one cannot pass as the right one.
const Bytes kFront = JpegBytes(300, 0x44);
const Bytes kBack = JpegBytes(200, 0x55);
const Bytes kBitmap = BmpBytes(150);
const Bytes kPng = PngBytes(120);

// Holds the bytes found rather than their positions, so a location wrong by a single byte shows up
// as a different picture.
struct Found {
    Bytes first; // the bytes at the location found; empty: none found
    Bytes front;
    PictureFormat firstFormat;
};

// The offset counts from the start of the file, not of the member. A location that was not found
// yields no bytes, which the cases write as {}.
Bytes BytesAt(const Bytes& file, const PictureLocation& where) {
    if (!where.Found()) {
        return {};
    }
    return Bytes(file.begin() + where.offset, file.begin() + where.offset + where.size);
}

// Analyses member between unrelated bytes, so that offsets into the file matter.
Found Walk(const Bytes& member, uint32_t memberSize = 0) {
    // The member begins at byte 7, so an offset that left out the member's own position would
    // point 7 bytes too early.
    const Bytes file = Concat({Bytes(7, 'x'), member, Bytes(5, 'y')});
    MemoryByteSource source(file);
    TrackInfo info;
    // A memberSize of 0 stands for the whole member. A smaller one ends the member early while the
    // bytes behind it can still be read from the source.
    info.Analyse(source, 7, memberSize ? memberSize : static_cast<uint32_t>(member.size()),
                 CodePage932());
    return {BytesAt(file, info.firstPicture), BytesAt(file, info.frontCover),
            info.firstPicture.format};
}

Bytes Member(const Id3v2Builder& tag) {
    return Concat({tag.Build(), MpegAudio(kMpeg, 1600)});
}

// Takes the length explicitly because the descriptions contain zero bytes, at which a plain C
// string would end.
Bytes Text(const char* bytes, size_t n) {
    return Bytes(bytes, bytes + n);
}

// Two searches share one walk: the first JPEG or bitmap of whatever type, and the first one of
// type 3, the front cover. In the case with several pictures they part: the type 4 JPEG is the
// first picture, and the bitmap is the front cover because it precedes the other type 3 frame.
TEST(ApicFrameTest, FindsTheFirstPictureAndTheFrontCover) {
    struct Case {
        const char* what;
        Bytes member;
        Bytes first;
        Bytes front;
        PictureFormat format;
    };
    // The picture's own bytes go before the MIME type: a JPEG is known without one, and PNG bytes
    // are refused under a JPEG type. Only bytes of no known format fall back on the MIME type, in
    // either case. For the last two cases, the fields before the description take 1 + 11 + 1 = 13
    // bytes: with 2032 letters and the terminator they end at 2046, inside the 2048 bytes, while
    // 2100 letters run beyond them.
    const Case cases[] = {
        {"v2.3 JPEG front cover, Latin description",
         Member(Id3v2Builder(3)
                    .Text("TIT2", 0, ToBytes("Song"))
                    .Frame("APIC", ApicBody(0, "image/jpeg", 3, Text("Cover\0", 6), kFront))),
         kFront, kFront, PictureFormat::Jpeg},
        {"v2.4 UTF-16 description whose second character has a zero first byte",
         // 'A' then U+4200: 41 00 00 42, then the terminator 00 00 on a two-byte boundary.
         Member(Id3v2Builder(4).Frame(
             "APIC", ApicBody(1, "image/jpeg", 3, Text("A\0\0\x42\0\0", 6), kFront))),
         kFront, kFront, PictureFormat::Jpeg},
        {"UTF-16BE description (encoding 2) beginning with a zero byte",
         Member(Id3v2Builder(4).Frame("APIC",
                                      ApicBody(2, "image/jpeg", 3, Text("\0A\0\0", 4), kFront))),
         kFront, kFront, PictureFormat::Jpeg},
        {"UTF-8 description (encoding 3), empty MIME type, JPEG by its bytes",
         Member(
             Id3v2Builder(4).Frame("APIC", ApicBody(3, "", 3, Text("Caf\xC3\xA9\0", 6), kFront))),
         kFront, kFront, PictureFormat::Jpeg},
        {"a bitmap, not a front cover",
         Member(Id3v2Builder(3).Frame("APIC", ApicBody(0, "image/bmp", 0, Text("\0", 1), kBitmap))),
         kBitmap,
         {},
         PictureFormat::Bmp},
        {"JPEG by its MIME type alone",
         Member(Id3v2Builder(3).Frame("APIC",
                                      ApicBody(0, "IMAGE/JPEG", 3, Text("\0", 1), Bytes(64, 7)))),
         Bytes(64, 7), Bytes(64, 7), PictureFormat::Jpeg},
        {"several pictures: the first, and the later front cover",
         Member(Id3v2Builder(3)
                    .Frame("APIC", ApicBody(0, "image/jpeg", 4, Text("back\0", 5), kBack))
                    .Frame("APIC", ApicBody(0, "image/bmp", 3, Text("\0", 1), kBitmap))
                    .Frame("APIC", ApicBody(0, "image/jpeg", 3, Text("\0", 1), kFront))),
         kBack, kBitmap, PictureFormat::Jpeg},
        {"a PNG front cover is passed over",
         Member(Id3v2Builder(4)
                    .Frame("APIC", ApicBody(0, "image/png", 3, Text("\0", 1), kPng))
                    .Frame("APIC", ApicBody(0, "image/jpeg", 4, Text("\0", 1), kBack))),
         kBack,
         {},
         PictureFormat::Jpeg},
        {"PNG bytes under a JPEG MIME type are not taken",
         Member(Id3v2Builder(4).Frame("APIC", ApicBody(0, "image/jpeg", 3, Text("\0", 1), kPng))),
         {},
         {},
         PictureFormat::None},
        {"unknown text encoding 4",
         Member(Id3v2Builder(4).Frame("APIC", ApicBody(4, "image/jpeg", 3, Text("\0", 1), kFront))),
         {},
         {},
         PictureFormat::None},
        {"a UTF-16 description with no terminator",
         Member(Id3v2Builder(4).Frame("APIC", ApicBody(1, "image/jpeg", 3, Text("A\0B\0", 4), {}))),
         {},
         {},
         PictureFormat::None},
        {"nothing behind the description",
         Member(Id3v2Builder(4).Frame("APIC", ApicBody(0, "image/jpeg", 3, Text("\0", 1), {}))),
         {},
         {},
         PictureFormat::None},
        {"a frame whose size runs past the tag",
         Member(Id3v2Builder(3)
                    .Text("TIT2", 0, ToBytes("Song"))
                    .FrameWithSizeField("APIC", 100000,
                                        ApicBody(0, "image/jpeg", 3, Text("\0", 1), kFront))),
         {},
         {},
         PictureFormat::None},
        {"a compressed v2.4 frame",
         Member(Id3v2Builder(4).FrameWithFlags(
             "APIC", 0x08, ApicBody(0, "image/jpeg", 3, Text("\0", 1), kFront))),
         {},
         {},
         PictureFormat::None},
        {"an encrypted v2.3 frame",
         Member(Id3v2Builder(3).FrameWithFlags(
             "APIC", 0x40, ApicBody(0, "image/jpeg", 3, Text("\0", 1), kFront))),
         {},
         {},
         PictureFormat::None},
        {"an unsynchronised tag",
         Member(Id3v2Builder(3).Unsynchronised().Frame(
             "APIC", ApicBody(0, "image/jpeg", 3, Text("\0", 1), kFront))),
         {},
         {},
         PictureFormat::None},
        {"a description that does not end within the frame's first 2048 bytes",
         Member(Id3v2Builder(3).Frame(
             "APIC", ApicBody(0, "image/jpeg", 3, Concat({Bytes(2100, 'd'), {0}}), kFront))),
         {},
         {},
         PictureFormat::None},
        {"fields ending just short of 2048 bytes: the first bytes are read behind them",
         Member(Id3v2Builder(3).Frame(
             "APIC", ApicBody(0, "image/jpeg", 3, Concat({Bytes(2032, 'd'), {0}}), kFront))),
         kFront, kFront, PictureFormat::Jpeg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Found found = Walk(c.member);
        EXPECT_EQ(found.first, c.first);
        EXPECT_EQ(found.front, c.front);
        // Only the first picture's format is compared; it must be None where no picture was taken.
        EXPECT_EQ(found.firstFormat, c.format);
    }
}

TEST(ApicFrameTest, APictureCutOffByTheEndOfTheMemberIsNotTaken) {
    // The tag claims the whole frame, but the member ends inside the picture.
    const Bytes tag =
        Id3v2Builder(3).Frame("APIC", ApicBody(0, "image/jpeg", 3, Text("\0", 1), kFront)).Build();
    // The tag ends with the picture, so a member 100 bytes shorter than the tag stops inside it.
    // The missing bytes are still in the file, so a read would succeed: it is the member's size
    // that has to rule the picture out.
    Found found =
        Walk(Concat({tag, MpegAudio(kMpeg, 1600)}), static_cast<uint32_t>(tag.size() - 100));
    EXPECT_TRUE(found.first.empty());
    EXPECT_TRUE(found.front.empty());
}

// Counts the bytes read from each region of the source.
class CountingSource : public IByteSource {
public:
    explicit CountingSource(const Bytes& bytes) : inner_(bytes) {}
    // Passes the read on first and counts the bytes that were delivered, not those asked for, so a
    // read cut short by the end of the source is not overstated.
    uint32_t ReadAt(uint32_t pos, void* buf, uint32_t len) override {
        uint32_t n = inner_.ReadAt(pos, buf, len);
        for (uint32_t i = pos; i < pos + n; ++i) {
            // The range includes from_ and excludes to_. Until Watch is called both are 0 and
            // nothing is counted.
            if (i >= from_ && i < to_) {
                ++inside_;
            }
        }
        return n;
    }
    uint32_t Size() const override { return inner_.Size(); }
    // Sets the range but leaves the count as it is, so it belongs before the first read that
    // matters.
    void Watch(uint32_t from, uint32_t to) { from_ = from, to_ = to; }
    uint32_t inside() const { return inside_; }

private:
    MemoryByteSource inner_;
    uint32_t from_ = 0, to_ = 0, inside_ = 0;
};

TEST(ApicFrameTest, TheWalkReadsThePicturesFieldsButNotThePicture) {
    // Two pictures of 200 kB each: of the first only the fields and the first
    // bytes are read; the front cover ends the search, so of the later
    // pictures nothing at all.
    const Bytes big = JpegBytes(200000, 0x66);
    // Both pictures are front covers, so the first one settles both searches and the second has
    // nothing to add. The title stands behind them, so the walk has to pass both to reach it.
    const Bytes member =
        Concat({Id3v2Builder(4)
                    .Frame("APIC", ApicBody(0, "image/jpeg", 3, Text("\0", 1), big))
                    .Frame("APIC", ApicBody(0, "image/jpeg", 3, Text("\0", 1), big))
                    .Text("TIT2", 0, ToBytes("after the pictures"))
                    .Build(),
                MpegAudio(kMpeg, 1600)});
    CountingSource source(member);
    // The 14 bytes of fields are the encoding, "image/jpeg" with its terminator (11), the picture
    // type and the empty description's terminator. With the two headers of 10 bytes the picture
    // begins at byte 34.
    const uint32_t firstPicture = 10 + 10 + 14; // tag and frame headers, the fields
    // Watches everything from the first picture's first byte up to the audio, which is the last
    // 1600 bytes. The second picture and the title frame fall inside this range.
    source.Watch(firstPicture, static_cast<uint32_t>(member.size()) - 1600);
    TrackInfo info;
    info.Analyse(source, 0, static_cast<uint32_t>(member.size()), CodePage932());
    EXPECT_EQ(info.frontCover.offset, firstPicture);
    EXPECT_EQ(info.frontCover.size, big.size());
    // Finding this title shows that the walk stepped over both pictures; a walk that gave up at
    // the first one would also have read few bytes.
    EXPECT_STREQ(info.GetTitle(), "after the pictures");
    // At most 2148 bytes may be read out of a range of more than 400000. The title frame takes 10
    // + 1 + 18 = 29 of them, so there is no room for reading through either picture.
    EXPECT_LE(source.inside(), 2048u + 100u); // the window and the TIT2 frame
}

TEST(ApicFrameTest, ATrackWithoutATagHasNoPicture) {
    // The member opens directly with an MPEG frame, so there is no tag to walk and both locations
    // must stay unset.
    Found found = Walk(MpegAudio(kMpeg, 1600));
    EXPECT_TRUE(found.first.empty());
    EXPECT_TRUE(found.front.empty());
}

} // namespace
