// Track analysis: tags, the first frame header and the playing time, for
// the cases the plug-in meets in real archives and for damaged members.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "Fixtures.h"
#include "album/TrackInfo.h"

namespace {

// The order of the fields is that of the brace lists in Cases(): the artist stands before the
// title. The texts are strings of their own, so they outlive the TrackInfo they were read from.
struct Analysed {
    int result;
    int duration;
    int bitrate;
    int sampleRate;
    std::string artist;
    std::string title;
};

// Analyses member placed between unrelated bytes, so that offsets matter.
Analysed AnalyseMember(const Bytes& member) {
    Bytes file = Concat({Bytes(7, 'x'), member, Bytes(5, 'y')});
    MemoryByteSource source(file);
    TrackInfo info;
    // The 7 equals the count of leading 'x' bytes; the two must change together.
    int result = info.Analyse(source, 7, static_cast<uint32_t>(member.size()), CodePage932());
    return {result,          info.duration,    info.bitrate,
            info.sampleRate, info.GetArtist(), info.GetTitle()};
}

// The numbers are the raw header fields: version bits 3 (MPEG-1), layer bits 1 (Layer III),
// bit-rate index 9 (128 kbit/s), sampling index 0 (44100 Hz), not mono. At this rate one
// millisecond takes 16 bytes, the divisor behind most durations below.
const MpegSpec kMpeg1Layer3At128{3, 1, 9, 0, false};

struct Case {
    const char* what;
    Bytes member;
    Analysed expected;
};

// Converts nothing; it marks an expected text as code page 932 bytes.
std::string Sjis(const char* bytes) {
    return bytes;
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    // The v2 tag takes 10 + 2048 bytes and the v1 tag 128, which leaves 4,997,814 audio bytes;
    // divided by 16 that is 312363 ms, the fraction dropped. Title and artist are chosen
    // separately: the v2 tag has a title but no artist, so only the artist comes from the v1 tag.
    cases.push_back({"v2 tag of 2048 bytes, v1 tag, 5,000,000 bytes at 128 kbit/s",
                     Concat({Id3v2Builder().Text("TIT2", 0, ToBytes("Song")).PadTo(2048).Build(),
                             MpegAudio(kMpeg1Layer3At128, 5000000 - 2058 - 128),
                             Id3v1("v1 title", "v1 artist")}),
                     {1, 312363, 128, 44100, "v1 artist", "Song"}});
    cases.push_back(
        {"empty TPE1 falls back to the ID3v1 artist",
         Concat({Id3v2Builder().Text("TPE1", 0, {}).Text("TIT2", 0, ToBytes("T")).Build(),
                 MpegAudio(kMpeg1Layer3At128, 1600), Id3v1("", "Old Artist")}),
         {1, 100, 128, 44100, "Old Artist", "T"}});
    cases.push_back(
        {"neither tag", MpegAudio(kMpeg1Layer3At128, 3200), {1, 200, 128, 44100, "", ""}});
    // The length 7 is given because a string built from the bare literal would already end at the
    // NUL, and the test would not see the "def" behind it.
    cases.push_back(
        {"encoding 0 text ends at its first NUL",
         Concat({Id3v2Builder().Text("TIT2", 0, ToBytes(std::string("abc\0def", 7))).Build(),
                 MpegAudio(kMpeg1Layer3At128, 16)}),
         {1, 1, 128, 44100, "", "abc"}});
    // Trimming stops at the first character, so a field of 30 spaces comes out as one space and
    // not as an empty text.
    cases.push_back(
        {"ID3v1 fields lose their trailing spaces",
         Concat({MpegAudio(kMpeg1Layer3At128, 16), Id3v1("Title      ", std::string(30, ' '))}),
         {1, 1, 128, 44100, " ", "Title"}});
    // 3,200,000 bytes at 16 per millisecond are 200000 ms.
    cases.push_back({"RIFF wrapper: data chunk size at byte 16, frame header at byte 20",
                     RiffWrap(MpegAudio(kMpeg1Layer3At128, 3200000), 3200000),
                     {1, 200000, 128, 44100, "", ""}});
    // The sampling index here means 48000 Hz, yet 44100 is expected: when one field of the header
    // is unusable, neither rate is taken from it.
    cases.push_back({"bit-rate index 15 keeps the defaults",
                     MpegAudio({3, 1, 15, 1, false}, 3200),
                     {1, 0, 128, 44100, "", ""}});
    cases.push_back({"free format (index 0) keeps the defaults",
                     MpegAudio({3, 1, 0, 1, false}, 3200),
                     {1, 0, 128, 44100, "", ""}});
    // Layer bits 0 are reserved, so there is no table to look the bit rate up in, although index 9
    // would be valid for the real layers.
    cases.push_back({"reserved layer keeps the defaults",
                     MpegAudio({3, 0, 9, 1, false}, 3200),
                     {1, 0, 128, 44100, "", ""}});
    // From here on the length in bytes is usually the bit rate times 125, which makes 1000 ms: 64
    // x 125 = 8000. A wrong table entry then shows in the duration as well as in the bit rate.
    cases.push_back({"MPEG-2 Layer III index 8, sampling 0",
                     MpegAudio({2, 1, 8, 0, false}, 8000),
                     {1, 1000, 64, 22050, "", ""}});
    cases.push_back({"MPEG-2 Layer III index 9 is 80 kbit/s",
                     MpegAudio({2, 1, 9, 2, false}, 10000),
                     {1, 1000, 80, 16000, "", ""}});
    // The layer bits run backwards: 3 is Layer I, 2 is Layer II and 1 is Layer III.
    cases.push_back({"MPEG-1 Layer I index 14 is 448 kbit/s",
                     MpegAudio({3, 3, 14, 1, false}, 56000),
                     {1, 1000, 448, 48000, "", ""}});
    cases.push_back({"MPEG-1 Layer II index 14 is 384 kbit/s",
                     MpegAudio({3, 2, 14, 2, false}, 48000),
                     {1, 1000, 384, 32000, "", ""}});
    // Every layer of both tables: a layer read from the wrong table, or a
    // version taken from both version bits, gives another rate here.
    cases.push_back({"MPEG-1 Layer III index 14 is 320 kbit/s",
                     MpegAudio({3, 1, 14, 1, false}, 40000),
                     {1, 1000, 320, 48000, "", ""}});
    cases.push_back({"MPEG-1 Layer II index 3 is 56 kbit/s",
                     MpegAudio({3, 2, 3, 0, false}, 7000),
                     {1, 1000, 56, 44100, "", ""}});
    cases.push_back({"MPEG-2 Layer I index 9 is 144 kbit/s",
                     MpegAudio({2, 3, 9, 1, false}, 18000),
                     {1, 1000, 144, 24000, "", ""}});
    cases.push_back({"MPEG-2 Layer II index 14 is 160 kbit/s",
                     MpegAudio({2, 2, 14, 0, false}, 20000),
                     {1, 1000, 160, 22050, "", ""}});
    cases.push_back({"MPEG-2 Layer III index 1 is 8 kbit/s",
                     MpegAudio({2, 1, 1, 0, false}, 1000),
                     {1, 1000, 8, 22050, "", ""}});
    // Only the lower version bit decides: 1 and 3 count as MPEG-1, 0 and 2 as the lower rates.
    cases.push_back({"reserved version bits 01: bit 3 set counts as MPEG-1",
                     MpegAudio({1, 1, 9, 0, false}, 16000),
                     {1, 1000, 128, 44100, "", ""}});
    // The true rate of this header would be 12000 Hz; the expected 24000 is what the MPEG-2 table
    // gives for sampling index 1.
    cases.push_back({"MPEG-2.5 counts as the lower sampling frequencies",
                     MpegAudio({0, 1, 8, 1, false}, 8000),
                     {1, 1000, 64, 24000, "", ""}});
    // 3200 bytes at 16 per millisecond give 200 ms whatever the channel mode, since the bit rate
    // covers all channels together.
    cases.push_back({"mono has the same duration as stereo",
                     MpegAudio({3, 1, 9, 0, true}, 3200),
                     {1, 200, 128, 44100, "", ""}});
    // The four bytes are the signature of a zip entry. The result is 0, but the bit rate and
    // sampling rate still hold their defaults.
    cases.push_back({"member starting with PK is not analysed",
                     Concat({ToBytes("PK\x03\x04"), Bytes(100, 0)}),
                     {0, 0, 128, 44100, "", ""}});
    // Ten bytes are the least that is analysed, the length of an ID3v2 header; the valid frame
    // header in these nine is not used.
    cases.push_back({"member of fewer than 10 bytes",
                     MpegAudio(kMpeg1Layer3At128, 9),
                     {0, 0, 128, 44100, "", ""}});

    // ID3v2.3: plain 32-bit frame sizes. A picture frame of 1000 bytes
    // (00 00 03 E8) read as synchsafe would be 488 bytes and derail the walk.
    cases.push_back({"v2.3 tag with a picture frame before TIT2 and TPE1",
                     Concat({Id3v2Builder(3)
                                 .Frame("APIC", Bytes(1000, 0xAB))
                                 .Text("TIT2", 0, ToBytes("Title 3"))
                                 .Text("TPE1", 0, ToBytes("Artist 3"))
                                 .Padding(100)
                                 .Build(),
                             MpegAudio(kMpeg1Layer3At128, 1600)}),
                     {1, 100, 128, 44100, "Artist 3", "Title 3"}});
    // A size field of 6 spans ten bytes in v2.3 but six in v2.4. Read by the other version's rule,
    // it would start the frame walk beside TIT2 and lose the title.
    cases.push_back(
        {"v2.3 extended header size leaves out its own four bytes",
         Concat({Id3v2Builder(3).ExtendedHeader(6).Text("TIT2", 0, ToBytes("X3")).Build(),
                 MpegAudio(kMpeg1Layer3At128, 1600)}),
         {1, 100, 128, 44100, "", "X3"}});
    cases.push_back(
        {"v2.4 extended header size counts its own four bytes",
         Concat({Id3v2Builder(4).ExtendedHeader(2).Text("TIT2", 0, ToBytes("X4")).Build(),
                 MpegAudio(kMpeg1Layer3At128, 1600)}),
         {1, 100, 128, 44100, "", "X4"}});
    // In v2.4 the size includes its own four bytes, so 2 is impossible. Only the frames are given
    // up: the tag's end is still known, and the 1600 bytes behind it are timed.
    cases.push_back(
        {"v2.4 extended header size below 4 reads no frames",
         Concat({Id3v2Builder(4).ExtendedHeaderSizeField(2).Text("TIT2", 0, ToBytes("X4")).Build(),
                 MpegAudio(kMpeg1Layer3At128, 1600)}),
         {1, 100, 128, 44100, "", ""}});

    // The frame walk stays inside the tag.
    Bytes frameLikeAudio =
        Concat({ToBytes("TPE1"), Synchsafe(4), Bytes{0, 0, 0}, ToBytes("Bad"), Bytes(100, 0)});
    // The bytes behind the tag form a complete TPE1 frame, so the empty artist shows that the walk
    // stopped at the tag's end. They hold no MPEG header either, hence the duration 0.
    cases.push_back(
        {"frames filling the tag exactly: bytes behind it are no frame",
         Concat({Id3v2Builder().Text("TIT2", 0, ToBytes("Exact")).Build(), frameLikeAudio}),
         {1, 0, 128, 44100, "", "Exact"}});
    // 0x0FFFFFFF is the largest size a synchsafe field can hold. The title read before it is kept,
    // and the audio is still found, because its start comes from the tag's size and not from the
    // frames.
    cases.push_back({"a huge frame size ends the walk",
                     Concat({Id3v2Builder()
                                 .Text("TIT2", 0, ToBytes("Kept"))
                                 .FrameWithSizeField("TPE1", 0x0FFFFFFF, ToBytes("\0Lost"))
                                 .Padding(64)
                                 .Build(),
                             MpegAudio(kMpeg1Layer3At128, 1600)}),
                     {1, 100, 128, 44100, "", "Kept"}});
    // The body has 6 bytes and the field says 7. The text is not taken in part: the frame is
    // dropped whole.
    cases.push_back({"a frame one byte larger than the rest of the tag ends the walk",
                     Concat({Id3v2Builder()
                                 .FrameWithSizeField("TIT2", 7, ToBytes(std::string("\0Short", 6)))
                                 .Build(),
                             MpegAudio(kMpeg1Layer3At128, 1600)}),
                     {1, 100, 128, 44100, "", ""}});
    // Three bytes are left where a frame header needs ten; reading on would take audio bytes for
    // the rest of the header.
    cases.push_back(
        {"a frame header cut by the end of the tag is not read",
         Concat({Id3v2Builder().Text("TIT2", 0, ToBytes("A")).Raw(ToBytes("TPE")).Build(),
                 MpegAudio(kMpeg1Layer3At128, 1600)}),
         {1, 100, 128, 44100, "", "A"}});

    // Texts in other encodings are converted to code page 932.
    cases.push_back({"UTF-16 with little-endian BOM",
                     Concat({Id3v2Builder()
                                 .Text("TIT2", 1, Bytes{0xFF, 0xFE, 0x2C, 0x67, 0xE5, 0x65, 0, 0})
                                 .Build(),
                             MpegAudio(kMpeg1Layer3At128, 16)}),
                     {1, 1, 128, 44100, "", Sjis("\x96\x7B\x93\xFA")}}); // 本日
    // The text has no NUL and ends with its frame. The expected literal is split because a hex
    // escape takes all hex digits that follow, so the letter A would be drawn into \x41.
    cases.push_back(
        {"UTF-16 with big-endian BOM",
         Concat({Id3v2Builder().Text("TPE1", 1, Bytes{0xFE, 0xFF, 0x30, 0xA2, 0x00, 0x41}).Build(),
                 MpegAudio(kMpeg1Layer3At128, 16)}),
         {1, 1, 128, 44100,
          Sjis("\x83\x41"
               "A"),
          ""}}); // アA
    // The end is a zero pair on an even position. The backslash 00 5C has a zero byte too, so
    // looking for single zero bytes would end the text after its first character.
    cases.push_back({"UTF-16BE without BOM",
                     Concat({Id3v2Builder()
                                 .Text("TIT2", 2, Bytes{0x66, 0xF2, 0x00, 0x5C, 0, 0, 0x00, 0x41})
                                 .Build(),
                             MpegAudio(kMpeg1Layer3At128, 16)}),
                     {1, 1, 128, 44100, "", Sjis("\x8B\xC8\\")}}); // 曲\ up to the NUL
    cases.push_back({"UTF-8",
                     Concat({Id3v2Builder().Text("TIT2", 3, ToBytes("\xE6\x9B\xB2 1")).Build(),
                             MpegAudio(kMpeg1Layer3At128, 16)}),
                     {1, 1, 128, 44100, "", Sjis("\x8B\xC8 1")}}); // 曲 1
    // The note needs two UTF-16 units but gives a single question mark: the count goes by
    // characters, not by units.
    cases.push_back(
        {"characters code page 932 lacks become ?",
         Concat({Id3v2Builder().Text("TIT2", 3, ToBytes("caf\xC3\xA9 \xF0\x9F\x8E\xB5!")).Build(),
                 MpegAudio(kMpeg1Layer3At128, 16)}),
         {1, 1, 128, 44100, "", "caf? ?!"}});
    // 0xFF and the lead byte 0xC3 without its second byte give one question mark each. The z after
    // 0xC3 is kept and not swallowed as part of the broken sequence.
    cases.push_back({"malformed UTF-8 becomes ?",
                     Concat({Id3v2Builder().Text("TIT2", 3, ToBytes("a\xFF\xC3z")).Build(),
                             MpegAudio(kMpeg1Layer3At128, 16)}),
                     {1, 1, 128, 44100, "", "a??z"}});
    // The second byte 0x5C is a backslash by value; the whole text must come through without
    // escaping or conversion.
    cases.push_back({"encoding 0 keeps Shift-JIS bytes as they stand",
                     Concat({Id3v2Builder().Text("TIT2", 0, ToBytes("\x95\x5C\x8E\xA6")).Build(),
                             MpegAudio(kMpeg1Layer3At128, 16)}),
                     {1, 1, 128, 44100, "", Sjis("\x95\x5C\x8E\xA6")}});

    // Members that cannot be timed get duration 0 and the defaults.
    cases.push_back(
        {"member shorter than its ID3v2 tag",
         Concat({Id3v2Builder().Text("TIT2", 0, ToBytes("Cut")).DeclaredSize(10000).Build(),
                 MpegAudio(kMpeg1Layer3At128, 400)}),
         {1, 0, 128, 44100, "", "Cut"}});
    // The member has 110 + 128 = 238 bytes, while the tags claim 210 + 128 = 338. The difference
    // is -100 and must give no time; in unsigned arithmetic it would wrap to an enormous length.
    cases.push_back(
        {"ID3v1 and ID3v2 tags longer than the member together",
         Concat(
             {Id3v2Builder().Text("TIT2", 0, ToBytes("Both")).PadTo(100).DeclaredSize(200).Build(),
              Id3v1("v1", "")}),
         {1, 0, 128, 44100, "", "Both"}});
    // The ID3v2 tag reaches 3 bytes into the ID3v1 block, where the title
    // holds a frame header: audioBytes is -3, yet the header is inside the
    // member and its rates count.
    cases.push_back(
        {"tags overlapping: no time, but the rates of the frame header",
         Concat({Id3v2Builder().Text("TIT2", 0, ToBytes("Over")).PadTo(32).DeclaredSize(35).Build(),
                 Id3v1(std::string("\xFF\xF3\x80\x00", 4), "")}),
         {1, 0, 64, 22050, "", "Over"}});
    // The bit-rate index is valid, but sampling index 3 is reserved, so the duration is 0 as well.
    cases.push_back({"reserved sampling index 3",
                     MpegAudio({3, 1, 9, 3, false}, 3200),
                     {1, 0, 128, 44100, "", ""}});
    // FF FB is how a real frame header begins, but four bytes are needed and only two remain in
    // the member.
    cases.push_back(
        {"tag with no room for a frame header behind it",
         Concat({Id3v2Builder().Text("TIT2", 0, ToBytes("Only")).Build(), Bytes{0xFF, 0xFB}}),
         {1, 0, 128, 44100, "", "Only"}});
    // The size field is a claim and is limited to what the member holds: 1600 bytes give 100 ms.
    cases.push_back({"RIFF data size larger than the member uses the member's bytes",
                     RiffWrap(MpegAudio(kMpeg1Layer3At128, 1600), 0xFFFFFFFF),
                     {1, 100, 128, 44100, "", ""}});
    // The length 16 is given because the size field contains zero bytes. Without the RIFF reading
    // the member is an ordinary one with no frame header at its start.
    cases.push_back({"RIFF member shorter than its 20-byte header is no RIFF",
                     ToBytes(std::string("RIFF\x10\x00\x00\x00RMP3data", 16)),
                     {1, 0, 128, 44100, "", ""}});
    return cases;
}

TEST(TrackInfoTest, AnalysesMembers) {
    for (const Case& c : Cases()) {
        // The case's text appears in each failure message, which would otherwise name only this
        // loop.
        SCOPED_TRACE(c.what);
        Analysed got = AnalyseMember(c.member);
        EXPECT_EQ(got.result, c.expected.result);
        EXPECT_EQ(got.duration, c.expected.duration);
        EXPECT_EQ(got.bitrate, c.expected.bitrate);
        EXPECT_EQ(got.sampleRate, c.expected.sampleRate);
        EXPECT_EQ(got.artist, c.expected.artist);
        EXPECT_EQ(got.title, c.expected.title);
    }
}

// Members whose first frame carries an encoder's block: the count of frames
// times the samples per frame gives the time, the bytes over that time the
// average rate; a block without a usable count leaves the estimate, at the
// rate of the frame behind the block's.
TEST(TrackInfoTest, TimesMembersFromTheEncodersFrameCount) {
    const MpegSpec at128 = kMpeg1Layer3At128;
    // Index 11 is 192 kbit/s, 24 bytes per millisecond. It differs from the first frame's 128 so
    // that the reported bit rate tells which header an estimate was taken from.
    const MpegSpec at192{3, 1, 11, 0, false};
    // 100 frames of 417 bytes at 44100 Hz: 100 x 1152 samples = 2612 ms, and
    // 41,700 bytes x 8 / 2612 ms = 127.7, so 128 kbit/s on average.
    auto vbr = [&](const Bytes& first) {
        // The filling makes up whatever the first frame leaves of 41,700 bytes, so the expected
        // average does not depend on that frame's size.
        return Concat({first, MpegAudio(at192, 41700 - static_cast<uint32_t>(first.size()))});
    };
    Bytes monoAtStereoOffset = XingFrame(at128, 417, "Xing", 1, 99);
    // Channel mode bits 11 turn the header into mono after the block was laid out for stereo. A
    // mono reader looks 17 bytes behind the header and not 32, finds nothing there and must not
    // search further.
    monoAtStereoOffset[3] = 0xC0;
    Bytes cut = XingFrame(at128, 417, "Xing", 1, 99);
    // Header (4), side information (32), "Xing" (4) and flags (4) take 44 bytes, so just two of
    // the count's four bytes remain.
    cut.resize(46);
    const DurationSource count = DurationSource::FrameCount;
    const DurationSource estimate = DurationSource::Estimate;
    using Kind = VbrHeader::Kind;
    // Frame counts: MPEG-1 has 1152 samples a frame, the lower versions 576, so 200 frames at
    // 22050 Hz are 5224 ms. MPEG-2.5 is timed at its true 11025 Hz, but sampleRate reports 22050.
    // Estimates divide by bytes per millisecond: 41700 / 24 = 1737 ms at 192 kbit/s. A count of 1
    // means two frames, 52 ms and over 6000 kbit/s; a count of 1,000,000 gives far below 8. Both
    // are refused.
    struct {
        const char* what;
        Bytes member;
        int duration;
        int bitrate;
        int sampleRate;
        DurationSource source;
        Kind kind;
    } const cases[] = {
        {"Xing: count + 1 frames of 1152 samples", vbr(XingFrame(at128, 417, "Xing", 0x0F, 99)),
         2612, 128, 44100, count, Kind::Xing},
        {"Info, as lame writes it for CBR", vbr(XingFrame(at128, 417, "Info", 0x0F, 99)), 2612, 128,
         44100, count, Kind::Info},
        {"VBRI 32 bytes behind the header", vbr(VbriFrame(at128, 417, 99)), 2612, 128, 44100, count,
         Kind::Vbri},
        {"MPEG-1 mono: the block behind 17 bytes of side information",
         vbr(XingFrame({3, 1, 9, 0, true}, 417, "Xing", 1, 99)), 2612, 128, 44100, count,
         Kind::Xing},
        {"MPEG-2 mono at 22050 Hz: 576 samples a frame, 9 bytes of side information",
         Concat({XingFrame({2, 1, 8, 0, true}, 208, "Xing", 1, 199),
                 MpegAudio({2, 1, 8, 0, true}, 208 * 199)}),
         5224, 64, 22050, count, Kind::Xing},
        {"MPEG-2 stereo at 24000 Hz: 17 bytes of side information",
         Concat({XingFrame({2, 1, 8, 1, false}, 192, "Info", 1, 249),
                 MpegAudio({2, 1, 8, 1, false}, 192 * 249)}),
         6000, 64, 24000, count, Kind::Info},
        {"MPEG-2.5 plays at half the rate it shows (11025 Hz)",
         Concat({XingFrame({0, 1, 8, 0, false}, 417, "Xing", 1, 99),
                 MpegAudio({0, 1, 8, 0, false}, 417 * 99)}),
         5224, 64, 22050, count, Kind::Xing},
        {"MPEG-1 at 48000 Hz",
         Concat({XingFrame({3, 1, 9, 1, false}, 384, "Xing", 1, 999),
                 MpegAudio({3, 1, 9, 1, false}, 384 * 999)}),
         24000, 128, 48000, count, Kind::Xing},
        {"no frame-count flag: estimated at the next frame's rate",
         vbr(XingFrame(at128, 417, "Xing", 0x0E, 12345)), 41700 / 24, 192, 44100, estimate,
         Kind::Xing},
        {"a count of 0 is no count", vbr(XingFrame(at128, 417, "Xing", 1, 0)), 41700 / 24, 192,
         44100, estimate, Kind::Xing},
        {"a count giving more than 448 kbit/s is no count",
         vbr(XingFrame(at128, 417, "Xing", 1, 1)), 41700 / 24, 192, 44100, estimate, Kind::Xing},
        {"a count giving less than 8 kbit/s is no count",
         vbr(XingFrame(at128, 417, "Xing", 1, 1000000)), 41700 / 24, 192, 44100, estimate,
         Kind::Xing},
        {"ffmpeg's Info frame at 64 kbit/s without a count, before 128 kbit/s",
         Concat({XingFrame({3, 1, 5, 0, false}, 208, "Info", 0, 0), MpegAudio(at128, 16000 - 208)}),
         1000, 128, 44100, estimate, Kind::Info},
        {"a header frame with nothing valid behind it keeps its own rate",
         XingFrame(at128, 41700, "Xing", 0, 0), 41700 / 16, 128, 44100, estimate, Kind::Xing},
        {"a block where another channel mode has it is no block",
         Concat({monoAtStereoOffset, MpegAudio(at192, 41700 - 417)}), 41700 / 16, 128, 44100,
         estimate, Kind::None},
        {"Layer II has no side information and no block",
         vbr(XingFrame({3, 2, 9, 0, false}, 522, "Xing", 1, 99)), 41700 / 20, 160, 44100, estimate,
         Kind::None},
        {"a count cut off by the member's end is no count", cut, 46 / 16, 128, 44100, estimate,
         Kind::Xing},
        {"tags around the frames: only the audio bytes count",
         Concat({Id3v2Builder().Text("TIT2", 0, ToBytes("T")).PadTo(500).Build(),
                 vbr(XingFrame(at128, 417, "Xing", 1, 99)), Id3v1("v1", "")}),
         2612, 128, 44100, count, Kind::Xing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file = Concat({Bytes(7, 'x'), c.member, Bytes(5, 'y')});
        MemoryByteSource source(file);
        TrackInfo info;
        // The result is 1 even where the count is refused; durationSource alone tells an exact
        // time from an estimate.
        EXPECT_EQ(info.Analyse(source, 7, static_cast<uint32_t>(c.member.size()), CodePage932()),
                  1);
        EXPECT_EQ(info.duration, c.duration);
        EXPECT_EQ(info.bitrate, c.bitrate);
        EXPECT_EQ(info.sampleRate, c.sampleRate);
        EXPECT_EQ(info.durationSource, c.source);
        // The kind is checked apart from the source, since a block can be recognised while its
        // count is not used.
        EXPECT_EQ(info.vbrHeader.kind, c.kind);
    }
}

// Counts the reads that reach the file.
class CountingSource : public IByteSource {
public:
    // Holds a reference, so the wrapped source must outlive this object.
    explicit CountingSource(IByteSource& inner) : inner_(inner) {}
    uint32_t ReadAt(uint32_t pos, void* buf, uint32_t len) override {
        // Counts calls, not bytes, so one long read is cheaper here than two short ones. Size() is
        // passed on without being counted.
        ++reads;
        return inner_.ReadAt(pos, buf, len);
    }
    uint32_t Size() const override { return inner_.Size(); }
    int reads = 0;

private:
    IByteSource& inner_;
};

TEST(TrackInfoTest, ReadsTheFirstFrameAndItsBlockInOneRead) {
    // The first 10 bytes, the ID3v1 test, the RIFF test and the first frame.
    Bytes member =
        Concat({XingFrame(kMpeg1Layer3At128, 417, "Xing", 0, 0), MpegAudio({3, 1, 11, 0}, 4000)});
    // The data sits in memory with the counter in front of it, so each read that TrackInfo makes
    // goes through the count.
    MemoryByteSource memory(member);
    CountingSource source(memory);
    TrackInfo info;
    info.Analyse(source, 0, static_cast<uint32_t>(member.size()), CodePage932());
    // The block has no count, so 192 can only come from the header of the second frame, 417 bytes
    // further on. Together with the four reads this shows that this header arrived in the same
    // read as the first frame.
    EXPECT_EQ(info.bitrate, 192);
    EXPECT_EQ(source.reads, 4);
}

TEST(TrackInfoTest, NoFrameHeaderLeavesNoDurationSource) {
    TrackInfo info;
    // Bit-rate index 15 is invalid, so the header is refused although its sync bits are in place.
    Bytes member = MpegAudio({3, 1, 15, 0, false}, 3200);
    MemoryByteSource source(member);
    info.Analyse(source, 0, 3200, CodePage932());
    EXPECT_EQ(info.durationSource, DurationSource::None);
}

TEST(TrackInfoTest, SetsTagFlagsAndKeepsFramesInTagOrder) {
    Bytes member = Concat({Id3v2Builder(3)
                               .Frame("APIC", Bytes(300, 1))
                               .Text("TIT2", 0, ToBytes("t"))
                               .Text("TIT2", 0, ToBytes("second"))
                               .Build(),
                           MpegAudio(kMpeg1Layer3At128, 160), Id3v1("a", "b")});
    MemoryByteSource source(member);
    TrackInfo info;
    info.Analyse(source, 0, static_cast<uint32_t>(member.size()), CodePage932());
    // The member has an ID3v2 and an ID3v1 tag, and each sets a bit of its own: 3 means both.
    EXPECT_EQ(info.tagFlags, 3);
    ASSERT_NE(info.frames, nullptr);
    // The length is given because the id is four characters and need not end in a NUL.
    EXPECT_EQ(std::string(info.frames->id, 4), "APIC");
    EXPECT_EQ(info.frames->size, 300u);
    EXPECT_EQ(info.frames->data, nullptr); // a picture is stepped over
    // A frame kept without its data and a frame that is absent, such as TALB below, both give an
    // empty text and no null pointer, so callers can use the result directly.
    EXPECT_STREQ(info.FindFrame("APIC"), "");
    ASSERT_NE(info.frames->next, nullptr);
    // The list is linked both ways, and the frames stand as in the tag, with the picture first.
    EXPECT_EQ(info.frames->next->prev, info.frames);
    // The tag has two TIT2 frames, and the first one wins.
    EXPECT_STREQ(info.FindFrame("TIT2"), "t");
    EXPECT_STREQ(info.FindFrame("TALB"), "");
}

TEST(TrackInfoTest, MemberRunningPastTheEndOfTheFileIsNotTimed) {
    Bytes file = Concat(
        {Id3v2Builder().Text("TIT2", 0, ToBytes("T")).Build(), MpegAudio(kMpeg1Layer3At128, 1600)});
    MemoryByteSource source(file);
    // From one byte too many up to a size of 0xFFFFFFFF, the largest that 32 bits hold. The tag
    // and the audio are really there, but nothing is timed because the member does not fit in the
    // file.
    for (uint32_t extra : {1u, 1000u, 0xFFFFFFFFu - static_cast<uint32_t>(file.size())}) {
        TrackInfo info;
        EXPECT_EQ(
            info.Analyse(source, 0, static_cast<uint32_t>(file.size()) + extra, CodePage932()), 0);
        EXPECT_EQ(info.duration, 0);
        EXPECT_EQ(info.bitrate, 128);
        EXPECT_EQ(info.sampleRate, 44100);
    }
    TrackInfo pastEnd;
    // In 32 bits this start plus 100 wraps round to 84, a position inside the file. The end must
    // be tested in a way that does not wrap, or the member would seem to fit.
    EXPECT_EQ(pastEnd.Analyse(source, 0xFFFFFFF0u, 100, CodePage932()), 0);
    EXPECT_EQ(pastEnd.duration, 0);
}

TEST(TrackInfoTest, ReadsNothingOutsideAShortMember) {
    // An ID3v1 block 128 bytes before the end of a 60-byte member lies in
    // the member before it; and a member too short for its first 10 bytes is
    // not completed from the bytes behind it.
    Bytes before = Id3v1("Not mine", "Neighbour");
    Bytes member = MpegAudio({}, 60);
    Bytes file = Concat({before, member, ToBytes("PK")});
    MemoryByteSource source(file);
    TrackInfo info;
    EXPECT_EQ(info.Analyse(source, 128, 60, CodePage932()), 1);
    EXPECT_EQ(info.tagFlags, 0);
    EXPECT_STREQ(info.GetArtist(), "");
    // 60 bytes at 16 per millisecond are 3.75, cut to 3.
    EXPECT_EQ(info.duration, 3);

    // The file goes on behind the three bytes, so a read of ten would succeed. The limit has to
    // come from the size passed to Analyse, not from a failed read.
    Bytes tiny = Concat({ToBytes("ID3"), ToBytes("PK"), Bytes(20, 0)});
    MemoryByteSource tinySource(tiny);
    TrackInfo cut;
    EXPECT_EQ(cut.Analyse(tinySource, 0, 3, CodePage932()), 0);
    EXPECT_EQ(cut.tagFlags, 0);
}

// A file that shrank after its size was taken: reads from cut on return
// nothing, though Size() still promises the bytes.
class ShrunkSource : public IByteSource {
public:
    ShrunkSource(Bytes bytes, uint32_t cut) : bytes_(std::move(bytes)), cut_(cut) {}
    uint32_t ReadAt(uint32_t pos, void* buf, uint32_t len) override {
        // This test comes first because cut_ - pos is unsigned and would wrap for a position
        // behind the cut.
        if (pos >= cut_) {
            return 0;
        }
        // A read across the cut delivers the bytes before it and reports the smaller count, as a
        // real file does at its end.
        uint32_t n = std::min(len, cut_ - pos);
        std::memcpy(buf, bytes_.data() + pos, n);
        return n;
    }
    uint32_t Size() const override { return static_cast<uint32_t>(bytes_.size()); }

private:
    Bytes bytes_;
    uint32_t cut_;
};

TEST(TrackInfoTest, FrameBodyThatCannotBeReadGivesAnEmptyText) {
    Bytes member = Concat({Id3v2Builder()
                               .Text("TPE1", 0, ToBytes("Whole"))
                               .Text("TIT2", 0, ToBytes("Cut short"))
                               .Build(),
                           MpegAudio(kMpeg1Layer3At128, 1600), Id3v1("v1 title", "v1 artist")});
    // 10 header + TPE1 (10 + 6) + TIT2 header (10) + 3 bytes of its body.
    ShrunkSource source(member, 10 + 16 + 10 + 3);
    TrackInfo info;
    // The member fits by Size(), so the analysis goes ahead and returns 1; the loss shows only in
    // the reads that follow.
    EXPECT_EQ(info.Analyse(source, 0, static_cast<uint32_t>(member.size()), CodePage932()), 1);
    EXPECT_STREQ(info.GetArtist(), "Whole");
    // Three bytes of the body can be read, but a part of a text is not passed off as the whole.
    EXPECT_STREQ(info.FindFrame("TIT2"), "");
    EXPECT_STREQ(info.GetTitle(), "");
    // The first frame header lies behind the cut too, so there is no time and the bit rate keeps
    // its default.
    EXPECT_EQ(info.duration, 0);
    EXPECT_EQ(info.bitrate, 128);
}

// A source of 4 GiB - 1 bytes holding one frame header and zeros: the longest
// member the 32-bit positions allow, at the lowest bit rate.
class HugeSource : public IByteSource {
public:
    explicit HugeSource(Bytes start) : start_(std::move(start)) {}
    uint32_t ReadAt(uint32_t pos, void* buf, uint32_t len) override {
        // Computed in 64 bits. A 32-bit position is at most Size(), so the difference cannot go
        // below zero.
        uint64_t n = std::min<uint64_t>(len, Size() - static_cast<uint64_t>(pos));
        for (uint64_t i = 0; i < n; ++i) {
            uint64_t at = pos + i;
            // Bytes are made on request, so the test needs no 4 GiB of memory. Behind the header
            // everything reads as zero, which means no ID3v1 tag and no second frame.
            static_cast<unsigned char*>(buf)[i] = at < start_.size() ? start_[at] : 0;
        }
        return static_cast<uint32_t>(n);
    }
    // The largest 32-bit value, so a member starting at 0 can span the whole source without its
    // end wrapping.
    uint32_t Size() const override { return 0xFFFFFFFFu; }

private:
    Bytes start_;
};

TEST(TrackInfoTest, DurationOfAHugeMemberSaturates) {
    HugeSource source(MpegHeaderBytes({2, 1, 1, 0, false})); // MPEG-2 Layer III, 8 kbit/s
    TrackInfo info;
    EXPECT_EQ(info.Analyse(source, 0, 0xFFFFFFFFu, CodePage932()), 1);
    EXPECT_EQ(info.bitrate, 8);
    // At 8 kbit/s one byte lasts one millisecond: 4,294,967,295 ms, about twice what an int holds.
    // The duration stops at INT_MAX and does not turn negative.
    EXPECT_EQ(info.duration, INT_MAX);
}

TEST(TrackInfoTest, SynchsafeToIntDoesNotMaskTheBytes) {
    // Each byte is shifted by a multiple of seven and joined by OR: 0x10 << 7 is 2048. A last byte
    // of 0xFF stays 255, where masking would leave 127. In the fourth row both bytes land on the
    // same bit, so OR gives 0x80 and adding would give 0x100.
    struct {
        unsigned char b[4];
        uint32_t expected;
    } const cases[] = {
        {{0x00, 0x00, 0x10, 0x00}, 2048},
        {{0x7F, 0x7F, 0x7F, 0x7F}, 0x0FFFFFFF},
        {{0x00, 0x00, 0x00, 0xFF}, 0xFF},
        {{0x00, 0x00, 0x01, 0x80}, 0x80 | 0x80},
        {{0xFF, 0xFF, 0xFF, 0xFF}, 0xFFu << 21 | 0xFFu << 14 | 0xFFu << 7 | 0xFFu},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrackInfo::SynchsafeToInt(c.b), c.expected);
    }
}

} // namespace
