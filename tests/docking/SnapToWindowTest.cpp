// Snapping a proposed rectangle onto a real host window: each edge and
// corner rule at the distances where it starts and stops pulling, and the
// lining up of tops, bottoms, lefts and rights.
#include <gtest/gtest.h>

#include "CaseName.h"
#include "DockingDesk.h"

namespace {

// The target: a host main window of the usual size.
constexpr RECT kMain = {300, 300, 575, 416};
constexpr int kW = 275; // the moving rectangle's size
constexpr int kH = 116;

RECT At(int left, int top, int width = kW, int height = kH) {
    return RECT{left, top, left + width, top + height};
}

struct SnapCase {
    const char* name;
    RECT proposed;
    BOOL snapped;
    RECT expected;
};

void PrintTo(const SnapCase& c, std::ostream* os) {
    *os << c.name;
}

const SnapCase kSnapCases[] = {
    // Test 1: left edge onto the main window's right edge.
    {"left edge 6 px right of the right edge, top 3 lower", At(581, 303), TRUE, At(575, 300)},
    {"left edge 10 px right of the right edge", At(585, 303), FALSE, At(585, 303)},
    {"left edge 9 px right of the right edge", At(584, 303), TRUE, At(575, 300)},
    {"left edge 10 px left of the right edge, overlapping", At(565, 303), TRUE, At(575, 300)},
    {"left edge 11 px left of the right edge", At(564, 303), FALSE, At(564, 303)},
    {"right of it, bottoms 4 apart: bottoms line up", At(580, 280, kW, 132), TRUE,
     At(575, 284, kW, 132)},
    {"right of it, sticking out above and below: no alignment", At(580, 290, kW, 140), TRUE,
     At(575, 290, kW, 140)},
    {"right of it, tops 10 apart: no alignment", At(580, 310), TRUE, At(575, 310)},
    {"right of it but entirely below: no pull", At(580, 416), FALSE, At(580, 416)},
    // Test 2: right edge onto the main window's left edge.
    {"right edge 6 px left of the left edge, top 5 lower", At(300 - 6 - kW, 305), TRUE,
     At(300 - kW, 300)},
    {"right edge 10 px left of the left edge", At(300 - 10 - kW, 305), FALSE,
     At(300 - 10 - kW, 305)},
    // Test 3: bottom edge onto the main window's top edge, lefts lined up.
    {"bottom 9 px above the top, left 7 in", At(307, 300 - 9 - kH), TRUE, At(300, 300 - kH)},
    {"bottom 10 px above the top", At(307, 300 - 10 - kH), FALSE, At(307, 300 - 10 - kH)},
    // Test 4: top edge onto the main window's bottom edge, rights lined up.
    {"top 4 px below the bottom, right 3 in", At(297, 420), TRUE, At(300, 416)},
    {"top 4 px below the bottom, 30 px right of its left", At(330, 420), TRUE, At(330, 416)},
    {"top 10 px inside the bottom edge, overlapping", At(330, 406), TRUE, At(330, 416)},
    // Corners: the moving corner pixel in the 4 x 4 square diagonally outside.
    {"test 5: top-right pixel below-left of the bottom-left corner", At(300 - kW - 2, 418), TRUE,
     At(300 - kW, 416)},
    {"test 6: bottom-right pixel above-left of the top-left corner", At(300 - kW - 2, 300 - kH - 3),
     TRUE, At(300 - kW, 300 - kH)},
    {"test 6: 5 px away diagonally", At(300 - kW - 4, 300 - kH - 4), FALSE,
     At(300 - kW - 4, 300 - kH - 4)},
    {"test 7: bottom-left pixel above-right of the top-right corner", At(578, 300 - kH - 1), TRUE,
     At(575, 300 - kH)},
    {"test 8: top-left pixel below-right of the bottom-right corner", At(575, 416), TRUE,
     At(575, 416)},
    {"test 8: corner pixel 3 px right and 3 px below", At(578, 419), TRUE, At(575, 416)},
    {"test 8: 4 px right is outside the square", At(579, 419), FALSE, At(579, 419)},
};

class SnapToWindowTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapToWindowTest, MovesTheRectangleOntoTheTarget) {
    const SnapCase& c = GetParam();
    DockingDesk desk({{0, 0, 0, 0}, {}, {}, {}, {kMain.left, kMain.top, 275, 116}});
    RECT rc = c.proposed;
    EXPECT_EQ(desk.owner->m_ListPanel.SnapToWindow(desk.Window(DOCK_MAIN), &rc), c.snapped);
    EXPECT_EQ(rc, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, SnapToWindowTest, ::testing::ValuesIn(kSnapCases),
                         CaseName<SnapCase>);

TEST(SnapToWindow, IgnoresMissingHiddenAndDestroyedTargets) {
    DockingDesk desk({{}, {}, {}, {}, {kMain.left, kMain.top, 275, 116}});
    CSkinPanel& panel = desk.owner->m_ListPanel;
    const RECT nearby = At(581, 303);
    RECT rc = nearby;
    EXPECT_FALSE(panel.SnapToWindow(nullptr, &rc));
    EXPECT_EQ(rc, nearby);

    ShowWindow(desk.Window(DOCK_MAIN), SW_HIDE);
    EXPECT_FALSE(panel.SnapToWindow(desk.Window(DOCK_MAIN), &rc));
    EXPECT_EQ(rc, nearby);

    HWND gone = CreateDeskWindow("Winamp EQ", kMain);
    DestroyWindow(gone);
    EXPECT_FALSE(panel.SnapToWindow(gone, &rc));
    EXPECT_EQ(rc, nearby);
}

TEST(SnapToWindow, NeverChangesTheSize) {
    DockingDesk desk({{}, {}, {}, {}, {kMain.left, kMain.top, 275, 116}});
    for (int dx = -15; dx <= 15; ++dx) {
        for (int dy = -15; dy <= 15; ++dy) {
            RECT rc = At(575 + dx, 416 + dy, 290, 14);
            desk.owner->m_ListPanel.SnapToWindow(desk.Window(DOCK_MAIN), &rc);
            EXPECT_EQ(rc.right - rc.left, 290);
            EXPECT_EQ(rc.bottom - rc.top, 14);
        }
    }
}

} // namespace
