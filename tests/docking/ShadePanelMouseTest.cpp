// The shade panel's mouse handling: the width grip's steps and limit, its
// press and release, and the cursor it shows over each part of the bar.
#include <gtest/gtest.h>

#include <vector>

#include "BarWindow.h"
#include "CaseName.h"

namespace {

// The grip of a 275-wide bar covers x 245 to 251, y 3 to 9.
constexpr int kGripX = 247;
constexpr int kGripY = 6;

// One mouse move and the state it must leave behind. The moves of a case build on each other, so
// width and pressX are also the starting point of the next row.
struct GripMove {
    int x;         // client x of the move
    UINT flags;    // MK_LBUTTON while the button is held
    BOOL consumed; // OnMouseMove's result
    int width;     // the window's width afterwards
    int pressX;    // the grip's press point afterwards
};

struct GripCase {
    const char* name;
    int startWidth;
    std::vector<GripMove> moves;
};

void PrintTo(const GripCase& c, std::ostream* os) {
    *os << c.name;
}

// Widening rounds up to a whole 25-pixel step and narrowing rounds down: from press point 272, x
// 298 is 26 right and gives two steps, while 49 left gives only one. The press point shifts by the
// same amount as the width, so the next move is measured from the grip's new place. In the last
// case x 260 is 13 right of 247, giving 300 and 272; x 290 is 18 right, giving 325 and 297; the
// repeated 290 is now 7 left and changes nothing; 250 is 47 left, one step; 200 is 72 left, two
// steps, held at 275.
const GripCase kGripCases[] = {
    {"one pixel right widens by 25", 275, {{248, MK_LBUTTON, TRUE, 300, 272}}},
    {"25 right widens by 25, 26 right by 50",
     275,
     {{272, MK_LBUTTON, TRUE, 300, 272}, {298, MK_LBUTTON, TRUE, 350, 322}}},
    {"24 left does nothing, 25 left narrows by 25",
     325,
     {{kGripX + 50 - 24, MK_LBUTTON, TRUE, 325, kGripX + 50},
      {kGripX + 50 - 25, MK_LBUTTON, TRUE, 300, kGripX + 25}}},
    {"49 left narrows by one step only", 350, {{kGripX + 75 - 49, MK_LBUTTON, TRUE, 325, 297}}},
    {"narrowing below 275 stops at 275",
     325,
     {{kGripX + 50 - 100, MK_LBUTTON, TRUE, 275, kGripX + 50 + 275 - 325}}},
    {"at 275 narrowing changes nothing", 275, {{kGripX - 30, MK_LBUTTON, TRUE, 275, kGripX}}},
    {"moves without the button are ordinary moves",
     275,
     {{300, 0, FALSE, 275, kGripX}, {400, 0, FALSE, 275, kGripX}}},
    {"the grip follows the pointer through a drag",
     275,
     {{260, MK_LBUTTON, TRUE, 300, 272},
      {290, MK_LBUTTON, TRUE, 325, 297},
      {290, MK_LBUTTON, TRUE, 325, 297},
      {250, MK_LBUTTON, TRUE, 300, 272},
      {200, MK_LBUTTON, TRUE, 275, 247}}},
};

class WidthGripTest : public ::testing::TestWithParam<GripCase> {};

TEST_P(WidthGripTest, ChangesTheWidthInWholeSteps) {
    const GripCase& c = GetParam();
    BarWindow bar(c.startWidth, nullptr);
    CShadePanel& panel = bar.Panel();
    // The grip keeps its distance from the bar's right edge, so its x grows with the width: 322
    // for a bar of 350.
    const int gripX = kGripX + c.startWidth - 275;
    ASSERT_TRUE(panel.OnLButtonDown(MK_LBUTTON, gripX, kGripY));
    ASSERT_TRUE(panel.m_widthGrip.m_bPressed);
    // With the capture held, the bar goes on receiving moves once the pointer has left its
    // 14-pixel height.
    EXPECT_EQ(GetCapture(), bar.hwnd);

    for (size_t i = 0; i < c.moves.size(); ++i) {
        const GripMove& m = c.moves[i];
        EXPECT_EQ(panel.OnMouseMove(m.flags, m.x, kGripY), m.consumed) << "move " << i;
        EXPECT_EQ(bar.Width(), m.width) << "move " << i;
        EXPECT_EQ(panel.m_widthGrip.m_ptDown.x, m.pressX) << "move " << i;
    }

    // The release at (0, 0) is far from the grip and must still end the drag, since a user can let
    // go anywhere.
    EXPECT_TRUE(panel.OnLButtonUp(0, 0, 0));
    EXPECT_FALSE(panel.m_widthGrip.m_bPressed);
    EXPECT_FALSE(panel.m_widthGrip.m_bHot);
    EXPECT_EQ(GetCapture(), nullptr);
    // The bar keeps its height and its place.
    RECT rc;
    GetWindowRect(bar.hwnd, &rc);
    EXPECT_EQ(rc.top, 100);
    EXPECT_EQ(rc.left, 100);
    EXPECT_EQ(rc.bottom - rc.top, kShadeHeight);
}

INSTANTIATE_TEST_SUITE_P(Drags, WidthGripTest, ::testing::ValuesIn(kGripCases), CaseName<GripCase>);

// Checks the grip's bounds from outside: one pixel left, one pixel right and one pixel below. Only
// the left neighbour belongs to another part that takes the press.
TEST(WidthGrip, APressBesideTheGripGoesToTheBase) {
    BarWindow bar(275, nullptr);
    CShadePanel& panel = bar.Panel();
    // x 244 is the last column of the title bar, 252 just right of the grip.
    EXPECT_TRUE(panel.OnLButtonDown(MK_LBUTTON, 244, kGripY));
    EXPECT_FALSE(panel.m_widthGrip.m_bPressed);
    EXPECT_TRUE(panel.m_title.m_bPressed);
    EXPECT_TRUE(panel.OnLButtonUp(0, 244, kGripY));
    EXPECT_FALSE(panel.m_title.m_bPressed);

    EXPECT_FALSE(panel.OnLButtonDown(MK_LBUTTON, 252, kGripY));
    EXPECT_FALSE(panel.OnLButtonDown(MK_LBUTTON, kGripX, 10));
    EXPECT_FALSE(panel.m_widthGrip.m_bPressed);
}

// Distinct cursors for the panel's seven slots.
struct Cursors {
    // The arrow is left out of these slots, so that a case expecting the arrow can't pass by
    // getting one of the panel's own cursors. LoadCursor with a null instance returns shared
    // system cursors, which must not be destroyed.
    HCURSOR title = LoadCursor(nullptr, IDC_SIZEALL);
    HCURSOR slider = LoadCursor(nullptr, IDC_SIZEWE);
    HCURSOR close = LoadCursor(nullptr, IDC_NO);
    HCURSOR normal = LoadCursor(nullptr, IDC_IBEAM);
    HCURSOR scroll = LoadCursor(nullptr, IDC_SIZENS);
    HCURSOR size = LoadCursor(nullptr, IDC_SIZENWSE);
    HCURSOR shade = LoadCursor(nullptr, IDC_CROSS);
};

enum class Pressed { None, Grip, Title, Close, Shade };

struct CursorCase {
    const char* name;
    int x, y;
    Pressed pressed;
    int winampCursor;
    // A pointer to member, because the table is built before the test creates its Cursors object.
    HCURSOR Cursors::*want; // null: the system arrow
};

void PrintTo(const CursorCase& c, std::ostream* os) {
    *os << c.name;
}

// A pressed part decides the cursor wherever the pointer is. The un-shade button is the exception:
// at x 258 it shows its own cursor when merely pointed at, but the normal one while pressed. A
// nonzero winampCursor overrides the panel's cursors with the arrow.
const CursorCase kCursorCases[] = {
    {"over the grip", kGripX, kGripY, Pressed::None, 0, &Cursors::slider},
    {"over the title bar", 100, 6, Pressed::None, 0, &Cursors::title},
    {"over the close button", 268, 6, Pressed::None, 0, &Cursors::close},
    {"over the un-shade button", 258, 6, Pressed::None, 0, &Cursors::shade},
    {"between grip and un-shade button", 253, 6, Pressed::None, 0, &Cursors::normal},
    {"grip pressed, pointer over the title bar", 100, 6, Pressed::Grip, 0, &Cursors::slider},
    {"title pressed, pointer over the grip", kGripX, kGripY, Pressed::Title, 0, &Cursors::title},
    {"close pressed, pointer over the grip", kGripX, kGripY, Pressed::Close, 0, &Cursors::close},
    {"un-shade pressed: the normal cursor", 258, 6, Pressed::Shade, 0, &Cursors::normal},
    {"host cursors off: the arrow over the grip", kGripX, kGripY, Pressed::None, 1, nullptr},
    {"host cursors off: the arrow over the title", 100, 6, Pressed::None, 1, nullptr},
};

class ShadeCursorTest : public ::testing::TestWithParam<CursorCase> {};

TEST_P(ShadeCursorTest, ChoosesTheCursor) {
    const CursorCase& c = GetParam();
    BarWindow bar(275, nullptr);
    CShadePanel& panel = bar.Panel();
    Cursors cursors;
    panel.SetCursors(cursors.title, cursors.slider, cursors.close, cursors.normal, cursors.scroll,
                     cursors.size, cursors.shade);
    bar.owner->m_bWinampCursor = c.winampCursor;
    // Sets the flag directly instead of sending a press, so the case depends on UpdateCursor alone
    // and takes no capture.
    switch (c.pressed) {
        case Pressed::Grip:
            panel.m_widthGrip.m_bPressed = TRUE;
            break;
        case Pressed::Title:
            panel.m_title.m_bPressed = TRUE;
            break;
        case Pressed::Close:
            panel.m_close.m_bPressed = TRUE;
            break;
        case Pressed::Shade:
            panel.m_shade.m_bPressed = TRUE;
            break;
        case Pressed::None:
            break;
    }
    // Clears the cursor first, so one left by an earlier case can't satisfy the check.
    SetCursor(nullptr);
    panel.UpdateCursor(c.x, c.y);
    HCURSOR want = c.want ? cursors.*c.want : LoadCursor(nullptr, IDC_ARROW);
    EXPECT_EQ(GetCursor(), want);
}

INSTANTIATE_TEST_SUITE_P(Points, ShadeCursorTest, ::testing::ValuesIn(kCursorCases),
                         CaseName<CursorCase>);

TEST(ShadeCursor, TheGripIsHotOnlyWhilePressedAndUnderThePointer) {
    BarWindow bar(275, nullptr);
    CShadePanel& panel = bar.Panel();
    panel.UpdateCursor(kGripX, kGripY);
    EXPECT_FALSE(panel.m_widthGrip.m_bHot);
    // The same point as before, now with the grip pressed: the flag makes the difference here, and
    // the pointer's position does in the next step.
    panel.m_widthGrip.m_bPressed = TRUE;
    panel.UpdateCursor(kGripX, kGripY);
    EXPECT_TRUE(panel.m_widthGrip.m_bHot);
    panel.UpdateCursor(100, kGripY);
    EXPECT_FALSE(panel.m_widthGrip.m_bHot);
}

} // namespace
