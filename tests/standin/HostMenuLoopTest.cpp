// The host's popup menu opened for real (TrackPopupMenu from a right click):
// WM_INITMENUPOPUP reaches the main window's procedure with the host menu,
// and the choice arrives as WM_COMMAND at the main window.
#include <gtest/gtest.h>

#include "StandinHost.h"

namespace standin {
namespace {

HWND g_main = nullptr;
UINT g_firstItemSeen = 0;
WNDPROC g_old = nullptr;

LRESULT CALLBACK Spy(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITMENUPOPUP)
        g_firstItemSeen = GetMenuItemID(reinterpret_cast<HMENU>(wParam), 0);
    return CallWindowProcA(g_old, hwnd, message, wParam, lParam);
}

// Inside the menu loop: pick the first item with the keyboard.
void CALLBACK ChooseFirst(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    PostMessageA(g_main, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(g_main, WM_KEYDOWN, VK_RETURN, 0);
}

void CALLBACK Watchdog(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    EndMenu();
}

TEST(HostMenuLoop, RightClickOpensTheMenuThroughTheWindowProcedure) {
    StandinHost host;
    HostOptions options;
    options.x = 200;
    options.y = 200;
    ASSERT_TRUE(host.Create(options));
    g_main = host.MainWindow();
    g_old = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(g_main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Spy)));
    SetTimer(nullptr, 0, 300, ChooseFirst);
    const UINT_PTR watchdog = SetTimer(nullptr, 0, 3000, Watchdog);
    SendMessageA(g_main, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(100, 50));
    SendMessageA(g_main, WM_RBUTTONUP, 0, MAKELPARAM(100, 50)); // returns when the menu closes
    KillTimer(nullptr, watchdog);
    host.PumpMessages();
    EXPECT_EQ(g_firstItemSeen, 40041u);
    EXPECT_EQ(host.CountCommands(40041), 1);
    SetWindowLongPtrA(g_main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_old));
}

} // namespace
} // namespace standin
