// OpenSettings on a plug-in object with a plain window as the host main window, and
// the link's hand cursor. Serial: these use the foreground window and the
// cursor.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SettingsTestSupport.h"
#include "host/PluginHeader.h"
#include "mainwnd/MainWnd.h"
#include "resource.h"
#include "settings/HrefStatic.h"
#include "settings/ResourceModule.h"

using namespace settings_test;

namespace {

constexpr int kAbout = 2;

// "#32770" is the system's window class for dialogs. Returning TRUE keeps the enumeration going
// after a match, so that a second dialog is counted too.
BOOL CALLBACK CountVisibleDialog(HWND window, LPARAM counter) {
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    if (std::string(name) == "#32770" && IsWindowVisible(window))
        ++*reinterpret_cast<int*>(counter);
    return TRUE;
}

// EnumThreadWindows visits top-level windows only, so the sheet counts as one and its pages, being
// child dialogs, do not count.
int CountVisibleDialogs() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountVisibleDialog, reinterpret_cast<LPARAM>(&count));
    return count;
}

class SettingsFocusTest : public ::testing::Test {
protected:
    // The plug-in header is a global, so the host handle is set before a test calls OpenSettings
    // and cleared again in TearDown, or it would name a destroyed window in later tests.
    void SetUp() override {
        g_PluginHeader.hwndParent = host.hwnd();
        // CMainWnd::Create is not run here; register the pages as it does.
        AddPluginPages(plugin->m_Sheet, *plugin);
    }
    void TearDown() override {
        // A test that closed the dialog itself leaves this handle null, and nothing is destroyed
        // twice.
        if (plugin->m_Sheet.hwnd)
            DestroyWindow(plugin->m_Sheet.hwnd);
        PumpMessages();
        g_PluginHeader.hwndParent = nullptr;
    }

    std::unique_ptr<CMainWnd> plugin = std::make_unique<CMainWnd>();
    OwnerWindow host;
    OwnerWindow other;
};

TEST_F(SettingsFocusTest, OpenSettingsCreatesTheSheetOwnedByTheHostWithTheDisplayPage) {
    plugin->OpenSettings();
    HWND sheet = plugin->m_Sheet.hwnd;
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(IsWindowVisible(sheet));
    EXPECT_EQ(GetWindow(sheet, GW_OWNER), host.hwnd());
    EXPECT_TRUE(IsWindowVisible(plugin->m_DisplayPage.hwnd));
}

TEST_F(SettingsFocusTest, ASecondOpeningBringsTheSameDialogToTheFront) {
    plugin->OpenSettings();
    HWND sheet = plugin->m_Sheet.hwnd;
    ASSERT_NE(sheet, nullptr);
    SetForegroundWindow(other.hwnd());
    PumpMessages();
    // The other window must really be in front by now; otherwise the final foreground check could
    // pass without the second call doing anything.
    ASSERT_EQ(GetForegroundWindow(), other.hwnd());

    plugin->OpenSettings();
    PumpMessages();
    EXPECT_EQ(plugin->m_Sheet.hwnd, sheet);
    EXPECT_EQ(GetForegroundWindow(), sheet);
    // The stored handle alone would not show an extra dialog, so the visible ones are counted as
    // well.
    EXPECT_EQ(CountVisibleDialogs(), 1);
}

TEST_F(SettingsFocusTest, AfterClosingOpenSettingsCreatesAFreshDialog) {
    plugin->OpenSettings();
    HWND first = plugin->m_Sheet.hwnd;
    PressButton(first, IDCANCEL);
    EXPECT_EQ(plugin->m_Sheet.hwnd, nullptr);
    plugin->OpenSettings();
    // The new handle is not compared with the first, because Windows may reuse the value of a
    // destroyed window.
    EXPECT_NE(plugin->m_Sheet.hwnd, nullptr);
    EXPECT_TRUE(IsWindowVisible(plugin->m_Sheet.hwnd));
    EXPECT_EQ(CountVisibleDialogs(), 1);
}

TEST_F(SettingsFocusTest, TheLinkShowsTheHandCursorAndThePageItsArrow) {
    plugin->OpenSettings();
    plugin->m_Sheet.SelectPage(kAbout);
    HWND page = plugin->m_AboutPage.hwnd;
    ASSERT_NE(page, nullptr);
    HWND link = GetDlgItem(page, IDC_HOMEPAGE);
    HCURSOR hand = LoadCursorA(ResourceModule(), MAKEINTRESOURCEA(IDC_LINKHAND));
    // 32512 is the system arrow. LoadCursorA returns the same shared handle for a cursor that is
    // already loaded, which is why handles can be compared with GetCursor.
    HCURSOR arrow = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    ASSERT_NE(hand, nullptr);

    // Starts from a known cursor that is not the hand, so the next check can pass only if the
    // mouse message changes it.
    SetCursor(arrow);
    SendMessageA(link, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(GetCursor(), hand);

    // Off the link, the page's own class cursor comes back.
    SendMessageA(page, WM_SETCURSOR, reinterpret_cast<WPARAM>(page),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), arrow);

    // WM_SETCURSOR carries the hit-test code in the low word and the mouse message in the high
    // word. The link has to answer it too, or the cursor would fall back to its class cursor at
    // the next move.
    SendMessageA(link, WM_SETCURSOR, reinterpret_cast<WPARAM>(link),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), hand);
}

TEST_F(SettingsFocusTest, RealMouseMovesOverTheLinkShowTheHand) {
    plugin->OpenSettings();
    plugin->m_Sheet.SelectPage(kAbout);
    HWND page = plugin->m_AboutPage.hwnd;
    ASSERT_NE(page, nullptr);
    HWND link = GetDlgItem(page, IDC_HOMEPAGE);
    HCURSOR hand = LoadCursorA(ResourceModule(), MAKEINTRESOURCEA(IDC_LINKHAND));
    SetForegroundWindow(plugin->m_Sheet.hwnd);
    PumpMessages();

    RECT rc;
    GetWindowRect(link, &rc);
    // SetCursorPos leads to mouse messages that arrive through the queue a little later, so 20
    // rounds of pumping and 5 ms waits give them about 100 ms.
    auto moveTo = [](int x, int y) {
        SetCursorPos(x, y);
        for (int i = 0; i < 20; ++i) {
            PumpMessages();
            Sleep(5);
        }
    };
    // Two different points make sure that at least one call really moves the pointer, wherever it
    // was before.
    moveTo(rc.left + 4, (rc.top + rc.bottom) / 2);
    moveTo(rc.left + 6, (rc.top + rc.bottom) / 2);
    EXPECT_EQ(GetCursor(), hand);

    RECT pageRect;
    GetWindowRect(page, &pageRect);
    // Aims left of and above the link. With a page 300 pixels high, 3 * 300 / 4 - 40 puts the
    // pointer 185 pixels below its top, while the link starts at 118 of 150 dialog units, about
    // 236 pixels.
    moveTo(pageRect.left + 20, pageRect.top + 3 * (pageRect.bottom - pageRect.top) / 4 - 40);
    moveTo(pageRect.left + 22, pageRect.top + 3 * (pageRect.bottom - pageRect.top) / 4 - 40);
    EXPECT_NE(GetCursor(), hand);
}

// A key pressed in the sheet, delivered by a message loop that knows nothing
// of dialogs (as the host's): only the plug-in's own hook can make it work.
void PressKey(HWND target, WPARAM key) {
    // The keys are posted because only queued messages pass through the message loop and its
    // hooks; a sent one would go straight to the window procedure. In 0xC0000001 the two top bits
    // mark a key that was down and is being released, and the 1 is the repeat count.
    PostMessageA(target, WM_KEYDOWN, key, 1);
    PostMessageA(target, WM_KEYUP, key, 0xC0000001);
    PumpMessages();
}

TEST_F(SettingsFocusTest, EscInTheSheetCancels) {
    plugin->OpenSettings();
    HWND sheet = plugin->m_Sheet.hwnd;
    plugin->m_Sheet.SelectPage(1);
    // Changes a box without saving, so the last check shows that Esc dropped the change: the
    // setting must still be 1.
    CheckDlgButton(plugin->m_OptionsPage.hwnd, IDC_BUTTONHOOK, BST_UNCHECKED);
    SetForegroundWindow(sheet);
    HWND tree = GetDlgItem(sheet, IDC_PAGETREE);
    SetFocus(tree);
    PressKey(tree, VK_ESCAPE);
    EXPECT_EQ(plugin->m_Sheet.hwnd, nullptr);
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_EQ(plugin->m_bWinampButtonHook, 1);
}

TEST_F(SettingsFocusTest, EnterOnAPageControlPressesOk) {
    plugin->OpenSettings();
    HWND sheet = plugin->m_Sheet.hwnd;
    plugin->m_Sheet.SelectPage(1);
    HWND box = GetDlgItem(plugin->m_OptionsPage.hwnd, IDC_AUTOSHOW);
    // The click ticks the box, and the value 1 at the end shows that Enter stored the page's state
    // and did not merely close the sheet.
    SendMessageA(box, BM_CLICK, 0, 0);
    SetForegroundWindow(sheet);
    SetFocus(box);
    PressKey(box, VK_RETURN);
    EXPECT_EQ(plugin->m_Sheet.hwnd, nullptr);
    EXPECT_EQ(plugin->m_bAutoShowWindow, 1);
}

TEST_F(SettingsFocusTest, TabGoesFromTheTreeIntoTheVisiblePageAndBackToOk) {
    plugin->OpenSettings();
    HWND sheet = plugin->m_Sheet.hwnd;
    SetForegroundWindow(sheet);
    HWND tree = GetDlgItem(sheet, IDC_PAGETREE);
    SetFocus(tree);
    PressKey(tree, VK_TAB);
    HWND page = plugin->m_DisplayPage.hwnd;
    EXPECT_EQ(GetFocus(), GetDlgItem(page, IDC_PRINTFORM));
    // Each key goes to whatever has the focus now, as the keyboard would send it. After the page's
    // three lists the order wraps round to IDOK, the first tab stop in the sheet's template.
    PressKey(GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), GetDlgItem(page, IDC_PRINTFORM2));
    PressKey(GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), GetDlgItem(page, IDC_FONTSIZE));
    PressKey(GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), GetDlgItem(sheet, IDOK));
}

} // namespace
