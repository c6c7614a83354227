// The plug-in window in the host: its class and style, the settings file it
// reads and writes, WM_CLOSE, and both orders of the host's shutdown.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "GdiRoom.h"
#include "PluginInHost.h"
#include "common/FindThreadWindow.h"

namespace {

bool AddressInModule(HMODULE module, const void* address) {
    MEMORY_BASIC_INFORMATION info = {};
    return VirtualQuery(address, &info, sizeof info) &&
           info.AllocationBase == static_cast<void*>(module);
}

RECT WindowRect(HWND hwnd) {
    RECT rc = {};
    GetWindowRect(hwnd, &rc);
    return rc;
}

} // namespace

class WindowTest : public PluginInHost {};

TEST_F(WindowTest, APlainPopupOwnedByTheHostMainWindow) {
    Start();
    HWND window = PluginWindow();
    ASSERT_NE(window, nullptr);
    char caption[64] = "";
    GetWindowTextA(window, caption, sizeof caption);
    EXPECT_STREQ(caption, "MorvelList");
    LONG style = GetWindowLongA(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU), 0);
    EXPECT_EQ(GetWindowLongA(window, GWL_EXSTYLE), 0);
    EXPECT_EQ(GetWindow(window, GW_OWNER), host().MainWindow());
    EXPECT_TRUE(IsWindowVisible(window));

    WNDCLASSA wc = {};
    ASSERT_TRUE(GetClassInfoA(host().PluginModule(0), "MorvelList", &wc));
    EXPECT_EQ(wc.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS));
    EXPECT_EQ(wc.hCursor, nullptr); // the panels set the cursor
    EXPECT_EQ(wc.hIcon, nullptr);
    EXPECT_EQ(wc.lpszMenuName, nullptr);
    EXPECT_EQ(wc.cbClsExtra, 0);
    EXPECT_EQ(wc.cbWndExtra, 0);
    // System colour value 5 itself, never painted: erasing is answered without it.
    EXPECT_EQ(wc.hbrBackground, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(5)));
}

struct FreshRunCase {
    standin::ShutdownOrder order;
    const char* what;
};

TEST_F(WindowTest, AFreshRunOpensWithTheDefaultsAndSavesAllSeventeenKeys) {
    for (FreshRunCase c :
         {FreshRunCase{standin::ShutdownOrder::QuitThenDestroy, "quit first"},
          FreshRunCase{standin::ShutdownOrder::DestroyThenQuit, "destroy first"}}) {
        SCOPED_TRACE(c.what);
        NewHost();
        DeleteFileA(IniPath().c_str());
        Start();
        RECT rc = WindowRect(PluginWindow());
        EXPECT_EQ(rc.left, 0);
        EXPECT_EQ(rc.top, 0);
        EXPECT_EQ(rc.right - rc.left, 275);
        EXPECT_EQ(rc.bottom - rc.top, 116);
        EXPECT_TRUE(ReadIni().empty());

        host().Shutdown(c.order);
        const IniKeys expected = {{"WX", "0"},
                                  {"WY", "0"},
                                  {"Width", "275"},
                                  {"Height", "116"},
                                  {"WindowShade", "0"},
                                  {"Open", "1"},
                                  {"FontSize", "12"},
                                  {"WinampButtonHook", "1"},
                                  {"AutoShowWindow", "0"},
                                  {"ShowPicture", "0"},
                                  {"WinampTime", "1"},
                                  {"PrintForm", "0"},
                                  {"PrintForm2", "2"},
                                  {"Iconic", "0"},
                                  {"Shuffle", "0"},
                                  {"Repeat", "0"},
                                  {"WinampCursor", "0"}};
        EXPECT_EQ(ReadIni(), expected);
    }
}

TEST_F(WindowTest, HandEditedValuesAreReadAndRepairedOnlyWhereTheyMustBe) {
    Start({}, "WX=-40\nWY=30\nWidth=300\nHeight=200\nWindowShade=1\nOpen=0\nFontSize=72\n");
    HWND window = PluginWindow();
    RECT rc = WindowRect(window);
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.top, 30);
    EXPECT_EQ(rc.right - rc.left, 300);
    EXPECT_EQ(rc.bottom - rc.top, 14); // shaded
    EXPECT_FALSE(IsWindowVisible(window));

    host().Shutdown(standin::ShutdownOrder::QuitThenDestroy);
    EXPECT_EQ(IniValue("WX"), "0");
    EXPECT_EQ(IniValue("WY"), "30");
    EXPECT_EQ(IniValue("Height"), "200"); // the unshaded height stays
    EXPECT_EQ(IniValue("WindowShade"), "1");
    EXPECT_EQ(IniValue("Open"), "0");
    EXPECT_EQ(IniValue("FontSize"), "72"); // the largest kept
    EXPECT_EQ(ReadIni().size(), 17u);
}

struct HostileSettingsCase {
    const char* ini;
    RECT window; // left, top, width, height
    const char* fontSize;
};

// Values that left the window unusable for good (each save wrote them back):
// a size below the smallest becomes it, a window on no monitor's work area
// goes back to (0, 0), a font height outside 1 to 72 becomes 12. The rest,
// and everything in range, reads as it stands.
TEST_F(WindowTest, UnusableWindowSettingsAreRepairedOnReading) {
    const HostileSettingsCase cases[] = {
        {"Width=0\nHeight=0\n", {0, 0, 275, 116}, "12"},
        {"Width=-5\nHeight=-800\n", {0, 0, 275, 116}, "12"},
        {"Width=wide\nHeight=high\nFontSize=big\n", {0, 0, 275, 116}, "12"},
        {"Width=274\nHeight=115\n", {0, 0, 275, 116}, "12"},
        {"WX=2147483647\nWY=2147483647\n", {0, 0, 275, 116}, "12"},
        {"WX=5000\nWY=100\n", {0, 0, 275, 116}, "12"},
        {"WX=100\nWY=5000\nWindowShade=1\n", {0, 0, 275, 14}, "12"},
        {"WX=1000\nWY=900\nWidth=400\nHeight=300\nFontSize=1\n", {1000, 900, 400, 300}, "1"},
        {"WX=1279\nWY=1000\nFontSize=0\n", {1279, 1000, 275, 116}, "12"},
        {"FontSize=73\n", {0, 0, 275, 116}, "12"},
        {"FontSize=-3\nWidth=2000\n", {0, 0, 2000, 116}, "12"},
    };
    for (const HostileSettingsCase& c : cases) {
        SCOPED_TRACE(c.ini);
        NewHost();
        Start({}, c.ini);
        const RECT rc = WindowRect(PluginWindow());
        EXPECT_EQ(rc.left, c.window.left);
        EXPECT_EQ(rc.top, c.window.top);
        EXPECT_EQ(rc.right - rc.left, c.window.right);
        EXPECT_EQ(rc.bottom - rc.top, c.window.bottom);
        host().Shutdown(standin::ShutdownOrder::QuitThenDestroy);
        EXPECT_EQ(IniValue("FontSize"), c.fontSize);
        DeleteFileA(IniPath().c_str());
    }
}

TEST_F(WindowTest, TheButtonHookTakesShuffleAndRepeatFromTheHost) {
    struct Case {
        const char* ini;
        bool hostShuffle;
        const char* shuffle;
        const char* repeat;
    } cases[] = {
        {"Shuffle=1\nRepeat=1\nWinampButtonHook=1\n", false, "0", "0"},
        {"Shuffle=0\nWinampButtonHook=1\n", true, "1", "0"},
        {"Shuffle=1\nRepeat=1\nWinampButtonHook=0\n", false, "1", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        NewHost();
        standin::HostOptions options;
        options.shuffle = c.hostShuffle;
        Start(options, c.ini);
        host().Shutdown(standin::ShutdownOrder::QuitThenDestroy);
        EXPECT_EQ(IniValue("Shuffle"), c.shuffle);
        EXPECT_EQ(IniValue("Repeat"), c.repeat);
    }
}

TEST_F(WindowTest, StartedWithTheHostMinimisedTheWindowHidesAndKeepsItsPlace) {
    WriteIni("WX=50\nWY=60\n");
    CreateHost();
    ShowWindow(host().MainWindow(), SW_MINIMIZE);
    LoadPlugin();
    HWND window = PluginWindow();
    EXPECT_FALSE(IsWindowVisible(window));
    SetWindowPos(window, nullptr, 300, 310, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    host().Shutdown(standin::ShutdownOrder::DestroyThenQuit);
    EXPECT_EQ(IniValue("WX"), "50");
    EXPECT_EQ(IniValue("WY"), "60");
    EXPECT_EQ(IniValue("Iconic"), "1");
}

TEST_F(WindowTest, TheLastPlaceAndSizeAreSaved) {
    Start();
    SetWindowPos(PluginWindow(), nullptr, 120, 130, 320, 240, SWP_NOZORDER | SWP_NOACTIVATE);
    host().Shutdown(standin::ShutdownOrder::DestroyThenQuit);
    EXPECT_EQ(IniValue("WX"), "120");
    EXPECT_EQ(IniValue("WY"), "130");
    EXPECT_EQ(IniValue("Width"), "320");
    EXPECT_EQ(IniValue("Height"), "240");
}

TEST_F(WindowTest, WmCloseAsksTheHostToCloseAndLeavesThePluginWindow) {
    Start();
    HWND window = PluginWindow();
    EXPECT_EQ(SendMessageA(window, WM_CLOSE, 0, 0), 0);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_FALSE(host().CloseRequested());
    host().PumpMessages(); // the request was posted
    EXPECT_TRUE(host().CloseRequested());
}

// The host quits its plug-ins while its main window still lives, then unloads
// them: nothing of the library may stay reachable.
TEST_F(WindowTest, QuitBeforeTheHostWindowGoesLeavesNothingOfThePluginBehind) {
    Start();
    HMODULE module = host().PluginModule(0);
    HWND window = PluginWindow();
    HWND main = host().MainWindow();
    ASSERT_TRUE(
        AddressInModule(module, reinterpret_cast<void*>(GetWindowLongPtrA(main, GWLP_WNDPROC))));

    host().InitMainMenu();
    auto hasSubmenu = [this] {
        for (const auto& item : standin::StandinHost::MenuItems(host().MainMenu())) {
            if (item.text == "Morvel List") {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(hasSubmenu());

    host().PluginRecord(0)->quit();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(hasSubmenu());
    EXPECT_EQ(ReadIni().size(), 17u); // destroying the window saved the settings
    EXPECT_FALSE(
        AddressInModule(module, reinterpret_cast<void*>(GetWindowLongPtrA(main, GWLP_WNDPROC))));
    WNDCLASSA wc;
    EXPECT_FALSE(GetClassInfoA(module, "MorvelList", &wc));
    // The host goes on without the plug-in; a second quit does nothing.
    host().SendCommand(40048);
    host().MoveMainWindow(5, 5);
    host().PluginRecord(0)->quit();
    host().Shutdown(standin::ShutdownOrder::QuitThenDestroy);
}

TEST_F(WindowTest, QuitClosesAnOpenSettingsDialog) {
    Start();
    host().SendCommand(25725);
    // The dialog is a top-level window of this thread owned by the host.
    HWND dialog = FindThreadWindow("#32770");
    ASSERT_NE(dialog, nullptr);
    host().PluginRecord(0)->quit();
    EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(WindowTest, TheHostDestroyingItsWindowFirstSavesOnce) {
    Start();
    HWND window = PluginWindow();
    host().Shutdown(standin::ShutdownOrder::DestroyThenQuit);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(ReadIni().size(), 17u);
}

TEST_F(WindowTest, MessagesBeforeTheObjectIsAttachedGetTheDefaultAnswer) {
    Start();
    // Any window of the class without the object, as during creation.
    HWND bare = CreateWindowExA(0, "MorvelList", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                host().PluginModule(0), nullptr);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(SendMessageA(bare, WM_USER, 0, 0), 0);
    EXPECT_EQ(SendMessageA(bare, WM_USER, 0, 7), 0);
    DestroyWindow(bare);
    EXPECT_EQ(Code(0), 265);
}

// The host's bitmap 134 is loaded as a DIB section, which makes a private
// copy; each load and unload of the plug-in lost it.
TEST_F(WindowTest, LoadingAndUnloadingLeavesNoGdiObjectBehind) {
    auto round = [this] {
        NewHost();
        Start();
        Tick();
        NewHost(); // shuts down and unloads
    };
    round(); // warm up the host's and the system's caches
    round();
    const int before = GdiRoom();
    constexpr int kRounds = 20;
    for (int i = 0; i < kRounds; ++i) {
        round();
    }
    const int after = GdiRoom();
    EXPECT_GT(before, 1000) << "the room can be measured";
    EXPECT_GT(after, before - kRounds / 2) << "before " << before << ", after " << after;
}
