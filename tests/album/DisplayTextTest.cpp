// The UTF-16 forms of artists and titles kept beside the 8-bit ones: every
// tag encoding with texts inside and outside code page 932, the ID3v1
// fields, titles from member names, and the artist mix they decide.
#include <gtest/gtest.h>

#include <cstring>

#include "Fixtures.h"
#include "album/AlbumLoader.h"
#include "album/Id3Text.h"
#include "album/MemberName.h"
#include "album/TrackInfo.h"
#include "album/TrackList.h"

namespace {

// One audio format for all members here, so that the rows differ only in their tags and names.
const MpegSpec kMpeg{3, 1, 9, 0, false};

// Writes each code unit with its low byte first, so 本 (U+672C) becomes 2C 67. A surrogate pair
// passes through as two units. No terminator is added; a row that wants a NUL puts it in the text.
Bytes Utf16Le(const std::u16string& text, bool bom) {
    Bytes out;
    if (bom) {
        out = {0xFF, 0xFE};
    }
    for (char16_t u : text) {
        out.push_back(static_cast<unsigned char>(u & 0xFF));
        out.push_back(static_cast<unsigned char>(u >> 8));
    }
    return out;
}

// The same with the high byte first: 本 becomes 67 2C. Encoding 1 needs the byte order mark to tell
// the two orders apart; the encoding 2 row goes without it, as that encoding is big-endian by
// definition.
Bytes Utf16Be(const std::u16string& text, bool bom) {
    Bytes out;
    if (bom) {
        out = {0xFE, 0xFF};
    }
    for (char16_t u : text) {
        out.push_back(static_cast<unsigned char>(u >> 8));
        out.push_back(static_cast<unsigned char>(u & 0xFF));
    }
    return out;
}

// Each row stores the same text as title and artist, then compares both forms of both fields, so
// the two must go through the same decoding rules.
TEST(DisplayTextTest, EveryTagEncodingKeepsItsUtf16Form) {
    // The 8-bit form gets one '?' for each character that code page 932 lacks, not one per code
    // unit: the surrogate pair in "a?b" gives a single mark. Malformed UTF-8 is replaced byte by
    // byte, so FF and C3 give two U+FFFD in one form and two '?' in the other.
    struct {
        const char* what;
        unsigned char encoding;
        Bytes text;
        std::string ansi;    // the 8-bit form, code page 932
        std::u16string wide; // the form drawn
    } const cases[] = {
        {"encoding 0, Shift-JIS", 0, ToBytes("\x95\x5C\x8E\xA6"), "\x95\x5C\x8E\xA6", u"表示"},
        {"encoding 0, ASCII up to the NUL", 0, ToBytes(std::string("ab\0c", 4)), "ab", u"ab"},
        {"encoding 1, little-endian BOM, Latin accents", 1, Utf16Le(u"Café Noël", true),
         "Caf? No?l", u"Café Noël"},
        {"encoding 1, big-endian BOM, Korean", 1, Utf16Be(u"한국어", true), "???", u"한국어"},
        {"encoding 1, Japanese kept in both forms", 1, Utf16Le(u"本日", true), "\x96\x7B\x93\xFA",
         u"本日"},
        {"encoding 1, a surrogate pair", 1, Utf16Le(u"a\U0001F3B5b", true), "a?b", u"a\U0001F3B5b"},
        {"encoding 1 ends at its NUL", 1, Utf16Le(std::u16string(u"x\0y", 3), true), "x", u"x"},
        {"encoding 2, mixed", 2, Utf16Be(u"曲 é 곡", false), "\x8B\xC8 ? ?", u"曲 é 곡"},
        {"encoding 3, emoji and Latin", 3, ToBytes("\xF0\x9F\x8E\xB5 \xC5\xBD"), "? ?",
         u"\U0001F3B5 Ž"},
        {"encoding 3, Korean", 3, ToBytes("\xED\x95\x9C\xEA\xB8\x80"), "??", u"한글"},
        {"encoding 3 with a BOM", 3, ToBytes("\xEF\xBB\xBF\xE6\x9B\xB2"), "\x8B\xC8", u"曲"},
        {"encoding 3, malformed", 3, ToBytes("a\xFF\xC3z"), "a??z", u"a\uFFFD\uFFFDz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes member = Concat({Id3v2Builder()
                                   .Text("TIT2", c.encoding, c.text)
                                   .Text("TPE1", c.encoding, c.text)
                                   .Build(),
                               MpegAudio(kMpeg, 1600)});
        // The source holds nothing but the member, hence offset 0 and the full size in the call to
        // Analyse.
        MemoryByteSource source(member);
        TrackInfo info;
        info.Analyse(source, 0, static_cast<uint32_t>(member.size()), CodePage932());
        EXPECT_EQ(std::string(info.GetTitle()), c.ansi);
        EXPECT_EQ(std::u16string(info.GetTitleText()), c.wide);
        EXPECT_EQ(std::string(info.GetArtist()), c.ansi);
        EXPECT_EQ(std::u16string(info.GetArtistText()), c.wide);
    }
}

TEST(DisplayTextTest, Id3v1FieldsReadThroughTheCodePage) {
    Bytes member = Concat(
        {MpegAudio(kMpeg, 1600), Id3v1("\x83\x5C\x83\x93\x83\x4F   ", "\xB1rt")}); // ソング, ｱrt
    MemoryByteSource source(member);
    TrackInfo info;
    info.Analyse(source, 0, static_cast<uint32_t>(member.size()), CodePage932());
    // The three spaces that pad the title in its fixed-width field must not show up in the result,
    // nor the zero bytes behind them.
    EXPECT_EQ(std::u16string(info.GetTitleText()), u"ソング");
    EXPECT_EQ(std::u16string(info.GetArtistText()), u"ｱrt");
}

TEST(DisplayTextTest, BothFormsComeFromTheSameSource) {
    // An empty TPE1 falls back to ID3v1 in both forms; a TIT2 in UTF-16 wins
    // over the ID3v1 title in both.
    Bytes member = Concat({Id3v2Builder()
                               .Text("TPE1", 1, Utf16Le(u"", true))
                               .Text("TIT2", 1, Utf16Le(u"한", true))
                               .Build(),
                           MpegAudio(kMpeg, 1600), Id3v1("old title", "old artist")});
    MemoryByteSource source(member);
    TrackInfo info;
    info.Analyse(source, 0, static_cast<uint32_t>(member.size()), CodePage932());
    EXPECT_STREQ(info.GetArtist(), "old artist");
    EXPECT_EQ(std::u16string(info.GetArtistText()), u"old artist");
    // 한 is not in code page 932, so the 8-bit title is "?". Taking the readable "old title" here
    // instead would make the two forms name different titles.
    EXPECT_STREQ(info.GetTitle(), "?");
    EXPECT_EQ(std::u16string(info.GetTitleText()), u"한");
}

TEST(DisplayTextTest, DecodingNeverGrowsPastTheBodysBytes) {
    // Every byte value as encoding 3 and as encoding 1: at most one code
    // unit per byte, whatever the bytes are.
    for (unsigned char encoding : {0, 1, 2, 3}) {
        Bytes body = {encoding};
        // Starts at 1 because a zero byte could end the text early and leave the rest of the
        // values undecoded.
        for (int b = 1; b < 256; ++b) {
            body.push_back(static_cast<unsigned char>(b));
        }
        std::u16string wide =
            DecodeId3Utf16(body.data(), static_cast<uint32_t>(body.size()), CodePage932());
        // The encoding byte is not text, so the 256-byte body allows at most 255 code units.
        EXPECT_LE(wide.size(), body.size() - 1) << int(encoding);
    }
    // A null body of length 0 must give an empty text without being read.
    EXPECT_TRUE(DecodeId3Utf16(nullptr, 0, CodePage932()).empty());
}

// Neither Korean artist exists in code page 932, so only the UTF-16 forms can tell the two apart
// when the mix is decided.
TEST(DisplayTextTest, TitleFromTheMemberNameAndArtistMix) {
    Bytes untagged = MpegAudio(kMpeg, 1600);
    Bytes korean1 = Concat({Id3v2Builder().Text("TPE1", 3, ToBytes("\xEA\xB9\x80")).Build(),
                            MpegAudio(kMpeg, 1600)}); // 김
    Bytes korean2 = Concat({Id3v2Builder().Text("TPE1", 3, ToBytes("\xEC\x9D\xB4")).Build(),
                            MpegAudio(kMpeg, 1600)}); // 이
    // The first name has a folder to cut off, but the 0x5C inside ソ (83 5C) must not be taken for
    // a separator. The other two have an artist and no title, so their titles come from the names
    // as well.
    Bytes file = ZipWriter()
                     .Add("disc\\\x83\x5C\x83\x93\x83\x4F.mp3", untagged) // ソング.mp3
                     .Add("b.mp3", korean1)
                     .Add("c.mp3", korean2)
                     .Build();
    MemoryByteSource source(file);
    CArchiveIndex index;
    CTrackList tracks;
    ASSERT_EQ(LoadAlbum(source, index, tracks, CodePage932()), 1);
    // Stops the test here if a track is absent, because the lines below dereference GetAt without
    // a check.
    ASSERT_EQ(tracks.GetCount(), 3);
    EXPECT_EQ(tracks.GetAt(0)->titleText, u"ソング.mp3");
    EXPECT_EQ(tracks.GetAt(1)->titleText, u"b.mp3");
    EXPECT_EQ(tracks.GetAt(1)->artistText, u"김");
    EXPECT_EQ(tracks.GetAt(2)->artistText, u"이");
    // "?" and "?" in 8 bits, yet two different artists.
    EXPECT_STREQ(tracks.GetAt(1)->artist, tracks.GetAt(2)->artist);
    EXPECT_EQ(tracks.mixedArtists, 1);
}

// Flag bit 11 declares a ZIP name to be UTF-8, but the bytes have the last word. A flagged name
// that is not valid UTF-8 is read as code page 932, and an unflagged name that is valid UTF-8 is
// read as UTF-8. The bytes of ソング cannot be mistaken for it, since 83 cannot start a UTF-8
// character.
TEST(DisplayTextTest, TitlesFromMemberNamesKeepTheNamesOwnEncoding) {
    struct {
        const char* what;
        std::string name;
        uint16_t flags;
        std::string title;   // 8-bit, code page 932
        std::u16string wide; // drawn
    } const cases[] = {
        {"flag bit 11, UTF-8 outside code page 932", "disc/Caf\xC3\xA9 \xED\x95\x9C.mp3", 0x0800,
         "Caf? ?.mp3", u"Café 한.mp3"},
        {"flag bit 11, Japanese", "\xE6\x9B\xB2.mp3", 0x0800, "\x8B\xC8.mp3", u"曲.mp3"},
        {"no flag, code page 932 bytes", "cd\\\x83\x5C\x83\x93\x83\x4F.mp3", 0,
         "\x83\x5C\x83\x93\x83\x4F.mp3", u"ソング.mp3"},
        {"no flag, a trail byte 0x5C is no separator", "\x95\x5C.mp3", 0, "\x95\x5C.mp3",
         u"表.mp3"},
        {"no flag, UTF-8 as Info-ZIP stores it", "\xEC\x95\xA8\xEB\xB2\x94/\xEA\xB3\xA1.mp3", 0,
         "?.mp3", u"곡.mp3"},
        {"flag bit 11 on bytes that are no UTF-8", "\x83\x41.mp3", 0x0800, "\x83\x41.mp3",
         u"ア.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Filled in field by field because the Add that takes a name and data has no parameter for
        // the flags.
        ZipMember member;
        member.name = c.name;
        member.flags = c.flags;
        member.data = MpegAudio(kMpeg, 1600);
        Bytes file = ZipWriter().Add(member).Build();
        MemoryByteSource source(file);
        CArchiveIndex index;
        CTrackList tracks;
        ASSERT_EQ(LoadAlbum(source, index, tracks, CodePage932()), 1);
        EXPECT_EQ(std::string(tracks.head->title), c.title);
        EXPECT_EQ(tracks.head->titleText, c.wide);
    }
}

} // namespace
