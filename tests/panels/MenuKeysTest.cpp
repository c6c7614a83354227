// The keys and the context menu of the plug-in window: Down, Up and Enter
// through the accelerator table, shuffle and repeat from the menu with and
// without the button hook. The menu's own loop is driven by a timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelDesk.h"
#include "resource.h"

namespace {

// Key tests send key messages straight to the window and read the outcome from the panel's fields,
// the host's log or the window's pixels. Menu tests are harder, because OnContextMenu does not
// return while the menu is open: MenuDriver therefore starts its timers first, and their callbacks
// run inside the menu's own message loop. Shuffle and repeat live in globals that outlast each
// desk, so the tests that change them set them back to 0.
std::vector<TrackSpec> Tracks(int n) {
    return std::vector<TrackSpec>(static_cast<size_t>(n), TrackSpec{"", "t", 100000});
}

// Sent rather than posted, so the key has been handled when this returns and the next line can
// check the result.
void Key(HWND hwnd, WPARAM vk) {
    SendMessageA(hwnd, WM_KEYDOWN, vk, 1);
}

// Searches from the newest entry back. The prefix is eight characters long, so the number starts
// at index 8: "msg 106 200200" gives 200200. Without any such entry the result is -1.
int LastJump(const FakeHost& host) {
    for (auto it = host.log.rbegin(); it != host.log.rend(); ++it) {
        if (it->rfind("msg 106 ", 0) == 0) {
            return std::stoi(it->substr(8));
        }
    }
    return -1;
}

TEST(ListKeys, DownAndUpMoveTheSelectionWithinTheList) {
    PanelDesk desk(275, 116);
    desk.AddTracks(Tracks(3));
    desk.Paint();
    CListPanel& p = desk.panel;
    Key(desk.wnd, VK_DOWN);
    EXPECT_EQ(p.m_nSelected, 0) << "from none, Down selects the first";
    Key(desk.wnd, VK_DOWN);
    Key(desk.wnd, VK_DOWN);
    Key(desk.wnd, VK_DOWN);
    EXPECT_EQ(p.m_nSelected, 2) << "stays on the last";
    Key(desk.wnd, VK_UP);
    EXPECT_EQ(p.m_nSelected, 1);
    Key(desk.wnd, VK_UP);
    Key(desk.wnd, VK_UP);
    EXPECT_EQ(p.m_nSelected, 0) << "stays on the first";
    p.m_nSelected = -1;
    Key(desk.wnd, VK_UP);
    EXPECT_EQ(p.m_nSelected, 0) << "from none, Up selects the first too";
}

TEST(ListKeys, DownPastTheLastVisibleRowScrollsOneRow) {
    PanelDesk desk(275, 116);
    desk.AddTracks(Tracks(30));
    desk.Paint();
    // Make the window exactly ten rows high.
    desk.Resize(275, 60 + 10 * desk.panel.m_nRowHeight);
    desk.Paint();
    CListPanel& p = desk.panel;
    ASSERT_EQ(p.m_nVisibleRows, 10);
    // Set directly, so the list does not scroll: rows 0 to 9 are still in view, and Down has to
    // bring in row 10.
    p.m_nSelected = 9;
    Key(desk.wnd, VK_DOWN);
    EXPECT_EQ(p.m_nSelected, 10);
    EXPECT_EQ(p.m_scrollBar.m_nPos, 1) << "rows 1 to 10 visible";
    // Row 1 is now the top visible row, so Up must scroll back by one.
    p.m_nSelected = 1;
    Key(desk.wnd, VK_UP);
    EXPECT_EQ(p.m_nSelected, 0);
    EXPECT_EQ(p.m_scrollBar.m_nPos, 0);
}

// The window's own pixels, as the screen shows them.
Image WindowPixels(HWND hwnd, int width, int height) {
    Canvas canvas(width, height);
    HDC dc = GetDC(hwnd);
    // Copies what is already on the window. Painting here instead would hide a stray drawing made
    // by a key.
    BitBlt(canvas.Dc(), 0, 0, width, height, dc, 0, 0, SRCCOPY);
    ReleaseDC(hwnd, dc);
    return canvas.Capture();
}

// Compares only as far as the shorter image reaches, so both images should have the same size.
int Differing(const Image& a, const Image& b) {
    int n = 0;
    for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) {
        n += a.pixels[i] != b.pixels[i] ? 1 : 0;
    }
    return n;
}

// Shaded, Down and Up move the list's selection but paint only the bar (the
// list's frame went over it), and the list scrolls with the rows of its last
// real layout (a 14-pixel window has none, and the selection left the view).
TEST(ListKeys, WhileShadedTheKeysMoveTheSelectionAndOnlyTheBarIsPainted) {
    PanelDesk desk(275, 116);
    desk.AddTracks(Tracks(30));
    desk.Paint();
    CListPanel& p = desk.panel;
    const int rows = p.m_nVisibleRows;
    ASSERT_GT(rows, 1);
    CMainWnd& owner = *desk.owner;
    // Shade mode is set up by hand, field by field, and the window resized to match, so that only
    // the keys are under test.
    owner.m_bWindowShade = 1;
    owner.m_pActivePanel = &owner.m_ShadePanel;
    desk.Resize(275, kShadeHeight);
    owner.m_ShadePanel.Paint(nullptr);
    const Image bar = WindowPixels(desk.wnd, 275, kShadeHeight);

    // The first Down selects row 0, so rows + 2 presses end on rows + 1 and the Up below returns
    // to rows. With 4 visible rows that is 5, then 4, one past the first view, which forces the
    // list to have scrolled.
    for (int i = 0; i < rows + 2; ++i) {
        Key(desk.wnd, VK_DOWN);
        ASSERT_EQ(Differing(WindowPixels(desk.wnd, 275, kShadeHeight), bar), 0)
            << "after Down " << i + 1;
    }
    Key(desk.wnd, VK_UP);
    EXPECT_EQ(Differing(WindowPixels(desk.wnd, 275, kShadeHeight), bar), 0) << "after Up";
    EXPECT_EQ(p.m_nVisibleRows, rows);
    EXPECT_EQ(p.m_nSelected, rows);

    owner.m_bWindowShade = 0;
    owner.m_pActivePanel = &p;
    desk.Resize(275, 116);
    desk.Paint();
    const int top = p.m_scrollBar.m_nPos;
    EXPECT_LE(top, p.m_nSelected);
    EXPECT_LT(p.m_nSelected, top + p.m_nVisibleRows) << "the selected row is in view";
}

TEST(ListKeys, EnterPlaysTheSelectionAndNothingWithoutIt) {
    PanelDesk desk(275, 116);
    desk.AddTracks(Tracks(3));
    desk.host.state = 1;
    Key(desk.wnd, VK_RETURN);
    EXPECT_EQ(LastJump(desk.host), -1);
    desk.panel.m_nSelected = 2;
    Key(desk.wnd, VK_RETURN);
    // Two tracks of 100000 come before index 2, and the jump lands 200 past the start of the
    // selected one.
    EXPECT_EQ(LastJump(desk.host), 200000 + 200);
}

TEST(ListKeys, NothingHappensWithoutAnAlbum) {
    PanelDesk desk(275, 116);
    desk.AddTracks(Tracks(3));
    desk.owner->m_bAlbumLoaded = 0;
    desk.panel.m_nSelected = 1;
    Key(desk.wnd, VK_DOWN);
    EXPECT_EQ(desk.panel.m_nSelected, 1);
    Key(desk.wnd, VK_RETURN);
    EXPECT_EQ(LastJump(desk.host), -1);
    EXPECT_EQ(desk.owner->OnCommand(IDA_DOWN), 1);
}

// Drives the popup menu from inside its loop: reads the check marks, then
// presses Down `downs` times and Enter. A watchdog ends the menu in any case.
struct MenuDriver {
    // A timer callback receives no pointer of ours, so the driver of the open menu is reached
    // through this static.
    static MenuDriver* current;
    int downs = 0;
    bool shuffleChecked = false;
    bool repeatChecked = false;
    bool seen = false;
    bool cancel = false; // end the menu without a choice instead
    RECT where = {};     // the menu window's screen rectangle

    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
        // Timers repeat until killed; a second tick would post the keys again.
        KillTimer(nullptr, id);
        MenuDriver* self = current;
        // "#32768" is the system's window class for popup menus.
        HWND menuWindow = FindWindowA("#32768", nullptr);
        // Ending the menu here lets OnContextMenu return; the test then fails on seen instead of
        // hanging.
        if (!self || !menuWindow) {
            EndMenu();
            return;
        }
        self->seen = true;
        GetWindowRect(menuWindow, &self->where);
        HMENU menu = reinterpret_cast<HMENU>(SendMessageA(menuWindow, MN_GETHMENU, 0, 0));
        if (menu) {
            self->shuffleChecked = GetMenuState(menu, IDM_SHUFFLE, MF_BYCOMMAND) & MF_CHECKED;
            self->repeatChecked = GetMenuState(menu, IDM_REPEAT, MF_BYCOMMAND) & MF_CHECKED;
        }
        if (self->cancel) {
            EndMenu();
            return;
        }
        // Posted, not sent: the menu's loop takes the keys in this order after the callback has
        // returned.
        for (int i = 0; i < self->downs; ++i) {
            PostMessageA(menuWindow, WM_KEYDOWN, VK_DOWN, 0);
        }
        PostMessageA(menuWindow, WM_KEYDOWN, VK_RETURN, 0);
    }
    static void CALLBACK Watchdog(HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        EndMenu();
    }
    // Both timers must be set before OnContextMenu, which blocks until the menu closes. The
    // watchdog is killed afterwards, or it could end the menu of a later case. The default
    // position suits tests that do not look at where the menu opens.
    void Open(CMainWnd& owner, int x = 300, int y = 300) {
        current = this;
        SetTimer(nullptr, 0, 150, OnTimer);
        const UINT_PTR watchdog = SetTimer(nullptr, 0, 3000, Watchdog);
        owner.OnContextMenu(x, y);
        KillTimer(nullptr, watchdog);
        current = nullptr;
    }
};
MenuDriver* MenuDriver::current = nullptr;

// Keeps the entries whose number begins with 25, which covers the 252 for shuffle and the 253 for
// repeat, so other traffic to the host does not disturb the comparison.
std::vector<std::string> HostMessages(const FakeHost& host) {
    std::vector<std::string> out;
    for (const std::string& entry : host.log) {
        if (entry.rfind("msg 25", 0) == 0) {
            out.push_back(entry);
        }
    }
    return out;
}

struct MenuCase {
    const char* name;
    int downs; // 2: shuffle, 3: repeat (the separator is skipped)
    // With 0 the choice changes only the global; with 1 the host is also sent the new value.
    int hook;
    int shuffleBefore, repeatBefore;
    int shuffleAfter, repeatAfter;
    std::vector<std::string> hostMessages;
};

TEST(ContextMenu, ShuffleAndRepeatWithAndWithoutTheHook) {
    const MenuCase cases[] = {
        {"shuffle on, no hook", 2, 0, 0, 0, 1, 0, {}},
        {"shuffle on, hook", 2, 1, 0, 0, 1, 0, {"msg 252 1"}},
        {"shuffle off, hook", 2, 1, 1, 0, 0, 0, {"msg 252 0"}},
        {"repeat on, no hook", 3, 0, 0, 0, 0, 1, {}},
        {"repeat on, hook", 3, 1, 1, 0, 1, 1, {"msg 253 1"}},
        {"repeat off, hook", 3, 1, 0, 1, 0, 0, {"msg 253 0"}},
    };
    for (const MenuCase& c : cases) {
        PanelDesk desk(275, 116);
        SetForegroundWindow(desk.wnd);
        desk.owner->m_bWinampButtonHook = c.hook;
        // Set before the menu opens, since the check marks are compared with these values.
        g_bShuffle = c.shuffleBefore;
        g_bRepeat = c.repeatBefore;
        MenuDriver driver;
        driver.downs = c.downs;
        driver.Open(*desk.owner);
        EXPECT_TRUE(driver.seen) << c.name;
        EXPECT_EQ(driver.shuffleChecked, c.shuffleBefore == 1) << c.name;
        EXPECT_EQ(driver.repeatChecked, c.repeatBefore == 1) << c.name;
        EXPECT_EQ(g_bShuffle, c.shuffleAfter) << c.name;
        EXPECT_EQ(g_bRepeat, c.repeatAfter) << c.name;
        EXPECT_EQ(HostMessages(desk.host), c.hostMessages) << c.name;
    }
    g_bShuffle = g_bRepeat = 0;
}

TEST(ContextMenu, OpensAtThePointerOrFromTheKeyboardAtTheWindow) {
    struct Case {
        const char* name;
        int x, y;             // as WM_CONTEXTMENU brings them
        int expectX, expectY; // the menu's top-left corner; the window is at (40, 40)
    } cases[] = {
        {"right click", 300, 310, 300, 310},
        {"menu key", -1, -1, 40, 40},
    };
    for (const Case& c : cases) {
        PanelDesk desk(275, 116);
        SetForegroundWindow(desk.wnd);
        // The menu key case expects the menu at the window's corner, so its 40, 40 holds only if
        // the window really is there.
        ASSERT_EQ(desk.WindowRect().left, 40);
        ASSERT_EQ(desk.WindowRect().top, 40);
        MenuDriver driver;
        driver.cancel = true;
        driver.Open(*desk.owner, c.x, c.y);
        EXPECT_TRUE(driver.seen) << c.name;
        EXPECT_EQ(driver.where.left, c.expectX) << c.name;
        EXPECT_EQ(driver.where.top, c.expectY) << c.name;
    }
}

TEST(ContextMenu, CancelledMenuChangesNothing) {
    PanelDesk desk(275, 116);
    g_bShuffle = 1;
    // The watchdog serves as the cancel here, after 150 ms instead of 3000, and needs no driver
    // object.
    SetTimer(nullptr, 0, 150, MenuDriver::Watchdog);
    desk.owner->OnContextMenu(300, 300);
    EXPECT_EQ(g_bShuffle, 1);
    EXPECT_TRUE(desk.host.log.empty());
    g_bShuffle = 0;
}

TEST(ContextMenu, MenuResourceHasTheThreeItems) {
    HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_CONTEXTMENU));
    ASSERT_NE(menu, nullptr);
    HMENU popup = GetSubMenu(menu, 0);
    ASSERT_NE(popup, nullptr);
    // The separator counts as an entry but the arrow keys skip it, which is why two Downs reach
    // shuffle and three reach repeat.
    ASSERT_EQ(GetMenuItemCount(popup), 4);
    EXPECT_EQ(GetMenuItemID(popup, 0), static_cast<UINT>(IDM_CONFIG));
    EXPECT_EQ(GetMenuItemID(popup, 1), 0u); // separator
    EXPECT_EQ(GetMenuItemID(popup, 2), static_cast<UINT>(IDM_SHUFFLE));
    EXPECT_EQ(GetMenuItemID(popup, 3), static_cast<UINT>(IDM_REPEAT));
    wchar_t text[64] = {};
    // The wide call keeps the comparison independent of the ANSI code page.
    GetMenuStringW(popup, IDM_CONFIG, text, 64, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(text), L"設定(&P)");
    GetMenuStringW(popup, IDM_SHUFFLE, text, 64, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(text), L"シャッフル再生(&S)");
    GetMenuStringW(popup, IDM_REPEAT, text, 64, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(text), L"リピート再生(&R)");
    // Destroys the popup along with the menu that holds it.
    DestroyMenu(menu);
}

} // namespace
