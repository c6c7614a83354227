// A press whose release never comes: the window loses the mouse capture to
// another window in the middle of a drag (Alt+Tab, a menu, a dialog). The
// press must end there, so that moving the pointer afterwards, with or
// without a button held, drags, resizes, scrolls and seeks nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelDesk.h"

namespace {

struct PressCase {
    const char* name;
    int x, y; // client point of the press in a 275 x 116 window
};

// The title bar, the close and shade buttons, the resize grip, the scroll
// thumb and the seek knob.
const PressCase kPresses[] = {
    {"title", 50, 5},   {"close", 268, 5},  {"shade", 258, 5},
    {"grip", 265, 106}, {"thumb", 262, 25}, {"knob", 18, 96},
};

bool AnyPressed(const CListPanel& p) {
    const CSkinRegion* regions[] = {&p.m_title,    &p.m_close,     &p.m_shade,
                                    &p.m_sizeGrip, &p.m_scrollBar, &p.m_seekBar};
    for (const CSkinRegion* region : regions) {
        if (region->m_bPressed || region->m_bHot) {
            return true;
        }
    }
    return false;
}

bool Jumped(const FakeHost& host) {
    for (const std::string& entry : host.log) {
        if (entry.rfind("msg 106 ", 0) == 0) {
            return true;
        }
    }
    return false;
}

TEST(CaptureLoss, EndsEveryPressWithoutActing) {
    for (const PressCase& c : kPresses) {
        SCOPED_TRACE(c.name);
        PanelDesk desk(275, 116);
        std::vector<TrackSpec> tracks(40, TrackSpec{"", "t", 100000});
        desk.AddTracks(tracks);
        desk.SetPlaying(1, 0);
        desk.Paint();
        CListPanel& p = desk.panel;
        const RECT before = desk.WindowRect();
        const int top = p.m_scrollBar.m_nPos;

        ASSERT_TRUE(p.OnLButtonDown(MK_LBUTTON, c.x, c.y));
        ASSERT_TRUE(AnyPressed(p));
        p.OnCaptureLost();
        EXPECT_FALSE(AnyPressed(p));

        p.OnMouseMove(MK_LBUTTON, c.x + 80, c.y - 60);
        p.OnMouseMove(0, c.x + 80, c.y - 60);
        p.OnLButtonUp(0, c.x + 80, c.y - 60);
        const RECT after = desk.WindowRect();
        EXPECT_EQ(after.left, before.left);
        EXPECT_EQ(after.top, before.top);
        EXPECT_EQ(after.right - after.left, 275);
        EXPECT_EQ(after.bottom - after.top, 116);
        EXPECT_EQ(p.m_scrollBar.m_nPos, top);
        EXPECT_TRUE(IsWindowVisible(desk.wnd));
        EXPECT_EQ(desk.owner->m_bWindowShade, 0);
        EXPECT_FALSE(Jumped(desk.host));
    }
}

TEST(CaptureLoss, EndsTheShadeBarsWidthDrag) {
    PanelDesk desk(275, 116);
    CShadePanel& shade = desk.owner->m_ShadePanel;
    shade.Bind(desk.owner.get(), desk.wnd, desk.skin, desk.glyphs);
    ASSERT_TRUE(shade.OnLButtonDown(MK_LBUTTON, 248, 5)); // the width grip
    ASSERT_TRUE(shade.m_widthGrip.m_bPressed);
    shade.OnCaptureLost();
    EXPECT_FALSE(shade.m_widthGrip.m_bPressed);
    shade.OnMouseMove(MK_LBUTTON, 248 + 60, 5);
    const RECT after = desk.WindowRect();
    EXPECT_EQ(after.right - after.left, 275);
}

TEST(CaptureLoss, ThroughTheWindowProcedureOnlyWhenAnotherWindowTakesIt) {
    PanelDesk desk(275, 116);
    CListPanel& p = desk.panel;
    desk.owner->m_pActivePanel = &p;
    SetPropA(desk.wnd, "CMainWnd", desk.owner.get());
    ASSERT_TRUE(p.OnLButtonDown(MK_LBUTTON, 50, 5));
    // Capture passing to the window itself (a press inside it) keeps the drag.
    CMainWnd::WindowProc(desk.wnd, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(desk.wnd));
    EXPECT_TRUE(p.m_title.m_bPressed);
    CMainWnd::WindowProc(desk.wnd, WM_CAPTURECHANGED, 0,
                         reinterpret_cast<LPARAM>(desk.host.Window()));
    EXPECT_FALSE(p.m_title.m_bPressed);
    RemovePropA(desk.wnd, "CMainWnd");
}

} // namespace
