// Painting of the list panel: the frame tiled from the skin, the rows and
// their colours, the thumb and the knob. The coded skin tells for every
// pixel of the result which skin pixel was copied there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelDesk.h"

namespace {

constexpr int kInactive = 21;

bool Inside(const std::vector<RECT>& rects, int x, int y) {
    for (const RECT& r : rects) {
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
            return true;
        }
    }
    return false;
}

// Pixels of the block (dx, dy, w, h) that do not come from the skin block at
// (sx, sy), leaving out the parts drawn over it.
int Mismatches(const Image& image, int dx, int dy, int w, int h, int sx, int sy,
               const std::vector<RECT>& overlays = {}) {
    int bad = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (Inside(overlays, dx + x, dy + y)) {
                continue;
            }
            int gotX = -1, gotY = -1;
            if (!DecodeSkin(image.At(dx + x, dy + y), &gotX, &gotY) || gotX != sx + x ||
                gotY != sy + y) {
                ++bad;
            }
        }
    }
    return bad;
}

// The skin pixel at an image pixel, as "x,y", or "-" when it is none.
std::string SkinAt(const Image& image, int x, int y) {
    int sx = -1, sy = -1;
    if (!DecodeSkin(image.At(x, y), &sx, &sy)) {
        return "-";
    }
    return std::to_string(sx) + "," + std::to_string(sy);
}

TEST(ListPanelPaint, TilesTheFrameAtTheSmallestSize) {
    PanelDesk desk(275, 116);
    const Image img = desk.Paint();
    const std::vector<RECT> drawnOver = {
        {12, 22, 255, 78},    // the list, 243 wide
        {260, 20, 268, 38},   // the scroll thumb
        {188, 101, 208, 107}, // blank elapsed minutes
        {211, 101, 221, 107}, // blank elapsed seconds
    };
    const int a = kInactive; // the test window does not have the focus
    EXPECT_EQ(Mismatches(img, 0, 0, 25, 20, 0, a), 0) << "left corner";
    EXPECT_EQ(Mismatches(img, 250, 0, 25, 20, 153, a), 0) << "right corner";
    EXPECT_EQ(Mismatches(img, 87, 0, 100, 20, 26, a), 0) << "caption at 87";
    // Filler runs: 25, 25, 12 on the left and 25, 25, 13 on the right.
    EXPECT_EQ(Mismatches(img, 25, 0, 25, 20, 127, a), 0);
    EXPECT_EQ(Mismatches(img, 50, 0, 25, 20, 127, a), 0);
    EXPECT_EQ(Mismatches(img, 75, 0, 12, 20, 127, a), 0);
    EXPECT_EQ(Mismatches(img, 187, 0, 25, 20, 127, a), 0);
    EXPECT_EQ(Mismatches(img, 212, 0, 25, 20, 127, a), 0);
    EXPECT_EQ(Mismatches(img, 237, 0, 13, 20, 127, a), 0);
    // Two whole side tiles on each side.
    EXPECT_EQ(Mismatches(img, 0, 20, 25, 29, 0, 42, drawnOver), 0);
    EXPECT_EQ(Mismatches(img, 0, 49, 25, 29, 0, 42, drawnOver), 0);
    EXPECT_EQ(Mismatches(img, 250, 20, 25, 29, 26, 42, drawnOver), 0);
    EXPECT_EQ(Mismatches(img, 250, 49, 25, 29, 26, 42, drawnOver), 0);
    // The bottom parts meet with no filler between them.
    EXPECT_EQ(Mismatches(img, 0, 78, 125, 38, 0, 72, drawnOver), 0);
    EXPECT_EQ(Mismatches(img, 125, 78, 150, 38, 126, 72, drawnOver), 0);
    // No album: a black list area.
    EXPECT_EQ(img.Count(Rgb(0, 0, 0), 12, 22, 255, 78), 243 * 56);
    // Every pixel was drawn.
    EXPECT_EQ(img.Count(Rgb(255, 0, 255), 0, 0, 275, 116), 0);
}

TEST(ListPanelPaint, RunsGrowWithTheWindowAndEndCutShort) {
    PanelDesk desk(410, 210);
    const Image img = desk.Paint();
    const int a = kInactive;
    const int xc = (410 - 100) / 2; // 155
    EXPECT_EQ(Mismatches(img, xc, 0, 100, 20, 26, a), 0);
    for (int x = 25; x < xc; x += 25) {
        EXPECT_EQ(Mismatches(img, x, 0, std::min(25, xc - x), 20, 127, a), 0) << x;
    }
    for (int x = xc + 100; x < 385; x += 25) {
        EXPECT_EQ(Mismatches(img, x, 0, std::min(25, 385 - x), 20, 127, a), 0) << x;
    }
    // Side runs from 20 to 172: five whole tiles and 7 rows of a sixth.
    EXPECT_EQ(Mismatches(img, 0, 165, 12, 7, 0, 42), 0);
    EXPECT_EQ(SkinAt(img, 0, 171), "0,48");
    EXPECT_EQ(SkinAt(img, 0, 172), "0,72");
    EXPECT_EQ(Mismatches(img, 410 - 7, 165, 7, 7, 26 + 18, 42), 0);
    // Bottom run from 125 to 260: five whole fillers and 10 columns.
    for (int x = 125; x < 260; x += 25) {
        EXPECT_EQ(Mismatches(img, x, 172, std::min(25, 260 - x), 38, 179, 0), 0) << x;
    }
    EXPECT_EQ(
        Mismatches(img, 260, 172, 150, 38, 126, 72, {{323, 195, 343, 201}, {346, 195, 356, 201}}),
        0);
}

TEST(ListPanelPaint, SmallWindowsDrawWithoutLoopingOrReadingOutsideTheSkin) {
    const SIZE sizes[] = {{1, 1}, {24, 19}, {100, 30}, {150, 60}, {274, 115}, {20, 300}, {700, 40}};
    for (const SIZE& s : sizes) {
        PanelDesk desk(s.cx, s.cy);
        desk.AddTracks({{"a", "one", 1000}, {"a", "two", 2000}});
        desk.SetPlaying(1, 500);
        const Image img = desk.Paint();
        // Whatever was copied came from inside the skin bitmap.
        for (uint32_t pixel : img.pixels) {
            int x = 0, y = 0;
            if (DecodeSkin(pixel, &x, &y)) {
                ASSERT_LT(x, 280) << s.cx << "x" << s.cy;
                ASSERT_LT(y, 186) << s.cx << "x" << s.cy;
            }
        }
        EXPECT_GE(desk.panel.m_nVisibleRows, 0);
    }
}

TEST(ListPanelPaint, RowsShowSelectionAndThePlayingTrack) {
    PanelDesk desk(300, 145);
    desk.AddTracks({{"", "First", 61000}, {"", "Second", 62000}, {"", "Third", 63000}});
    desk.SetPlaying(1, 0);
    desk.panel.m_nSelected = 2;
    const Image img = desk.Paint();
    const int rh = desk.panel.m_nRowHeight;
    ASSERT_GT(rh, 8);
    const uint32_t white = Rgb(255, 255, 255), green = Rgb(0, 255, 0), blue = Rgb(0, 0, 198);
    auto rowTop = [&](int row) { return 22 + row * rh; };
    for (int row = 0; row < 3; ++row) {
        const int y0 = rowTop(row), y1 = rowTop(row) + rh;
        const int whites = img.Count(white, 12, y0, 280, y1);
        const int greens = img.Count(green, 12, y0, 280, y1);
        if (row == 1) {
            EXPECT_GT(whites, 20) << "the playing row is white";
            EXPECT_EQ(greens, 0);
        } else {
            EXPECT_EQ(whites, 0) << row;
            EXPECT_GT(greens, 20) << row;
        }
        // The band reaches the list's right edge (x = W - 21) only when selected.
        EXPECT_EQ(img.Count(blue, 279, y0, 280, y1), row == 2 ? rh : 0) << row;
        EXPECT_EQ(img.Count(Rgb(0, 0, 0), 279, y0, 280, y1), row == 2 ? 0 : rh) << row;
    }
    // Nothing of the list runs into the frame right of it.
    EXPECT_EQ(img.Count(blue, 280, 22, 300, 107), 0);
}

TEST(ListPanelPaint, TitleStopsShortOfTheTime) {
    PanelDesk desk(275, 116);
    const std::string longTitle(200, 'W');
    desk.AddTracks({{"", longTitle.c_str(), 65000}});
    desk.SetPlaying(-1, 0, 1); // another file plays: no white row
    const Image img = desk.Paint();
    const int rh = desk.panel.m_nRowHeight;
    // The width of "1:05" in the list font.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, desk.panel.m_hFont);
    SIZE time = {};
    GetTextExtentPoint32A(dc, "1:05", 4, &time);
    SelectObject(dc, old);
    DeleteDC(dc);
    const uint32_t green = Rgb(0, 255, 0);
    const int timeLeft = 275 - time.cx - 22; // ends at W - 22
    EXPECT_GT(img.Count(green, timeLeft, 22, 275 - 22, 22 + rh), 10);
    EXPECT_EQ(img.Count(green, 275 - 22, 22, 275 - 21, 22 + rh), 0);
    // At least 8 pixels of background between the cut title and the time.
    EXPECT_EQ(img.Count(green, timeLeft - 8, 22, timeLeft, 22 + rh), 0);
    EXPECT_GT(img.Count(green, 12, 22, timeLeft - 8, 22 + rh), 100);
}

TEST(ListPanelPaint, ThumbRestsAtTheTopAndReachesTheBottom) {
    PanelDesk desk(275, 116);
    std::vector<TrackSpec> tracks(30, TrackSpec{"", "t", 1000});
    desk.AddTracks(tracks);
    desk.Paint();
    const int maxTop = desk.panel.m_scrollBar.m_nMax;
    ASSERT_EQ(maxTop, 30 - desk.panel.m_nVisibleRows);
    Image img = desk.Paint();
    EXPECT_EQ(SkinAt(img, 260, 20), "52,53") << "top = 0: thumb at y 20";
    desk.panel.m_scrollBar.m_nPos = 1000; // clamped to maxTop
    img = desk.Paint();
    EXPECT_EQ(desk.panel.m_scrollBar.m_nPos, maxTop);
    EXPECT_EQ(SkinAt(img, 260, 116 - 56), "52,53") << "top = maxTop: thumb at H - 56";
    desk.panel.m_scrollBar.m_bPressed = TRUE;
    img = desk.Paint();
    EXPECT_EQ(SkinAt(img, 260, 116 - 56), "61,53") << "pressed thumb";
    desk.panel.m_scrollBar.m_bPressed = FALSE;

    // Fewer tracks than rows: maxTop 0, thumb at 20.
    PanelDesk few(275, 116);
    few.AddTracks({{"", "only", 1000}});
    img = few.Paint();
    EXPECT_EQ(few.panel.m_scrollBar.m_nMax, 0);
    EXPECT_EQ(SkinAt(img, 260, 20), "52,53");
}

TEST(ListPanelPaint, SeekKnobFollowsPlaybackOnePaintBehind) {
    PanelDesk desk(275, 116);
    desk.AddTracks({{"", "a", 200000}, {"", "b", 200000}});
    desk.SetPlaying(1, 0);
    Image img = desk.Paint();
    EXPECT_EQ(SkinAt(img, 15, 116 - 29), "52,53") << "start of the track: x 15";
    desk.SetPlaying(1, 200000);
    img = desk.Paint(); // stores the position for the next paint
    EXPECT_EQ(SkinAt(img, 15, 116 - 29), "52,53");
    img = desk.Paint();
    EXPECT_EQ(SkinAt(img, 113, 116 - 29), "52,53") << "end of the track: x 113";
    EXPECT_EQ(SkinAt(img, 112, 116 - 29), "112,81") << "groove left of the knob";

    // Stopped: no knob at all.
    desk.host.state = 0;
    img = desk.Paint();
    EXPECT_EQ(SkinAt(img, 113, 116 - 29), "113,81");
}

TEST(ListPanelPaint, PressedButtonsShowWhileHot) {
    PanelDesk desk(275, 116);
    CListPanel& p = desk.panel;
    p.m_close.m_bHot = TRUE;
    Image img = desk.Paint();
    EXPECT_EQ(Mismatches(img, 264, 3, 9, 9, 52, 42), 0);
    EXPECT_EQ(SkinAt(img, 254, 3), std::to_string(153 + 4) + ",24") << "shade not pressed";
    p.m_close.m_bHot = FALSE;
    p.m_shade.m_bHot = TRUE;
    img = desk.Paint();
    EXPECT_EQ(Mismatches(img, 254, 3, 9, 9, 62, 42), 0);
    EXPECT_EQ(SkinAt(img, 264, 3), std::to_string(153 + 14) + ",24");
}

// The tick hands the list its playing track (FollowPlaying, which SetPlaying
// calls as the tick does); painting only draws it, so that a shaded window's
// list follows playback too.
TEST(ListPanelPaint, FollowsTheNewlyPlayingTrackIntoView) {
    PanelDesk desk(275, 116);
    std::vector<TrackSpec> tracks(30, TrackSpec{"", "t", 1000});
    desk.AddTracks(tracks);
    desk.Paint();
    const int rows = desk.panel.m_nVisibleRows;
    ASSERT_GT(rows, 1);
    desk.owner->m_TrackList.curIndex = rows + 2;
    desk.Paint();
    EXPECT_EQ(desk.panel.m_nShownPlaying, 0) << "a paint alone follows nothing";
    EXPECT_EQ(desk.panel.m_scrollBar.m_nPos, 0);
    desk.SetPlaying(rows + 2, 0);
    desk.Paint();
    EXPECT_EQ(desk.panel.m_nShownPlaying, rows + 2);
    EXPECT_EQ(desk.panel.m_scrollBar.m_nPos, 3) << "the playing row becomes the last visible";
    desk.SetPlaying(1, 0);
    desk.Paint();
    EXPECT_EQ(desk.panel.m_scrollBar.m_nPos, 1);
    // Stopped: the view stays, the white row too.
    desk.panel.m_scrollBar.m_nPos = 5;
    desk.SetPlaying(-1, 0, 0);
    desk.Paint();
    EXPECT_EQ(desk.panel.m_scrollBar.m_nPos, 5);
    EXPECT_EQ(desk.panel.m_nShownPlaying, 1);
}

TEST(SkinBitmap, IsTheRealResource) {
    PanelDesk desk(275, 116, false);
    ASSERT_NE(desk.skin, nullptr);
    BITMAP bm = {};
    GetObjectA(desk.skin, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 280);
    EXPECT_EQ(bm.bmHeight, 186);
    EXPECT_EQ(bm.bmBitsPixel, 8) << "an 8-bit bitmap: the skin has 21 colours";
    // The title filler and the side tiles repeat without a seam: the filler's
    // first and last columns, and the tiles' first and last rows, agree with
    // the pieces they meet.
    const Image skin = ReadBitmap(desk.skin);
    for (int row : {0, 21}) {
        for (int y = 0; y < 20; ++y) {
            EXPECT_EQ(skin.At(127, row + y), skin.At(151, row + y)) << y;
            EXPECT_EQ(skin.At(127 + 24, row + y), skin.At(0 + 24, row + y)) << "left corner " << y;
        }
    }
    for (int row : {0, 21}) {
        for (int y = 0; y < 20; ++y) {
            EXPECT_EQ(skin.At(26, row + y), skin.At(127, row + y)) << "caption start " << y;
            EXPECT_EQ(skin.At(125, row + y), skin.At(151, row + y)) << "caption end " << y;
            EXPECT_EQ(skin.At(153, row + y), skin.At(127, row + y)) << "right corner " << y;
        }
    }
    for (int x = 0; x < 25; ++x) {
        EXPECT_EQ(skin.At(x, 42), skin.At(x, 70)) << x;
        EXPECT_EQ(skin.At(26 + x, 42), skin.At(26 + x, 70)) << x;
    }
    for (int y = 0; y < 38; ++y) {
        EXPECT_EQ(skin.At(179, y), skin.At(203, y)) << y;
        EXPECT_EQ(skin.At(179, y), skin.At(124, 72 + y)) << "bottom-left edge " << y;
        EXPECT_EQ(skin.At(179, y), skin.At(126, 72 + y)) << "bottom-right edge " << y;
    }
}

TEST(SkinBitmap, SymbolsSitInsideTheRegionsThatAnswerThem) {
    // The light symbol colour of the skin: the mini transport symbols, the
    // scroll arrows and the title-bar buttons.
    const uint32_t symbol = Rgb(196, 202, 220);
    const SIZE sizes[] = {{275, 116}, {412, 203}, {351, 145}};
    for (const SIZE& size : sizes) {
        PanelDesk desk(size.cx, size.cy, false);
        const Image img = desk.Paint();
        CListPanel& p = desk.panel;
        struct Area {
            const char* name;
            CSkinRegion* region;
        } areas[] = {
            {"previous", &p.m_prevButton}, {"play", &p.m_playButton},
            {"pause", &p.m_pauseButton},   {"stop", &p.m_stopButton},
            {"next", &p.m_nextButton},     {"eject", &p.m_ejectButton},
            {"scroll up", &p.m_scrollUp},  {"scroll down", &p.m_scrollDown},
            {"close", &p.m_close},         {"shade", &p.m_shade},
        };
        for (const Area& area : areas) {
            const RECT r = p.ResolveRect(area.region->m_rc);
            EXPECT_GE(img.Count(symbol, r.left, r.top, r.right, r.bottom), 4)
                << area.name << " at " << size.cx << "x" << size.cy;
        }
        // No symbol pixel of the title bar or the bottom bar lies outside them.
        for (int y = 0; y < size.cy; ++y) {
            for (int x = 0; x < size.cx; ++x) {
                if (img.At(x, y) != symbol) {
                    continue;
                }
                bool inside = false;
                for (const Area& area : areas) {
                    inside = inside || RectContains(p.ResolveRect(area.region->m_rc), x, y);
                }
                EXPECT_TRUE(inside) << x << "," << y << " at " << size.cx << "x" << size.cy;
            }
        }
    }
}

} // namespace
