// The anchored-rectangle rule and the base regions at the smallest window.
#include <gtest/gtest.h>

#include "PanelDesk.h"
#include "panels/SkinRegion.h"

namespace {

struct AnchorCase {
    RECT anchored;
    RECT expected; // against a 275 x 116 client area
};

TEST(ResolveAnchoredRect, NegativeValuesCountFromTheFarEdges) {
    const RECT client = {0, 0, 275, 116};
    const AnchorCase cases[] = {
        {{0, 0, -20, 14}, {0, 0, 255, 14}},        // list title bar
        {{-20, 3, -13, 10}, {255, 3, 262, 10}},    // window-shade button
        {{-10, 3, -3, 10}, {265, 3, 272, 10}},     // close button
        {{-20, -20, -1, -1}, {255, 96, 274, 115}}, // -1 is one pixel inside
        {{15, -29, 121, -12}, {15, 87, 121, 104}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}}, // 0 is the near edge itself
    };
    for (const AnchorCase& c : cases) {
        const RECT r = ResolveAnchoredRect(c.anchored, client);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
}

TEST(ResolveAnchoredRect, HitTestIsHalfOpen) {
    const RECT r = ResolveAnchoredRect(RECT{-20, -20, -1, -1}, RECT{0, 0, 275, 116});
    EXPECT_TRUE(RectContains(r, 255, 96));
    EXPECT_TRUE(RectContains(r, 273, 114));
    EXPECT_FALSE(RectContains(r, 274, 114)); // last column outside
    EXPECT_FALSE(RectContains(r, 273, 115)); // last row outside
    EXPECT_FALSE(RectContains(r, 254, 100));
}

TEST(ListPanelRegions, TitleBarAndButtonsAtTheSmallestWidth) {
    PanelDesk desk(275, 116);
    CListPanel& p = desk.panel;
    // Title bar x 0..254, shade button 255..261, close 265..271, y 3..9.
    EXPECT_TRUE(p.HitRegion(p.m_title, 254, 13));
    EXPECT_FALSE(p.HitRegion(p.m_title, 255, 5));
    EXPECT_TRUE(p.HitRegion(p.m_shade, 255, 3));
    EXPECT_TRUE(p.HitRegion(p.m_shade, 261, 9));
    EXPECT_FALSE(p.HitRegion(p.m_shade, 262, 9));
    EXPECT_TRUE(p.HitRegion(p.m_close, 265, 3));
    EXPECT_TRUE(p.HitRegion(p.m_close, 271, 9));
    EXPECT_FALSE(p.HitRegion(p.m_close, 272, 9));
    EXPECT_FALSE(p.HitRegion(p.m_close, 268, 10));
}

TEST(ListPanelRegions, FollowTheWindowSize) {
    PanelDesk desk(400, 203);
    CListPanel& p = desk.panel;
    EXPECT_TRUE(p.HitRegion(p.m_close, 390, 3));
    EXPECT_TRUE(p.HitRegion(p.m_sizeGrip, 399 - 19, 202 - 19));
    EXPECT_TRUE(p.HitRegion(p.m_playButton, 400 - 136, 203 - 15));
    EXPECT_FALSE(p.HitRegion(p.m_playButton, 400 - 137, 203 - 15));
}

} // namespace
