// The shade bar as the user sees it: every pixel of the bar rendered into a
// memory DC from a synthetic skin whose pieces are told apart by colour (and
// whose colours change along x, so a piece copied from the wrong place or to
// the wrong place shows), the real skin at the two widths, the text, and the
// focused and unfocused right end.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <string>

#include "CaseName.h"
#include "BarWindow.h"
#include "TrackFixture.h"
#include "mainwnd/MainWnd.h"
#include "resource.h"

namespace {

// Where the bar's pixel (x, y) comes from: a skin pixel, or the black box.
struct Source {
    bool black;
    int sx, sy;
};

struct BarState {
    int width;
    bool focused;
    bool closeHot;
    bool shadeHot;
};

Source Expected(const BarState& s, int x, int y) {
    const int w = s.width;
    if (x >= 5 && x < w - 30 && y >= 4 && y < 14 - 4) {
        return {true, 0, 0};
    }
    if (s.closeHot && x >= w - 11 && x < w - 2 && y >= 3 && y < 12) {
        return {false, 52 + x - (w - 11), 42 + y - 3};
    }
    if (s.shadeHot && x >= w - 21 && x < w - 12 && y >= 3 && y < 12) {
        return {false, 150 + x - (w - 21), 42 + y - 3};
    }
    if (x < 25) {
        return {false, 72 + x, 42 + y};
    }
    if (x < w - 50) {
        return {false, 72 + (x - 25) % 25, 57 + y};
    }
    return {false, 99 + x - (w - 50), (s.focused ? 42 : 57) + y};
}

// A skin whose every pixel in the shade-bar pieces tells where it came from.
COLORREF SyntheticPixel(int x, int y) {
    return RGB(x, y, (x * 7 + y * 13) & 0xFF);
}

HBITMAP MakeSyntheticSkin() {
    Canvas canvas(280, 186);
    for (int y = 0; y < 186; ++y) {
        for (int x = 0; x < 280; ++x) {
            SetPixel(canvas.Dc(), x, y, SyntheticPixel(x, y));
        }
    }
    // Hand out a 24-bit copy, as the plug-in's own skin is.
    HDC screen = GetDC(nullptr);
    HBITMAP skin = CreateCompatibleBitmap(screen, 280, 186);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, skin);
    BitBlt(dc, 0, 0, 280, 186, canvas.Dc(), 0, 0, SRCCOPY);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return skin;
}

COLORREF SkinPixel(HBITMAP skin, int x, int y) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, skin);
    COLORREF c = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    return c;
}

struct PixelCase {
    const char* name;
    BarState state;
};

void PrintTo(const PixelCase& c, std::ostream* os) {
    *os << c.name;
}

const PixelCase kPixelCases[] = {
    {"width 275, eight whole filler tiles, focused", {275, true, false, false}},
    {"width 290, a last filler piece of 15 pixels, focused", {290, true, false, false}},
    {"width 275 unfocused", {275, false, false, false}},
    {"width 290 unfocused", {290, false, false, false}},
    {"close button pressed", {275, true, true, false}},
    {"un-shade button pressed", {290, false, false, true}},
    {"width 300, one more whole tile", {300, true, false, false}},
};

class ShadeBarPixels : public ::testing::TestWithParam<PixelCase> {};

TEST_P(ShadeBarPixels, EveryPixelComesFromItsPiece) {
    const BarState& s = GetParam().state;
    SkinOwner skin(MakeSyntheticSkin());
    BarWindow bar(s.width, skin.Get());
    bar.Focus(s.focused);
    ASSERT_EQ(GetFocus() == bar.hwnd, s.focused);
    bar.Panel().m_close.m_bHot = s.closeHot;
    bar.Panel().m_shade.m_bHot = s.shadeHot;

    auto canvas = bar.Render();
    ASSERT_EQ(canvas->Width(), s.width);
    int wrong = 0;
    for (int y = 0; y < kShadeHeight; ++y) {
        for (int x = 0; x < s.width; ++x) {
            Source src = Expected(s, x, y);
            COLORREF want = src.black ? RGB(0, 0, 0) : SyntheticPixel(src.sx, src.sy);
            if (canvas->At(x, y) != want && ++wrong <= 5) {
                ADD_FAILURE() << "pixel (" << x << "," << y << ") is " << std::hex
                              << canvas->At(x, y) << ", want " << want;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Bars, ShadeBarPixels, ::testing::ValuesIn(kPixelCases),
                         CaseName<PixelCase>);

int CountTextPixels(const Canvas& canvas) {
    int green = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            green += canvas.At(x, y) == RGB(0, 255, 0);
        }
    }
    return green;
}

TEST(ShadeBar, DrawsTheCaptionWhenNothingPlaysAndNothingForAMissingTrack) {
    SkinOwner skin(MakeSyntheticSkin());
    BarWindow bar(275, skin.Get());
    EXPECT_EQ(CountTextPixels(*bar.Render()), 0);

    bar.owner->m_TrackList.curIndex = -1;
    auto caption = bar.Render();
    EXPECT_GT(CountTextPixels(*caption), 50);
    // The text starts at x 4 on an opaque black background.
    for (int x = 0; x < 4; ++x) {
        EXPECT_NE(caption->At(x, 6), RGB(0, 255, 0));
    }
}

// A text far wider than the box is cut at the box's right edge: the width
// grip and the two buttons stay visible at every width.
TEST(ShadeBar, ALongTextStopsAtTheTextBox) {
    for (const int width : {275, 350}) {
        SkinOwner skin(MakeSyntheticSkin());
        BarWindow bar(width, skin.Get());
        AddTracks(bar.owner->m_TrackList, nullptr, {{"", std::string(120, 'W'), 0}});
        bar.owner->m_TrackList.curIndex = 0;
        auto canvas = bar.Render();
        int greenInBox = 0;
        int greenInRightEnd = 0;
        for (int y = 0; y < kShadeHeight; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool green = canvas->At(x, y) == RGB(0, 255, 0);
                (x < width - 30 ? greenInBox : greenInRightEnd) += green;
            }
        }
        EXPECT_GT(greenInBox, 0) << "width " << width;
        EXPECT_EQ(greenInRightEnd, 0) << "width " << width;
    }
}

TEST(ShadeBar, LosingAndRegainingTheFocusSwapsTheRightEnd) {
    SkinOwner skin(MakeSyntheticSkin());
    BarWindow bar(275, skin.Get());
    const int probeX = 275 - 50 + 2; // inside the right end, above the buttons
    const int probeY = 1;
    bar.Focus(true);
    EXPECT_EQ(bar.Render()->At(probeX, probeY), SyntheticPixel(99 + 2, 42 + 1));
    bar.Focus(false);
    EXPECT_EQ(bar.Render()->At(probeX, probeY), SyntheticPixel(99 + 2, 57 + 1));
    bar.Focus(true);
    EXPECT_EQ(bar.Render()->At(probeX, probeY), SyntheticPixel(99 + 2, 42 + 1));
}

TEST(ShadeBar, PaintsTheRealSkinAtBothWidths) {
    HBITMAP real =
        static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_SKIN),
                                        IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(real, nullptr) << "skin bitmap 105 in the test module";
    SkinOwner skin(real);
    for (int width : {275, 290}) {
        BarWindow bar(width, skin.Get());
        bar.Focus(true);
        BarState s = {width, true, false, false};
        auto canvas = bar.Render();
        int wrong = 0;
        for (int y = 0; y < kShadeHeight; ++y) {
            for (int x = 0; x < width; ++x) {
                Source src = Expected(s, x, y);
                COLORREF want = src.black ? RGB(0, 0, 0) : SkinPixel(skin.Get(), src.sx, src.sy);
                wrong += canvas->At(x, y) != want;
            }
        }
        EXPECT_EQ(wrong, 0) << "width " << width;
    }
}

// With MVL_SHADE_SHOT_DIR set, writes the bar as the user sees it, with the
// real skin and text, for the documentation.
TEST(ShadeBar, WritesAScreenshotWhenAsked) {
    const char* dir = std::getenv("MVL_SHADE_SHOT_DIR");
    if (!dir) {
        GTEST_SKIP() << "MVL_SHADE_SHOT_DIR not set";
    }
    HBITMAP real =
        static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_SKIN),
                                        IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(real, nullptr);
    SkinOwner skin(real);
    {
        BarWindow bar(275, skin.Get());
        bar.owner->m_TrackList.curIndex = -1;
        bar.Focus(true);
        EXPECT_TRUE(bar.Render()->SaveBmp(std::string(dir) + "\\shade-caption.bmp", 2));
    }
    {
        BarWindow bar(350, skin.Get());
        // "夜明けのうた" and "森の楽団" in code page 932.
        AddTracks(bar.owner->m_TrackList, nullptr, {{"", "", 0}});
        AddTracks(bar.owner->m_TrackList, nullptr, {{"", "", 0}});
        AddTracks(bar.owner->m_TrackList, nullptr,
                  {{"\x90\x58\x82\xCC\x8A\x79\x92\x63",
                    "\x96\xE9\x96\xBE\x82\xAF\x82\xCC\x82\xA4\x82\xBD", 0}});
        bar.owner->m_TrackList.curIndex = 2;
        bar.owner->m_nPrintForm2 = 1;
        bar.Focus(false);
        EXPECT_TRUE(bar.Render()->SaveBmp(std::string(dir) + "\\shade-track.bmp", 2));
    }
}

} // namespace
