// Fitting row texts to their width and composing them in their buffer,
// double-byte characters of code page 932 kept whole.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "PanelDesk.h"

namespace {

// True when text ends on a character boundary, walked from its start.
bool EndsOnCharacterBoundary(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        i += IsDBCSLeadByte(static_cast<BYTE>(text[i])) ? 2 : 1;
    }
    return i == text.size();
}

class FitTextTest : public ::testing::Test {
protected:
    FitTextTest() : desk(275, 116), dc(CreateCompatibleDC(nullptr)) {
        old = SelectObject(dc, desk.panel.m_hFont);
    }
    ~FitTextTest() override {
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    int Width(const std::string& text) {
        SIZE size = {};
        GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
        return size.cx;
    }
    std::string Fit(const std::string& text, int maxWidth) {
        char buffer[300] = {};
        std::memcpy(buffer, text.c_str(), text.size());
        desk.panel.FitTextToWidth(dc, buffer, maxWidth);
        return buffer;
    }
    PanelDesk desk;
    HDC dc;
    HGDIOBJ old;
};

TEST_F(FitTextTest, CodePageIs932) {
    ASSERT_EQ(GetACP(), 932u) << "the tests run under the Japanese locale";
}

TEST_F(FitTextTest, TextThatFitsStaysAsItIs) {
    const std::string text = "07. Title";
    EXPECT_EQ(Fit(text, Width(text)), text);
}

TEST_F(FitTextTest, CutsNeverLeaveALeadByteAlone) {
    // 亜 is 88 9F: its trail byte is also a lead-byte value, so a cut that
    // only looks at the two bytes around it would split the character before.
    const std::string texts[] = {
        "\x88\x9F"
        "A\x88\x9F"
        "B\x88\x9F\x88\x9F"
        "CD",                                    // 亜A亜B亜亜CD
        "\x83\x5C\x83\x74\x83\x67",              // ソフト: 5C trail bytes
        "ab\x95\x5C\x8E\xA6\x90\xDD\x92\xE8xyz", // ab表示設定xyz
        "\x81\x81\x81\x81\x81\x81\x81\x81",      // four 〃, all lead values
    };
    for (const std::string& text : texts) {
        const int full = Width(text);
        for (int max = 0; max <= full; ++max) {
            const std::string out = Fit(text, max);
            if (out == text) {
                continue;
            }
            ASSERT_GE(out.size(), 3u);
            ASSERT_EQ(out.substr(out.size() - 3), "...");
            const std::string kept = out.substr(0, out.size() - 3);
            EXPECT_EQ(text.compare(0, kept.size(), kept), 0);
            EXPECT_TRUE(EndsOnCharacterBoundary(kept)) << "max " << max << ": " << kept.size();
            EXPECT_LE(out.size(), text.size() + 2);
            if (!kept.empty()) {
                EXPECT_LE(Width(out), max) << "fits";
            }
        }
    }
}

TEST_F(FitTextTest, EvenTheDotsTooWideLeaveOnlyTheDots) {
    EXPECT_EQ(Fit("Some title", 0), "...");
}

struct ComposeCase {
    const char* artist;
    const char* title;
    int form;
    const char* expected;
};

TEST(ComposeRowText, FormsOfTheRowText) {
    const ComposeCase cases[] = {
        {"Artist", "Title", 0, " 7. Artist - Title"},
        {"Artist", "Title", 1, " 7. Title - Artist"},
        {"Artist", "Title", 2, " 7. Title"},
        {"Artist", "Title", 5, " 7. Title"},
        {"", "Title", 0, " 7. Title"},
        {"", "Title", 1, " 7. Title"},
    };
    for (const ComposeCase& c : cases) {
        char buffer[256];
        CListPanel::ComposeRowText(buffer, sizeof buffer, 7, c.artist, c.title, c.form);
        EXPECT_STREQ(buffer, c.expected);
    }
    char buffer[256];
    CListPanel::ComposeRowText(buffer, sizeof buffer, 12, "a", "b", 0);
    EXPECT_STREQ(buffer, "12. a - b");
}

TEST(ComposeRowText, LongTagsAreCutAtCharactersToLeaveRoomForTheDots) {
    std::string wide;
    for (int i = 0; i < 200; ++i) {
        wide += "\x88\x9F"; // 亜, 400 bytes
    }
    const std::string odd = "x" + wide; // a boundary one byte later
    const std::string pairs[][2] = {{wide, wide}, {odd, wide}, {"short", odd}, {odd, "t"}};
    for (int form = 0; form < 3; ++form) {
        for (const auto& pair : pairs) {
            char buffer[256];
            std::memset(buffer, 'Z', sizeof buffer);
            CListPanel::ComposeRowText(buffer, sizeof buffer, 1, pair[0].c_str(), pair[1].c_str(),
                                       form);
            const std::string text = buffer;
            EXPECT_LE(text.size(), 253u) << "room for \"...\" growth and the NUL";
            EXPECT_TRUE(EndsOnCharacterBoundary(text));
            // The second text of the pair ends the row; its cut sits on a
            // character boundary of that text too.
            const std::string separator = " - ";
            const size_t at = text.find(separator);
            if (form != 2) {
                ASSERT_NE(at, std::string::npos);
                EXPECT_TRUE(EndsOnCharacterBoundary(text.substr(4, at - 4)));
            }
        }
    }
    // A short artist keeps all of itself and the title takes the rest.
    char buffer[256];
    CListPanel::ComposeRowText(buffer, sizeof buffer, 1, "short", wide.c_str(), 0);
    EXPECT_EQ(std::string(buffer).substr(0, 12), " 1. short - ");
    EXPECT_GE(std::strlen(buffer), 250u);
}

TEST(ComposeRowText, ATagEndingInALoneLeadByteLosesIt) {
    char buffer[256];
    CListPanel::ComposeRowText(buffer, sizeof buffer, 1, "ab\x88", "cd", 0);
    EXPECT_STREQ(buffer, " 1. ab - cd");
}

} // namespace
