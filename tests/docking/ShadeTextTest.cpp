// The shade bar's line of text: the layouts, the caption, and the cut of a
// text longer than its buffer at a character boundary of code page 932.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "BarWindow.h"
#include "TrackFixture.h"
#include "CaseName.h"
#include "panels/ShadeText.h"

namespace {

struct TextCase {
    const char* name;
    bool mixed;
    int printForm, printForm2;
    int index;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

const TextCase kTextCases[] = {
    {"nothing playing: the caption", false, 0, 2, -1, "Morvel List Version 1.09"},
    {"track 3, one artist, title only", false, 0, 2, 2, " 3.Three"},
    {"track 12 starts with its two digits", false, 0, 2, 11, "12.Twelve"},
    {"mixed artists, artist first", true, 0, 2, 0, " 1.A1 - One"},
    {"mixed artists, title first", true, 1, 2, 0, " 1.One - A1"},
    {"mixed artists, title only for any other code", true, 7, 0, 1, " 2.Two"},
    {"one artist, layout from the second setting", false, 2, 0, 1, " 2.A1 - Two"},
    {"an index past the end: no text", false, 0, 2, 12, ""},
};

class ShadeTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ShadeTextTest, ComposesTheLine) {
    const TextCase& c = GetParam();
    CTrackList list;
    const char* titles[] = {"One", "Two", "Three", "Four", "Five",   "Six",
                            "7",   "8",   "9",     "10",   "Eleven", "Twelve"};
    for (const char* title : titles) {
        AddTracks(list, nullptr, {{"A1", title, 0}});
    }
    list.mixedArtists = c.mixed;
    list.curIndex = c.index;
    char buf[kShadeTextSize];
    size_t length = ComposeShadeText(buf, list, c.printForm, c.printForm2, CodePage932());
    EXPECT_STREQ(buf, c.expected);
    EXPECT_EQ(length, std::strlen(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ShadeTextTest, ::testing::ValuesIn(kTextCases),
                         CaseName<TextCase>);

TEST(ShadeText, EmptyArtistAndTitlePrintAsEmpty) {
    CTrackList list;
    AddTracks(list, nullptr, {{"", "", 0}});
    list.curIndex = 0;
    list.mixedArtists = 1;
    char buf[kShadeTextSize];
    ComposeShadeText(buf, list, 0, 2, CodePage932());
    EXPECT_STREQ(buf, " 1. - ");
}

struct CutCase {
    const char* name;
    std::string title;
    size_t expectedLength;
};

void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name;
}

// "あ" is 82 A0 in code page 932; a trail byte may look like a lead byte.
std::string Repeat(const char* s, int n) {
    std::string out;
    while (n-- > 0) {
        out += s;
    }
    return out;
}

const CutCase kCutCases[] = {
    // " 1." is 3 bytes: 3 + 2 x 126 = 255 bytes fit exactly.
    {"double-byte characters that fit exactly", Repeat("\x82\xA0", 200), 255},
    // " 1.a" is 4 bytes: the 126th character's lead byte would be byte 255.
    {"a double-byte character split by the cut is dropped", "a" + Repeat("\x82\xA0", 200), 254},
    {"single-byte text is cut at 255", std::string(300, 'x'), 255},
    // 0x81 0x81 is one character whose trail byte is also a lead-byte value.
    {"trail bytes in the lead-byte range", "a" + Repeat("\x81\x81", 200), 254},
    {"a text that fits is left alone", "\x96\xE9\x96\xBE\x82\xAF", 3 + 6},
};

class ShadeTextCutTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(ShadeTextCutTest, CutsAtACharacterBoundary) {
    const CutCase& c = GetParam();
    CTrackList list;
    AddTracks(list, nullptr, {{"", c.title, 0}});
    list.curIndex = 0;
    char buf[kShadeTextSize];
    size_t length = ComposeShadeText(buf, list, 0, 2, CodePage932());
    EXPECT_EQ(length, c.expectedLength);
    EXPECT_EQ(std::strlen(buf), length);
    // Every byte up to the cut is the start of the text it came from.
    std::string full = " 1." + c.title;
    EXPECT_EQ(std::string(buf), full.substr(0, length));
}

INSTANTIATE_TEST_SUITE_P(Cuts, ShadeTextCutTest, ::testing::ValuesIn(kCutCases), CaseName<CutCase>);

} // namespace
