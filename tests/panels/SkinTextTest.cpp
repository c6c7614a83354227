// Text drawn cell by cell from the glyph bitmap: the character map, the
// cut-off rule, alignment and fill, and the two read-outs of the list panel.
#include <gtest/gtest.h>

#include <string>

#include "PanelDesk.h"

namespace {

// The glyph cell drawn at (x, y) as "column,row", "-" for none.
std::string CellAt(const Image& image, int x, int y) {
    // One pixel is enough to name a cell, because each glyph cell is filled with a single colour.
    int column = -1, row = -1;
    if (!DecodeGlyph(image.At(x, y), &column, &row)) {
        return "-";
    }
    return std::to_string(column) + "," + std::to_string(row);
}

// The cells of a line from x on, one every 5 pixels, until one is not a cell.
std::string Cells(const Image& image, int x, int y, int max = 40) {
    // Returns an empty string when the first position holds no cell. Pass max where more cells
    // follow directly, such as the fill after a read-out.
    std::string out;
    for (int i = 0; i < max && x + 5 * i < image.width; ++i) {
        const std::string cell = CellAt(image, x + 5 * i, y);
        if (cell == "-") {
            break;
        }
        out += (out.empty() ? "" : " ") + cell;
    }
    return out;
}

// Calls DrawSkinText directly on a small canvas, without painting the panel. The rectangle is 6
// pixels high, one glyph row, and starts at y = 5, so the tests sample there.
class SkinTextTest : public ::testing::Test {
protected:
    SkinTextTest() : desk(275, 116), canvas(200, 20) {}
    Image Draw(const char* text, int left, int right, BOOL leftAligned, BOOL fill) {
        // Wipes the previous text, since one test may draw many times on the same canvas.
        canvas.Fill(Rgb(255, 0, 255));
        desk.panel.DrawSkinText(canvas.Dc(), RECT{left, 5, right, 11}, text, leftAligned, fill);
        return canvas.Capture();
    }
    PanelDesk desk;
    Canvas canvas;
};

TEST_F(SkinTextTest, MapsEveryByteToItsCell) {
    struct Case {
        const char* text;
        const char* cells;
    } cases[] = {
        {"09", "0,1 9,1"},
        {"aA", "0,0 0,0"},
        {"zZ", "25,0 25,0"},
        {" \"@", "30,0 26,0 27,0"},
        {".:()", "11,1 12,1 13,1 14,1"},
        {"-'`!_", "15,1 16,1 16,1 17,1 18,1"},
        {"+\\/[]", "19,1 20,1 21,1 22,1 23,1"},
        {"^&%,=", "24,1 25,1 26,1 27,1 28,1"},
        {"$#?*", "29,1 30,1 3,2 4,2"},
        {";<>{", "29,0 29,0 29,0 29,0"},
        {"|~\x7f\x01", "29,0 29,0 29,0 29,0"},
        {"\x80\x95\xff", "29,0 29,0 29,0"},
    };
    // The full 200 pixels hold 40 cells, so no case is cut off. Bytes without a glyph of their
    // own, including those from 0x80 up, each take cell 29,0.
    for (const Case& c : cases) {
        const Image img = Draw(c.text, 0, 200, 1, 0);
        EXPECT_EQ(Cells(img, 0, 5), c.cells) << c.text;
    }
}

TEST_F(SkinTextTest, RunningTimeWithFillUpToTheRightEdge) {
    // Ten characters cover x = 10 to 59; the 40 pixels left up to 100 take eight spaces.
    const Image img = Draw("1:05/43:10", 10, 100, 1, 1);
    EXPECT_EQ(Cells(img, 10, 5),
              "1,1 12,1 0,1 5,1 21,1 4,1 3,1 12,1 1,1 0,1 30,0 30,0 30,0 30,0 30,0 30,0 30,0 30,0");
    EXPECT_EQ(CellAt(img, 100, 5), "-") << "fill stops at the right edge";
}

TEST_F(SkinTextTest, CutsOffWithAnEllipsisAndLeavesTheThirdCell) {
    // Six characters need 30 pixels but only 20 are there, four cells. One letter is kept and the
    // other three cells go to the ellipsis: its glyph, a space and one left as it was.
    const Image img = Draw("ABCDEF", 20, 40, 1, 0);
    EXPECT_EQ(CellAt(img, 20, 5), "0,0");
    EXPECT_EQ(CellAt(img, 25, 5), "10,1") << "ellipsis";
    EXPECT_EQ(CellAt(img, 30, 5), "30,0") << "space";
    EXPECT_EQ(CellAt(img, 35, 5), "-") << "third cell untouched";
}

TEST_F(SkinTextTest, ThreeCharactersAlwaysDrawWhole) {
    // Two cells of room for three characters: no cut-off applies, and the C is drawn beyond the
    // right edge at x = 30.
    const Image img = Draw("ABC", 20, 30, 1, 0);
    EXPECT_EQ(Cells(img, 20, 5), "0,0 1,0 2,0");
}

TEST_F(SkinTextTest, RightAlignedEndsAtTheRightEdge) {
    // Two characters of 5 pixels start at 100 - 10 = 90. The fill flag is set, yet the cell before
    // them stays untouched.
    const Image img = Draw("12", 180, 100, 0, 1); // left edge ignored, no fill
    EXPECT_EQ(Cells(img, 90, 5), "1,1 2,1");
    EXPECT_EQ(CellAt(img, 85, 5), "-");
    EXPECT_EQ(CellAt(img, 100, 5), "-");
}

TEST_F(SkinTextTest, EmptyTextWithFillDrawsSpaces) {
    const Image img = Draw("", 10, 30, 1, 1);
    EXPECT_EQ(Cells(img, 10, 5), "30,0 30,0 30,0 30,0");
}

TEST_F(SkinTextTest, WithoutGlyphBitmapNothingIsDrawn) {
    // Clears only the panel's handle; the desk keeps its own and deletes the bitmap through that.
    desk.panel.m_hTextBitmap = nullptr;
    const Image img = Draw("12", 0, 100, 1, 1);
    EXPECT_EQ(img.Count(Rgb(255, 0, 255), 0, 0, 200, 20), 200 * 20);
}

TEST(ListPanelReadouts, RunningAndElapsedTime) {
    PanelDesk desk(275, 116);
    desk.AddTracks({{"", "a", 65000}, {"", "b", 2525000}}); // album 43:10
    // The position lies far past the 65 s track and is shown as it is, with minutes running beyond
    // 59 instead of turning into hours.
    desk.SetPlaying(0, 3725000);                            // 62:05
    const Image img = desk.Paint();
    const int w = 275, h = 116;
    // The limit of 10 stops at the end of the text, because the fill behind it consists of cells
    // too.
    EXPECT_EQ(Cells(img, w - 144, h - 29, 10), "1,1 12,1 0,1 5,1 21,1 4,1 3,1 12,1 1,1 0,1");
    EXPECT_EQ(CellAt(img, w - 59, h - 29), "30,0") << "filled to the box's end";
    EXPECT_EQ(Cells(img, w - 64, h - 15), "0,1 5,1") << "seconds";
    EXPECT_EQ(Cells(img, w - 77, h - 15, 2), "6,1 2,1") << "minutes end at W - 67";
    EXPECT_EQ(CellAt(img, w - 67, h - 15), "-") << "the colon is the skin's";
}

TEST(ListPanelReadouts, HundredMinutesStartFurtherLeft) {
    PanelDesk desk(300, 145);
    desk.AddTracks({{"", "long", 7000000}});
    desk.SetPlaying(0, 6000000); // 100:00
    const Image img = desk.Paint();
    // Minutes are right-aligned at W - 67, so three digits of 5 pixels start at W - 82.
    EXPECT_EQ(Cells(img, 300 - 82, 145 - 15, 3), "1,1 0,1 0,1");
    EXPECT_EQ(Cells(img, 300 - 64, 145 - 15), "0,1 0,1");
}

TEST(ListPanelReadouts, BlanksWhileStoppedAndFirstTrackLength) {
    PanelDesk desk(275, 116);
    desk.AddTracks({{"", "a", 65000}, {"", "b", 2525000}});
    // State 0 also keeps SetPlaying from calling FollowPlaying with the index -1.
    desk.SetPlaying(-1, 0, 0); // stopped: curIndex -1 yields the first track
    const Image img = desk.Paint();
    EXPECT_EQ(Cells(img, 275 - 144, 116 - 29, 4), "1,1 12,1 0,1 5,1");
    EXPECT_EQ(Cells(img, 275 - 64, 116 - 15), "30,0 30,0");
    // Four blanks reach from W - 87 to W - 67, wide enough to cover three-digit minutes from an
    // earlier paint.
    EXPECT_EQ(Cells(img, 275 - 87, 116 - 15), "30,0 30,0 30,0 30,0");
}

TEST(ListPanelReadouts, EmptyAlbumShowsNoRunningTime) {
    PanelDesk desk(275, 116);
    const Image img = desk.Paint();
    // Not even fill is drawn here: a blanked read-out would give "30,0" instead of "-".
    EXPECT_EQ(CellAt(img, 275 - 144, 116 - 29), "-");
}

} // namespace
