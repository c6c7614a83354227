// Titles and artists outside code page 932 in the list and the shade bar:
// drawn from their UTF-16 forms as real glyphs (not "?"), and every cut of a
// UTF-16 text ends between characters, never inside a surrogate pair.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "PanelDesk.h"
#include "album/AlbumLoader.h"
#include "tests/album/Fixtures.h"
#include "panels/ShadeText.h"
#include "panels/Utf16Text.h"

namespace {

// True when a cut text ends on a character boundary: its last unit is no
// high surrogate waiting for its low half.
bool EndsBetweenCharacters(const std::wstring& text) {
    return text.empty() || !IsHighSurrogate(text.back());
}

bool HasBrokenPair(const std::wstring& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsHighSurrogate(text[i]) && (i + 1 == text.size() || !IsLowSurrogate(text[i + 1]))) {
            return true;
        }
        if (IsLowSurrogate(text[i]) && (i == 0 || !IsHighSurrogate(text[i - 1]))) {
            return true;
        }
    }
    return false;
}

std::wstring Wide(const std::u16string& text) {
    return std::wstring(text.begin(), text.end());
}

class UnicodeFitTest : public ::testing::Test {
protected:
    UnicodeFitTest() : desk(275, 116), dc(CreateCompatibleDC(nullptr)) {
        old = SelectObject(dc, desk.panel.m_hFont);
    }
    ~UnicodeFitTest() override {
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    int Width(const std::wstring& text) {
        SIZE size = {};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        return size.cx;
    }
    std::wstring Fit(const std::wstring& text, int maxWidth) {
        std::vector<wchar_t> buffer(text.size() + 3, L'\0');
        std::copy(text.begin(), text.end(), buffer.begin());
        desk.panel.FitTextToWidth(dc, buffer.data(), maxWidth);
        return buffer.data();
    }
    PanelDesk desk;
    HDC dc;
    HGDIOBJ old;
};

TEST_F(UnicodeFitTest, CutsAtEveryWidthKeepSurrogatePairsWhole) {
    const std::wstring texts[] = {
        Wide(u"\U0001F3B5\U0001F3B6\U0001F3B5\U0001F3B6\U0001F3B5\U0001F3B6"),
        Wide(u" 1. Café \U0001F3B5 한국어 노래 \U0001F600 表示設定"),
        Wide(u"a\U00020BB7\U00020BB7b\U0001F3B5"), // 𠮷 outside the BMP
    };
    for (const std::wstring& text : texts) {
        const int full = Width(text);
        for (int maxWidth = 0; maxWidth <= full + 4; maxWidth += 3) {
            SCOPED_TRACE(maxWidth);
            const std::wstring fitted = Fit(text, maxWidth);
            EXPECT_FALSE(HasBrokenPair(fitted));
            if (maxWidth >= full) {
                EXPECT_EQ(fitted, text);
                continue;
            }
            ASSERT_GE(fitted.size(), 3u);
            EXPECT_EQ(fitted.substr(fitted.size() - 3), L"...");
            const std::wstring kept = fitted.substr(0, fitted.size() - 3);
            EXPECT_TRUE(EndsBetweenCharacters(kept));
            EXPECT_EQ(text.compare(0, kept.size(), kept), 0) << "a prefix of the text";
            EXPECT_TRUE(kept.empty() || Width(fitted) <= maxWidth);
            EXPECT_LE(fitted.size(), text.size() + 2);
        }
    }
}

TEST(UnicodeComposeTest, RowTextOfLongPairsFitsItsBufferBetweenCharacters) {
    std::wstring emoji;
    for (int i = 0; i < 300; ++i) {
        emoji += Wide(u"\U0001F3B5");
    }
    for (int form : {0, 1, 2}) {
        for (size_t shift : {0, 1}) {
            SCOPED_TRACE(testing::Message() << form << "," << shift);
            std::wstring title(shift, L'a');
            title += emoji;
            wchar_t buffer[256];
            CListPanel::ComposeRowText(buffer, 256, 7, title.c_str(), title.c_str(), form);
            const std::wstring row = buffer;
            EXPECT_LE(row.size() + 2, 255u) << "room for the cut's two more units";
            EXPECT_FALSE(HasBrokenPair(row.substr(4)));
            EXPECT_EQ(row.substr(0, 4), L" 7. ");
        }
    }
}

TEST(UnicodeComposeTest, ShadeTextOfLongPairsIsCutBetweenCharacters) {
    CTrackList tracks;
    std::u16string emoji;
    for (int i = 0; i < 300; ++i) {
        emoji += u"\U0001F3B5";
    }
    for (size_t shift : {0, 1}) {
        tracks.Clear();
        auto* track = new TrackEntry{};
        track->artist = new char[2]{'?', 0};
        track->title = new char[2]{'?', 0};
        track->artistText = std::u16string(u"김");
        track->titleText.assign(shift, u'a');
        track->titleText += emoji;
        tracks.head = tracks.tail = track;
        tracks.curIndex = 0;
        for (int form : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << form << "," << shift);
            wchar_t buffer[kShadeTextSize];
            const size_t length = ComposeShadeText(buffer, tracks, form, form);
            EXPECT_EQ(length, std::wstring(buffer).size());
            EXPECT_LE(length, kShadeTextSize - 1);
            EXPECT_GE(length, kShadeTextSize - 2) << "cut only where the buffer ends";
            EXPECT_FALSE(HasBrokenPair(buffer));
            EXPECT_EQ(std::wstring(buffer).substr(0, 3), L" 1.");
        }
    }
    wchar_t buffer[kShadeTextSize];
    tracks.curIndex = 0;
    tracks.mixedArtists = 1;
    tracks.head->titleText = std::u16string(u"한국어");
    EXPECT_EQ(ComposeShadeText(buffer, tracks, 0, 2), 10u);
    EXPECT_EQ(std::wstring(buffer), Wide(u" 1.김 - 한국어"));
    tracks.curIndex = -1;
    ComposeShadeText(buffer, tracks, 0, 2);
    EXPECT_EQ(std::wstring(buffer), L"Morvel List Version 1.09");
}

// What one text looks like where the list draws its first row, and where
// the shade bar draws its line: the pixels of that area.
class GlyphDesk {
public:
    GlyphDesk() : desk(275, 116) { desk.AddTracks({{"", "x", 61000}}); }

    void SetTitle(const std::u16string& title) {
        TrackEntry* track = desk.owner->m_TrackList.head;
        // The 8-bit form as the album model makes it: "?" for what code
        // page 932 lacks, so that drawing it would show question marks.
        const std::string ansi = SystemCodePage().fromUtf16(title.data(), title.size());
        delete[] track->title;
        track->title = new char[ansi.size() + 1];
        std::copy(ansi.c_str(), ansi.c_str() + ansi.size() + 1, track->title);
        track->titleText = title;
    }

    std::vector<uint32_t> ListRow(const std::u16string& title) {
        SetTitle(title);
        desk.SetPlaying(-1, 0, 0);
        const Image image = desk.Paint();
        return Area(image, 12, 22, 170, desk.panel.m_nRowHeight);
    }

    std::vector<uint32_t> ShadeLine(const std::u16string& title) {
        SetTitle(title);
        desk.SetPlaying(0, 0, 1);
        Canvas canvas(275, 116);
        desk.owner->m_ShadePanel.Paint(canvas.Dc());
        return Area(canvas.Capture(), 4, 4, 170, 6);
    }

    PanelDesk desk;

private:
    static std::vector<uint32_t> Area(const Image& image, int x0, int y0, int w, int h) {
        std::vector<uint32_t> out;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                out.push_back(image.At(x, y));
            }
        }
        return out;
    }
};

// Latin with accents, Japanese, Korean and symbols, one character each:
// each is drawn as a glyph of its own, neither the "?" that the 8-bit form
// holds nor the box of a missing glyph. Korean and the symbols come from
// the fonts linked to the list font.
struct GlyphCase {
    const char* what;
    std::u16string text;
};
const GlyphCase kGlyphCases[] = {
    {"Latin e acute", u"é"},   {"Latin n tilde", u"ñ"},    {"Latin z caron", u"Ž"},
    {"Japanese kanji", u"曲"}, {"Japanese kana", u"う"},   {"Korean han", u"한"},
    {"Korean guk", u"국"},     {"symbol ball", u"\u26BD"}, {"symbol heart", u"\u2764"},
};
// Emoji outside the Basic Multilingual Plane: Windows draws them from a
// linked font; Wine 8's GDI draws each half of the surrogate pair as a
// missing glyph. Either way they never read as the "?" of the 8-bit form.
const GlyphCase kOutsideBmpCases[] = {
    {"emoji note", u"\U0001F3B5"},
    {"emoji face", u"\U0001F600"},
};

template <typename Draw> void ExpectRealGlyphs(Draw draw) {
    const std::vector<uint32_t> question = draw(u"?");
    const std::vector<uint32_t> missing = draw(u"\uE000");
    const std::vector<uint32_t> blank = draw(u" ");
    std::set<std::vector<uint32_t>> pictures;
    for (const GlyphCase& c : kGlyphCases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint32_t> picture = draw(c.text);
        EXPECT_NE(picture, question) << "drawn as a question mark";
        EXPECT_NE(picture, missing) << "drawn as the box of a missing glyph";
        EXPECT_NE(picture, blank) << "not drawn at all";
        EXPECT_TRUE(pictures.insert(picture).second) << "the same picture as another character";
    }
    for (const GlyphCase& c : kOutsideBmpCases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint32_t> picture = draw(c.text);
        EXPECT_NE(picture, question) << "drawn as a question mark";
        EXPECT_NE(picture, blank) << "not drawn at all";
    }
}

TEST(UnicodeGlyphTest, ListRowsDrawEveryScriptAsItsOwnGlyph) {
    GlyphDesk desk;
    ExpectRealGlyphs([&](const std::u16string& text) { return desk.ListRow(text); });
}

TEST(UnicodeGlyphTest, ShadeBarDrawsEveryScriptAsItsOwnGlyph) {
    GlyphDesk desk;
    ExpectRealGlyphs([&](const std::u16string& text) { return desk.ShadeLine(text); });
}

// From the tags and names of a real archive to the pixels: each track's row
// and bar line show its text as written, which for texts outside code page
// 932 is not what its 8-bit form would show.
TEST(UnicodeGlyphTest, TagEncodingsAndMemberNamesReachTheListAndTheBar) {
    const Bytes audio = MpegAudio({}, 1600);
    auto tagged = [&](unsigned char encoding, const Bytes& text) {
        return Concat({Id3v2Builder().Text("TIT2", encoding, text).Build(), audio});
    };
    struct Track {
        const char* what;
        ZipMember member;
        std::u16string wide; // as written
        bool inCodePage;     // the 8-bit form reads the same
    };
    std::vector<Track> tracks = {
        {"encoding 0, Shift-JIS", {"a.mp3", tagged(0, ToBytes("\x95\x5C\x8E\xA6"))}, u"表示", true},
        {"encoding 1",
         {"b.mp3", tagged(1, {0xFF, 0xFE, 'C', 0, 'a', 0, 'f', 0, 0xE9, 0})},
         u"Café",
         false},
        {"encoding 2", {"c.mp3", tagged(2, {0xD5, 0x5C, 0xAD, 0x6D})}, u"한국", false},
        {"encoding 3",
         {"d.mp3", tagged(3, ToBytes("\xC3\x91"
                                     "and\xC3\xBA \xE2\x98\x95"))},
         u"Ñandú ☕",
         false},
        {"name with flag bit 11", {"\xEA\xB3\xA1.mp3", audio, 0, 0x0800}, u"곡.mp3", false},
        {"name in code page 932", {"\x8B\xC8.mp3", audio}, u"曲.mp3", true},
    };
    ZipWriter zip;
    for (const Track& t : tracks) {
        zip.Add(t.member);
    }
    const Bytes archive = zip.Build();
    MemoryByteSource source(archive);

    GlyphDesk glyphs;
    PanelDesk& desk = glyphs.desk;
    desk.Resize(275, 160); // every track in view
    CTrackList& list = desk.owner->m_TrackList;
    list.Clear();
    ASSERT_EQ(LoadAlbum(source, *desk.entries, list, SystemCodePage()), 1);
    ASSERT_EQ(list.GetCount(), static_cast<int>(tracks.size()));
    desk.owner->m_bAlbumLoaded = 1;

    auto row = [&](int index) {
        desk.SetPlaying(-1, 0, 0);
        desk.panel.m_nShownPlaying = -1; // every row green, whatever the bar played
        const Image image = desk.Paint();
        std::vector<uint32_t> out;
        const int top = 22 + index * desk.panel.m_nRowHeight;
        for (int y = top; y < top + desk.panel.m_nRowHeight; ++y) {
            for (int x = 12; x < 12 + 170; ++x) {
                out.push_back(image.At(x, y));
            }
        }
        return out;
    };
    auto bar = [&](int index) {
        desk.SetPlaying(index, 0, 1);
        Canvas canvas(275, 160);
        desk.owner->m_ShadePanel.Paint(canvas.Dc());
        const Image image = canvas.Capture();
        std::vector<uint32_t> out;
        for (int y = 4; y < 10; ++y) {
            for (int x = 4; x < 4 + 170; ++x) {
                out.push_back(image.At(x, y));
            }
        }
        return out;
    };
    for (size_t i = 0; i < tracks.size(); ++i) {
        SCOPED_TRACE(tracks[i].what);
        const int index = static_cast<int>(i);
        TrackEntry* track = list.GetAt(index);
        EXPECT_EQ(track->titleText, tracks[i].wide);
        const std::vector<uint32_t> shownRow = row(index);
        const std::vector<uint32_t> shownBar = bar(index);

        // The same track with its 8-bit text read back through the code page.
        const std::u16string loaded = track->titleText;
        track->titleText = SystemCodePage().toUtf16(track->title, std::strlen(track->title));
        EXPECT_EQ(shownRow == row(index), tracks[i].inCodePage) << "list row";
        EXPECT_EQ(shownBar == bar(index), tracks[i].inCodePage) << "shade bar";
        // And with the text as written: the very pictures shown.
        track->titleText = tracks[i].wide;
        EXPECT_EQ(row(index), shownRow);
        EXPECT_EQ(bar(index), shownBar);
        track->titleText = loaded;
    }
}

// Writes the list and the shade bar with titles in four scripts: set
// MVL_UNICODE_SHOT to a path prefix (PREFIX-list.bmp, PREFIX-shade.bmp).
TEST(UnicodeGlyphTest, Screenshot) {
    const char* prefix = std::getenv("MVL_UNICODE_SHOT");
    PanelDesk desk(300, 150, false);
    desk.AddTracks(
        {{"", "", 61000, u"Artiste", u"Café de la Noël"},
         {"", "", 62000, u"Artiste", u"表示設定のうた"},
         {"", "", 63000, u"가수", u"한국어 노래"},
         {"", "", 64000, u"Artiste", u"\U0001F3B5 Emoji \U0001F600 Ž \u26BD\u2603\u2764"},
         {"", "", 65000, u"가수", u"Mixed 日本 한국 Ñandú \U0001F3B6"}});
    desk.SetPlaying(2, 1000, 1);
    desk.owner->m_nPrintForm = 1;
    const Image list = desk.Paint();
    Canvas bar(300, 150);
    desk.owner->m_ShadePanel.Paint(bar.Dc());
    if (prefix && *prefix) {
        list.SaveBmp(std::string(prefix) + "-list.bmp");
        bar.Capture().SaveBmp(std::string(prefix) + "-shade.bmp");
    }
}

} // namespace
