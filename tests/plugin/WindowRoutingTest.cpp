// The plug-in window from the inside: creation against a fake host main
// window, the skin and the host's resources it loads, and the routing of every
// message of its procedure to the active panel (a spy here).
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "common/FindThreadWindow.h"
#include "host/PluginHeader.h"
#include "mainwnd/MainWnd.h"

namespace {

// Records each panel operation the window calls, with its arguments.
class SpyPanel : public CSkinPanel {
public:
    // Holds one string per panel call, in call order. Tests compare the whole list, so a surplus
    // repaint fails just as a missing call does.
    std::vector<std::string> calls;

    // Keeps the two uses apart: a real device context during WM_PAINT, and null when the window
    // asks for a repaint after a size, focus or timer message.
    void Paint(HDC hdc) override { calls.push_back(hdc ? "Paint(dc)" : "Paint(null)"); }
    BOOL OnMouseMove(UINT flags, int x, int y) override { return Record("Move", flags, x, y); }
    BOOL OnLButtonDown(UINT flags, int x, int y) override { return Record("Down", flags, x, y); }
    BOOL OnLButtonUp(UINT flags, int x, int y) override { return Record("Up", flags, x, y); }
    BOOL OnLButtonDblClk(UINT flags, int x, int y) override {
        return Record("DblClk", flags, x, y);
    }
    BOOL OnRButtonUp(UINT flags, int x, int y) override { return Record("RUp", flags, x, y); }
    // Record must run first, because back() is then the entry it has just pushed. The unsigned
    // cast keeps the raw 16 bits of delta in the text.
    void OnMouseWheel(UINT keys, short delta, int x, int y) override {
        Record("Wheel", keys, x, y);
        calls.back() += " " + std::to_string(static_cast<unsigned short>(delta));
    }
    void OnClose() override { calls.push_back("Close"); }

private:
    // Returns TRUE on purpose of contrast: the routing table expects 0 for the mouse move and
    // button messages, so a window procedure that handed the panel's answer back would be noticed.
    BOOL Record(const char* what, UINT flags, int x, int y) {
        calls.push_back(std::string(what) + " " + std::to_string(flags) + " " + std::to_string(x) +
                        " " + std::to_string(y));
        return TRUE;
    }
};

// Packs signed coordinates as a mouse message carries them. Point(-5, -7) becomes the words 0xFFFB
// and 0xFFF9, and only a receiver that sign-extends each half gets -5 and -7 back.
LPARAM Point(int x, int y) {
    return MAKELPARAM(static_cast<WORD>(static_cast<short>(x)),
                      static_cast<WORD>(static_cast<short>(y)));
}

} // namespace

class WindowRoutingTest : public ::testing::Test {
protected:
    // The settings file goes before any window exists, so each test begins with the defaults. A
    // test that needs other settings writes them after this and before it calls Create.
    void SetUp() override {
        g_PluginHeader.hwndParent = host.Window();
        g_PluginHeader.hDllInstance = GetModuleHandleA(nullptr);
        DeleteFileA(IniPath().c_str());
        wnd = std::make_unique<CMainWnd>();
    }
    // The order matters. The window goes first, since it carries a raw pointer to the object, its
    // class cannot be unregistered while it exists, and destroying it writes the settings file
    // that is deleted here. m_hWnd is already null when the test itself destroyed the window.
    void TearDown() override {
        if (wnd->m_hWnd) {
            DestroyWindow(wnd->m_hWnd);
        }
        wnd.reset();
        UnregisterClassA("MorvelList", GetModuleHandleA(nullptr));
        DeleteFileA(IniPath().c_str());
        g_PluginHeader.hwndParent = nullptr;
    }
    // The settings file lies beside the test program: the module path with everything from its
    // last dot replaced, so C:\t\run.exe gives C:\t\run.ini. Searching from the end keeps dots in
    // folder names harmless.
    static std::string IniPath() {
        char path[MAX_PATH];
        GetModuleFileNameA(nullptr, path, MAX_PATH);
        std::string ini = path;
        return ini.substr(0, ini.rfind('.')) + ".ini";
    }

    // Declared before wnd, so the host's window is there when SetUp asks for it and outlives the
    // plug-in object.
    FakeHost host;
    std::unique_ptr<CMainWnd> wnd;
};

TEST_F(WindowRoutingTest, CreateBuildsTheWindowFromTheSettingsAndLoadsTheSkin) {
    ASSERT_EQ(wnd->Create(host.Window()), 1);
    HWND window = wnd->m_hWnd;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetPropA(window, "CMainWnd"), wnd.get());
    EXPECT_EQ(wnd->m_pActivePanel, &wnd->m_ListPanel);
    EXPECT_NE(wnd->m_hAccel, nullptr);
    // The skin from this module, bitmap 134 and the cursors from the main
    // module: here both are the test program.
    for (HBITMAP bitmap : {wnd->m_hSkin.Get(), wnd->m_hWinampBitmap.Get()}) {
        // GetObject fills a whole DIBSECTION only for a DIB section. For a device-dependent bitmap
        // it returns the smaller size of a BITMAP, so comparing the size proves the kind of
        // bitmap.
        DIBSECTION dib = {};
        ASSERT_EQ(GetObjectA(bitmap, sizeof dib, &dib), static_cast<int>(sizeof dib));
        EXPECT_NE(dib.dsBm.bmBits, nullptr);
    }
    for (HCURSOR cursor : wnd->m_hCursors) {
        EXPECT_NE(cursor, nullptr);
    }
    EXPECT_EQ(wnd->m_hCursors[3], wnd->m_hCursors[6]); // 208 twice
    EXPECT_EQ(wnd->m_ListPanel.m_hSkinBitmap, wnd->m_hSkin);
    EXPECT_EQ(wnd->m_ShadePanel.m_hTextBitmap, wnd->m_hWinampBitmap);
    EXPECT_EQ(wnd->m_ShadePanel.m_hCursorShade, wnd->m_hCursors[6]);
    EXPECT_EQ(wnd->m_ListPanel.m_pOwner, wnd.get());
    EXPECT_NE(wnd->m_ListPanel.m_hFont, nullptr);
    EXPECT_NE(wnd->m_ShadePanel.m_hFont, nullptr);

    // The timer ticks by itself.
    bool ticked = false;
    // Stops at the first tick or after two seconds. The unsigned subtraction stays right even if
    // the tick count wraps in between, and the |= below keeps a tick that later messages of the
    // same drain would otherwise overwrite.
    for (DWORD start = GetTickCount(); !ticked && GetTickCount() - start < 2000;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ticked |= msg.message == WM_TIMER && msg.hwnd == window && msg.wParam == 100;
            DispatchMessageA(&msg);
        }
        Sleep(10);
    }
    EXPECT_TRUE(ticked);
    EXPECT_GT(host.queries[105], 0);
}

TEST_F(WindowRoutingTest, CreateAddsTheThreeSettingsPagesInOrder) {
    ASSERT_EQ(wnd->Create(host.Window()), 1);
    ASSERT_EQ(wnd->m_Sheet.pageCount, 3);
    EXPECT_EQ(wnd->m_Sheet.pages[0], &wnd->m_DisplayPage);
    EXPECT_EQ(wnd->m_Sheet.pages[1], &wnd->m_OptionsPage);
    EXPECT_EQ(wnd->m_Sheet.pages[2], &wnd->m_AboutPage);
    // Code page 932 bytes of "表示設定" and "オプション", top-level entries.
    EXPECT_STREQ(wnd->m_DisplayPage.pageName, "\x95\x5c\x8e\xa6\x90\xdd\x92\xe8");
    EXPECT_STREQ(wnd->m_OptionsPage.pageName, "\x83\x49\x83\x76\x83\x56\x83\x87\x83\x93");
    EXPECT_STREQ(wnd->m_AboutPage.pageName, "About");
    EXPECT_EQ(wnd->m_DisplayPage.isChild + wnd->m_OptionsPage.isChild + wnd->m_AboutPage.isChild,
              0);
}

TEST_F(WindowRoutingTest, ShowNeverShowsAnUnwantedWindow) {
    ASSERT_EQ(wnd->Create(host.Window()), 1);
    // Start from a hidden window, so that the first check can only fail if Show(SW_SHOW) ignored
    // m_bOpen being 0. The second half shows that the same call works once the flag is 1.
    wnd->Show(SW_HIDE);
    wnd->m_bOpen = 0;
    wnd->Show(SW_SHOW);
    EXPECT_FALSE(IsWindowVisible(wnd->m_hWnd));
    wnd->m_bOpen = 1;
    wnd->Show(SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(wnd->m_hWnd));
    wnd->Show(SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(wnd->m_hWnd));
}

TEST_F(WindowRoutingTest, ChangeFontSizeRenewsTheListFont) {
    ASSERT_EQ(wnd->Create(host.Window()), 1);
    wnd->ChangeFontSize(22);
    EXPECT_EQ(wnd->m_nFontSize, 22);
    LOGFONTA font = {};
    // Asking GDI about the panel's own handle shows that the panel holds the new, living font; a
    // handle to a deleted font would make GetObject fail.
    ASSERT_TRUE(GetObjectA(wnd->m_ListPanel.m_hFont, sizeof font, &font));
    EXPECT_EQ(font.lfHeight, 22);
}

// Ends the popup menu loop that a right-button release opens.
static void CALLBACK EndContextMenu(HWND, UINT, UINT_PTR id, DWORD) {
    // A timer set without a window gets its id from the system, and that id arrives here. Unless
    // it is killed, the timer would fire again every 10 ms.
    KillTimer(nullptr, id);
    EndMenu();
}

// One message with the answer expected from the window procedure and the exact list of panel
// calls. An empty list means that the panel must not be called at all.
struct RouteCase {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result;
    std::vector<std::string> calls;
};

TEST_F(WindowRoutingTest, EveryMessageReachesTheActivePanel) {
    ASSERT_EQ(wnd->Create(host.Window()), 1);
    // Without this, a real tick during the menu loop could add a repaint of its own to the spy's
    // list. The WM_TIMER cases below are sent by hand.
    KillTimer(wnd->m_hWnd, ID_TIMER_POLL);
    SpyPanel spy;
    wnd->m_pActivePanel = &spy;
    // Some rows pin less obvious rules. Both timer ids repaint, so the procedure does not filter
    // by id. WM_USER answers 265 for lParam 0 and 0 for 99. The wheel position, which Windows
    // gives in screen coordinates, reaches the panel unconverted.
    const RouteCase cases[] = {
        {WM_SIZE, 0, Point(275, 116), 0, {"Paint(null)"}},
        {WM_SETFOCUS, 0, 0, 0, {"Paint(null)"}},
        {WM_KILLFOCUS, 0, 0, 0, {"Paint(null)"}},
        {WM_CLOSE, 0, 0, 0, {"Close"}},
        {WM_ERASEBKGND, 0, 0, 1, {}},
        {WM_MOUSEMOVE, MK_LBUTTON, Point(-5, -7), 0, {"Move 1 -5 -7"}},
        {WM_LBUTTONDOWN, MK_LBUTTON, Point(10, 20), 0, {"Down 1 10 20"}},
        {WM_LBUTTONUP, 0, Point(10, 20), 0, {"Up 0 10 20"}},
        {WM_LBUTTONDBLCLK, MK_LBUTTON, Point(3, 4), 0, {"DblClk 1 3 4"}},
        {WM_RBUTTONUP, 0, Point(30, 40), 0, {"RUp 0 30 40"}},
        // A downward turn: delta -120 arrives as 65416, bit 15 set.
        {WM_MOUSEWHEEL,
         MAKEWPARAM(MK_SHIFT, static_cast<WORD>(-120)),
         Point(500, 600),
         1,
         {"Wheel 4 500 600 65416"}},
        {WM_USER, 0, 0, 265, {}},
        {WM_USER, 0, 99, 0, {}},
        {WM_TIMER, 100, 0, 0, {"Paint(null)"}},
        {WM_TIMER, 7, 0, 0, {"Paint(null)"}},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "message 0x" << std::hex << c.message);
        spy.calls.clear();
        const bool opensMenu = c.message == WM_RBUTTONUP;
        if (opensMenu) {
            // The release raises the real context menu: end its loop at once
            // and look only at what reached the panel before it.
            SetTimer(nullptr, 0, 10, EndContextMenu);
        }
        // Sending within one thread runs the window procedure directly, so the spy's list is
        // complete on return. For the right button, that return comes only after the menu loop has
        // ended.
        EXPECT_EQ(SendMessageA(wnd->m_hWnd, c.message, c.wParam, c.lParam), c.result);
        // The menu can cause further panel calls, so only the first entry counts. The test for
        // empty is needed because resize(1) would turn an empty list into one blank entry.
        if (opensMenu && !spy.calls.empty()) {
            spy.calls.resize(1);
        }
        EXPECT_EQ(spy.calls, c.calls);
    }
    EXPECT_TRUE(IsWindow(wnd->m_hWnd)); // WM_CLOSE left it alone

    spy.calls.clear();
    // UpdateWindow sends WM_PAINT at once, but only if some area is invalid, hence the
    // invalidation before it.
    InvalidateRect(wnd->m_hWnd, nullptr, FALSE);
    UpdateWindow(wnd->m_hWnd);
    EXPECT_EQ(spy.calls, (std::vector<std::string>{"Paint(dc)"}));
    // The spy is a local object, while TearDown destroys the window later, so the window must not
    // keep pointing at it.
    wnd->m_pActivePanel = &wnd->m_ListPanel;
}

TEST_F(WindowRoutingTest, ThePlaceAtParentClosingIsTheOneToRestore) {
    ASSERT_EQ(wnd->Create(host.Window()), 1);
    wnd->m_nWX = 40;
    wnd->m_nWY = 50;
    // Windows sends this to an owned window when its owner is minimised. Only the fields were
    // changed above, not the real position, so 40 and 50 can only have come from m_nWX and m_nWY.
    SendMessageA(wnd->m_hWnd, WM_SHOWWINDOW, FALSE, SW_PARENTCLOSING);
    EXPECT_EQ(wnd->m_nRestoreX, 40);
    EXPECT_EQ(wnd->m_nRestoreY, 50);
}

TEST_F(WindowRoutingTest, DestroyingTheWindowDetachesTheObjectAndSaves) {
    ASSERT_EQ(wnd->Create(host.Window()), 1);
    HWND window = wnd->m_hWnd;
    SetWindowPos(window, nullptr, 15, 25, 300, 150, SWP_NOZORDER | SWP_NOACTIVATE);
    DestroyWindow(window);
    EXPECT_EQ(wnd->m_hWnd, nullptr);
    EXPECT_EQ(wnd->m_nWX, 15);
    EXPECT_EQ(wnd->m_nWidth, 300);
    // The object's fields are checked above and the file here. The default of 0 would show a key
    // that was never written.
    EXPECT_EQ(GetPrivateProfileIntA("MorvelList", "Height", 0, IniPath().c_str()), 150);
}

TEST_F(WindowRoutingTest, ShadeModeStartsFourteenPixelsHigh) {
    // SetUp has already deleted the file and Create has not yet read it, so this is the only key
    // in it.
    WritePrivateProfileStringA("MorvelList", "WindowShade", "1", IniPath().c_str());
    ASSERT_EQ(wnd->Create(host.Window()), 1);
    EXPECT_EQ(wnd->m_pActivePanel, &wnd->m_ShadePanel);
    RECT rc;
    GetWindowRect(wnd->m_hWnd, &rc);
    EXPECT_EQ(rc.bottom - rc.top, 14);
}

TEST_F(WindowRoutingTest, DestroyTakesDownTheSettingsDialogTheWindowAndTheClass) {
    ASSERT_EQ(wnd->Create(host.Window()), 1);
    HWND window = wnd->m_hWnd;
    // Stands for the open settings dialog.
    HWND dialog = CreateWindowExA(0, "STATIC", "settings", WS_POPUP, 0, 0, 10, 10, window, nullptr,
                                  nullptr, nullptr);
    wnd->m_Sheet.hwnd = dialog;
    wnd->Destroy();
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(wnd->m_hWnd, nullptr);
    WNDCLASSA wc;
    // A class can be unregistered only when its last window is gone, so its absence also shows
    // that Destroy took the window down first.
    EXPECT_FALSE(GetClassInfoA(GetModuleHandleA(nullptr), "MorvelList", &wc));
    EXPECT_EQ(GetPrivateProfileIntA("MorvelList", "Width", 0, IniPath().c_str()), 275);
    // The dialog here is a plain STATIC window with no dialog procedure that could clear this
    // field, so the stale handle is dropped by hand before the second call.
    wnd->m_Sheet.hwnd = nullptr;
    wnd->Destroy(); // again: nothing left to do
}

// The subclass passes the host's move or size on first; only when the host has
// handled it is the plug-in window moved along (when docked) and shown again.
TEST_F(WindowRoutingTest, TheHostHandlesItsMoveBeforeThePluginWindowIsShownAgain) {
    // HookHostWindow takes only the host's window, and the effect is watched on the global
    // g_MainWnd. The fixture's own wnd gets no window in this test.
    ASSERT_EQ(g_MainWnd.Create(host.Window()), 1);
    KillTimer(g_MainWnd.m_hWnd, ID_TIMER_POLL);
    HookHostWindow(host.Window());
    for (UINT message : {WM_MOVE, WM_SIZE}) {
        SCOPED_TRACE(testing::Message() << "message 0x" << std::hex << message);
        ShowWindow(g_MainWnd.m_hWnd, SW_HIDE);
        // A list instead of a single flag also counts the sightings: the host must see the message
        // exactly once, with the plug-in window still hidden.
        std::vector<bool> shownWhenTheHostSawIt;
        host.seen = [&](UINT seen) {
            if (seen == message) {
                shownWhenTheHostSawIt.push_back(IsWindowVisible(g_MainWnd.m_hWnd) != FALSE);
            }
        };
        // The same value serves both messages: a position for WM_MOVE and a client size for
        // WM_SIZE, where wParam 0 means restored.
        SendMessageA(host.Window(), message, 0, MAKELPARAM(300, 300));
        // The callback refers to locals of this loop pass, so it must be gone before they are.
        host.seen = nullptr;
        EXPECT_EQ(shownWhenTheHostSawIt, std::vector<bool>{false});
        EXPECT_TRUE(IsWindowVisible(g_MainWnd.m_hWnd));
    }
    // The host window lives on until the fixture is destroyed, so its procedure is put back before
    // the plug-in window goes.
    UnhookHostWindow();
    g_MainWnd.Destroy();
}

TEST_F(WindowRoutingTest, FindThreadWindowMatchesTheWholeClassNameOnThisThreadOnly) {
    EXPECT_EQ(FindThreadWindow("Winamp v1.x"), host.Window());
    // Windows itself ignores case in class names, but this search does not. The next two names are
    // one character too short and one space too long.
    EXPECT_EQ(FindThreadWindow("winamp v1.x"), nullptr);
    EXPECT_EQ(FindThreadWindow("Winamp v1."), nullptr);
    EXPECT_EQ(FindThreadWindow("Winamp v1.x "), nullptr);

    // A window of the wanted class on another thread is not ours.
    struct Other {
        static DWORD WINAPI Run(LPVOID param) {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = DefWindowProcA;
            wc.hInstance = GetModuleHandleA(nullptr);
            wc.lpszClassName = "Winamp PE";
            RegisterClassA(&wc);
            HWND w = CreateWindowExA(0, "Winamp PE", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                     wc.hInstance, nullptr);
            SetEvent(static_cast<HANDLE>(param));
            // Keeps the window alive while the test thread does both searches. It must be
            // destroyed on this thread, since a thread can destroy only its own windows.
            Sleep(500);
            DestroyWindow(w);
            return 0;
        }
    };
    HANDLE created = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread = CreateThread(nullptr, 0, Other::Run, created, 0, nullptr);
    WaitForSingleObject(created, 5000);
    // FindWindow looks across all threads. That it succeeds proves the window exists, so the null
    // below can only come from the limit to this thread.
    EXPECT_NE(FindWindowA("Winamp PE", nullptr), nullptr);
    EXPECT_EQ(FindThreadWindow("Winamp PE"), nullptr);
    WaitForSingleObject(thread, 5000);
    CloseHandle(thread);
    CloseHandle(created);
}
