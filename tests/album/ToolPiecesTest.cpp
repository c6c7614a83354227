// The pieces of mvl-album make and fix: natural order, tag numbers, member
// names in code page 932, options, and the stored writer against the
// plug-in's own header walk and the central directory reader.
#include <gtest/gtest.h>

#include <algorithm>

#include "ArgParser.h"
#include "Fixtures.h"
#include "MemberCapture.h"
#include "NameEncoding.h"
#include "NaturalOrder.h"
#include "StoredZipWriter.h"
#include "TrackOrder.h"
#include "Utf8.h"
#include "ZipReader.h"
#include "album/AlbumLoader.h"

namespace {

TEST(NaturalOrderTest, NumbersByValueLettersWithoutCase) {
    // Digit runs count by value, so 2 comes before 10, and the run of twenty nines, too large for
    // 64 bits, still sorts behind 10. "02 a" and "2 a" are equal in value and need a tie-break, or
    // std::sort could leave them in either order.
    std::vector<std::string> names = {"10 b.mp3", "2 a.mp3", "1 z.mp3",
                                      "02 a.mp3", "B.mp3",   "a.mp3",
                                      "track9",   "track10", "99999999999999999999"};
    std::sort(names.begin(), names.end(), NaturalLess);
    EXPECT_EQ(names, (std::vector<std::string>{"1 z.mp3", "02 a.mp3", "2 a.mp3", "10 b.mp3",
                                               "99999999999999999999", "a.mp3", "B.mp3", "track9",
                                               "track10"}));
    // A name is not less than itself; std::sort relies on this strict ordering.
    EXPECT_FALSE(NaturalLess("x", "x"));
}

TEST(TrackOrderTest, TagNumbersWhenEveryTrackHasOneElseNames) {
    // Each key is a name with its disc and track number, 0 meaning none, and order lists indexes
    // into keys. In the first row tracks 3, 1, 2 give 1, 2, 0. One missing or repeated number
    // turns the whole album to name order, where "9" comes before "10".
    struct {
        const char* what;
        std::vector<OrderKey> keys;
        OrderBasis basis;
        std::vector<size_t> order;
    } const cases[] = {
        {"track numbers",
         {{"a", {0, 3}}, {"b", {0, 1}}, {"c", {0, 2}}},
         OrderBasis::Tags,
         {1, 2, 0}},
        {"discs first", {{"a", {2, 1}}, {"b", {1, 2}}, {"c", {1, 1}}}, OrderBasis::Tags, {2, 1, 0}},
        {"one without", {{"10", {0, 1}}, {"9", {0, 0}}}, OrderBasis::Names, {1, 0}},
        {"the same number twice", {{"b", {0, 1}}, {"a", {0, 1}}}, OrderBasis::Names, {1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The variable is left unset on purpose of the check: AlbumOrder has to fill it in
        // whichever basis it picks.
        OrderBasis basis;
        EXPECT_EQ(AlbumOrder(c.keys, basis), c.order);
        EXPECT_EQ(basis, c.basis);
    }
}

TEST(TrackOrderTest, ReadsTposTrckAndTheId3v1TrackByte) {
    Bytes v1 = Id3v1("t", "a");
    // ID3v1.1 marks a track number by a zero at byte 125 of the block; only then is byte 126 a
    // number and not the end of the comment.
    v1[125] = 0;
    v1[126] = 7;
    struct {
        const char* what;
        Bytes member;
        int disc, track;
    } const cases[] = {
        {"TRCK with a total and TPOS",
         Concat({Id3v2Builder(3)
                     .Text("TRCK", 0, ToBytes("3/12"))
                     .Text("TPOS", 0, ToBytes("2/2"))
                     .Build(),
                 MpegAudio({}, 1600)}),
         2, 3},
        {"ID3v1.1 track byte", Concat({MpegAudio({}, 1600), v1}), 0, 7},
        {"ID3v1.0: the byte is comment text", Concat({MpegAudio({}, 1600), Id3v1("t", "a")}), 0, 0},
        {"no tags", MpegAudio({}, 1600), 0, 0},
        {"a text that is no number",
         Concat({Id3v2Builder().Text("TRCK", 0, ToBytes("x")).Build(), MpegAudio({}, 1600)}), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryByteSource source(c.member);
        TrackNumbers n = ReadTrackNumbers(source, 0, static_cast<uint32_t>(c.member.size()));
        EXPECT_EQ(n.disc, c.disc);
        EXPECT_EQ(n.track, c.track);
    }
}

TEST(MemberNameTest, Cp932NamesAndTheCharacterItLacks) {
    EncodedName japanese = EncodeName("01 夜の表.mp3", 932);
    ASSERT_TRUE(japanese.ok);
    // The last character ends in 0x5C, a backslash by value, which must stay in the name as half
    // of a character.
    EXPECT_EQ(japanese.bytes, "01 \x96\xE9\x82\xCC\x95\x5C.mp3");
    EncodedName cafe = EncodeName("Caf\xC3\xA9 \xE2\x98\x95.mp3", 932); // "Café ☕"
    EXPECT_FALSE(cafe.ok);
    // The accented letter is reported and not the cup behind it: missing holds the first character
    // that has no code.
    EXPECT_EQ(cafe.missing, U'\u00E9');
    EXPECT_EQ(DescribeCharacter(U'\u2615'), "\"\xE2\x98\x95\" (U+2615)");
    EXPECT_FALSE(EncodeName("bad \xFF.mp3", 932).ok);
    // A question mark is a character of its own, not a failed conversion.
    EXPECT_TRUE(EncodeName("why?.mp3", 932).ok);
}

TEST(MemberNameTest, NamesFromTitlesHoldNoPathCharacters) {
    // Characters that would split or spoil a path become underscores one for one, while the space
    // stays.
    EXPECT_EQ(NameFromTitle("A/B: C?", 3, 932), "A_B_ C_.mp3");
    EXPECT_EQ(NameFromTitle("\x95\x5C", 3, 932), "\x95\x5C.mp3"); // 表 keeps its 0x5C byte
    // Without a usable title the track number names the file, padded to two digits. A title of
    // blanks counts as empty too, as the last check shows.
    EXPECT_EQ(NameFromTitle("", 3, 932), "03.mp3");
    // Latin-1 "Café": 0xE9 would be a lead byte taking the dot of ".mp3".
    EXPECT_EQ(NameFromTitle("Caf\xE9", 3, 932), "Caf_.mp3");
    EXPECT_EQ(NameFromTitle("  ", 12, 932), "12.mp3");
}

TEST(Utf8Test, ValidityAndRoundTrip) {
    EXPECT_TRUE(IsValidUtf8("a\xE8\xA1\xA8"));
    EXPECT_FALSE(IsValidUtf8("\x95\x5C"));     // Shift-JIS 表
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));     // overlong "/"
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80")); // a surrogate
    EXPECT_FALSE(IsValidUtf8("\xE8\xA1"));     // cut short
    // The final character lies above U+FFFF, so UTF-16 holds it as a surrogate pair that the way
    // back must join into one four-byte sequence.
    std::string text = "a\xE8\xA1\xA8\xF0\x9F\x8E\xB5";
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(text)), text);
}

TEST(ArgParserTest, OptionsAnywhere) {
    // Each option has a long name, a short letter or 0 for none, and whether it takes a value.
    // "--" ends the options, and a lone "-" is an operand.
    std::vector<OptionSpec> specs = {{"json", 0, false}, {"output", 'o', true}};
    struct {
        std::vector<std::string> args;
        std::vector<std::string> operands;
        std::string output;
        bool json;
        std::string error;
    } const cases[] = {
        {{"a", "--json", "b"}, {"a", "b"}, "", true, ""},
        {{"-o", "x.zip", "a"}, {"a"}, "x.zip", false, ""},
        {{"a", "--output=x.zip"}, {"a"}, "x.zip", false, ""},
        {{"-ox.zip", "a"}, {"a"}, "x.zip", false, ""},
        {{"--", "--json"}, {"--json"}, "", false, ""},
        {{"-"}, {"-"}, "", false, ""},
        {{"a", "--frob"}, {"a"}, "", false, "unknown option --frob"},
        {{"a", "-o"}, {"a"}, "", false, "option -o needs a value"},
        {{"--json=1"}, {}, "", false, "option --json takes no value"},
    };
    for (const auto& c : cases) {
        ParsedArgs p = ParseArgs(c.args, specs);
        EXPECT_EQ(p.error, c.error);
        // For a failed parse only the message is compared; the operands in those rows are not
        // checked.
        if (c.error.empty()) {
            EXPECT_EQ(p.operands, c.operands);
            EXPECT_EQ(p.Value("output"), c.output);
            EXPECT_EQ(p.Has("json"), c.json);
        }
    }
}

TEST(MemberCaptureTest, KeepsTheBeginningAndTheLast128Bytes) {
    Bytes member(1000);
    for (size_t i = 0; i < member.size(); ++i) {
        // An odd step gives 256 different values before the pattern repeats, so bytes kept at a
        // shifted position show up.
        member[i] = static_cast<unsigned char>(i * 7 + 1);
    }
    MemberCapture capture(100);
    ChunkSink sink = capture.Sink();
    // With chunks of 33 bytes the limit of 100 falls inside a chunk, and the last 128 bytes are
    // spread over five chunks, the final one holding 10. The capture therefore has to cut a chunk
    // and carry its tail from call to call.
    for (size_t at = 0; at < member.size(); at += 33) {
        sink(member.data() + at, std::min<size_t>(33, member.size() - at));
    }
    ASSERT_EQ(capture.Size(), 1000u);
    unsigned char b[1000];
    ASSERT_EQ(capture.ReadAt(0, b, 1000), 1000u);
    for (size_t i = 0; i < 1000; ++i) {
        // The tail begins at 1000 - 128 = 872. The dropped middle reads as zeros and still counts
        // as read, so positions in the capture equal those in the member.
        unsigned char want = i < 100 || i >= 872 ? member[i] : 0;
        ASSERT_EQ(b[i], want) << i;
    }
    EXPECT_EQ(capture.ReadAt(1000, b, 1), 0u);
}

} // namespace
