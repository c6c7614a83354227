// The real gen_MvlList.dll in the stand-in host: the host's drag of its main
// window carries the plug-in window along through the subclass, the plug-in
// window's own title-bar drag snaps onto the host's windows, and a double
// click on its title bar unshades it inside the host's stack.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "StandinHost.h"
#include "common/FindThreadWindow.h"

namespace {

std::string ExeDir() {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir(path);
    return dir.substr(0, dir.find_last_of('\\'));
}

struct Placement {
    int x, y;
};

LPARAM ClientPoint(int x, int y) {
    return MAKELPARAM(static_cast<WORD>(static_cast<short>(x)),
                      static_cast<WORD>(static_cast<short>(y)));
}

RECT WindowRect(HWND hwnd) {
    RECT rc = {};
    GetWindowRect(hwnd, &rc);
    return rc;
}

void MoveTo(HWND hwnd, int x, int y) {
    SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The stand-in host with its main window at (300, 100), the equaliser below it
// and the playlist editor below that, and the plug-in loaded from a folder of
// its own (so its settings file is this test's alone), in shade mode at a
// given place.
class HostDesk {
public:
    explicit HostDesk(Placement plugin, bool showBrowser = false, Placement browser = {0, 0}) {
        const std::string dir = ExeDir() + "\\docking_host_plugin";
        CreateDirectoryA(dir.c_str(), nullptr);
        CopyFileA((ExeDir() + "\\gen_MvlList.dll").c_str(), (dir + "\\gen_MvlList.dll").c_str(),
                  FALSE);
        const std::string ini = dir + "\\gen_MvlList.ini";
        DeleteFileA(ini.c_str());
        const std::pair<const char*, std::string> settings[] = {
            {"WX", std::to_string(plugin.x)},
            {"WY", std::to_string(plugin.y)},
            {"Width", "275"},
            {"Height", "116"},
            {"WindowShade", "1"},
            {"Open", "1"},
            {"AutoShowWindow", "0"},
        };
        for (const auto& [key, value] : settings) {
            WritePrivateProfileStringA("MorvelList", key, value.c_str(), ini.c_str());
        }
        standin::HostOptions options;
        options.pluginDir = dir;
        options.x = 300;
        options.y = 100;
        options.showBrowser = showBrowser;
        options.browserAtDefault = !showBrowser;
        options.browserX = browser.x;
        options.browserY = browser.y;
        created = host.Create(options);
        plugin_ = FindThreadWindow("MorvelList");
    }

    HWND Plugin() const { return plugin_; }

    standin::StandinHost host;
    bool created = false;

private:
    HWND plugin_ = nullptr;
};

TEST(HostDocking, TheHostsDragCarriesThePluginWindowOnTheRight) {
    HostDesk desk({575, 120});
    ASSERT_TRUE(desk.created);
    ASSERT_NE(desk.Plugin(), nullptr);
    ASSERT_EQ(WindowRect(desk.Plugin()).bottom - WindowRect(desk.Plugin()).top, 14);

    desk.host.DragMainWindow(40, 30);
    RECT main = WindowRect(desk.host.MainWindow());
    RECT plugin = WindowRect(desk.Plugin());
    EXPECT_EQ(main.left, 340);
    EXPECT_EQ(plugin.left, main.right);
    EXPECT_EQ(plugin.top, 150);
}

TEST(HostDocking, APluginWindowBelowTheStackFollowsAndCarriesTheBrowser) {
    // Main (300, 100), equaliser (300, 216), playlist editor (300, 332) to
    // 448; the plug-in bar below that, the browser below the bar.
    HostDesk desk({300, 448}, true, {300, 462});
    ASSERT_TRUE(desk.created);
    ASSERT_NE(desk.Plugin(), nullptr);
    ASSERT_EQ(WindowRect(desk.host.PlaylistWindow()).bottom, 448);
    ASSERT_EQ(WindowRect(desk.host.BrowserWindow()).top, 462);

    desk.host.DragMainWindow(-50, 40);
    EXPECT_EQ(WindowRect(desk.host.PlaylistWindow()).top, 372);
    EXPECT_EQ(WindowRect(desk.Plugin()).left, 250);
    EXPECT_EQ(WindowRect(desk.Plugin()).top, 488);
    EXPECT_EQ(WindowRect(desk.host.BrowserWindow()).left, 250);
    EXPECT_EQ(WindowRect(desk.host.BrowserWindow()).top, 502);
}

TEST(HostDocking, APluginWindowApartStaysWhereItIs) {
    HostDesk desk({700, 600});
    ASSERT_TRUE(desk.created);
    desk.host.DragMainWindow(40, 30);
    EXPECT_EQ(WindowRect(desk.Plugin()).left, 700);
    EXPECT_EQ(WindowRect(desk.Plugin()).top, 600);
}

TEST(HostDocking, ItsOwnTitleBarDragSnapsOntoTheMainWindow) {
    HostDesk desk({700, 600});
    ASSERT_TRUE(desk.created);
    HWND plugin = desk.Plugin();
    // Press at (50, 5) on the bar's title and move so that the bar's left
    // edge would come 6 pixels right of the main window's right edge (575)
    // with its top 3 pixels below the main window's top (100).
    SendMessageA(plugin, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(50, 5));
    SendMessageA(plugin, WM_MOUSEMOVE, MK_LBUTTON, ClientPoint(50 + 581 - 700, 5 + 103 - 600));
    SendMessageA(plugin, WM_LBUTTONUP, 0, ClientPoint(50, 5));
    EXPECT_EQ(WindowRect(plugin).left, 575);
    EXPECT_EQ(WindowRect(plugin).top, 100);

    // Now it is docked: the host's drag carries it.
    desk.host.DragMainWindow(20, 20);
    EXPECT_EQ(WindowRect(plugin).left, 595);
    EXPECT_EQ(WindowRect(plugin).top, 120);
}

TEST(HostDocking, UnshadingInsideTheStackMovesTheWindowsBelowDown) {
    // The bar hangs below the main window; the equaliser and the playlist
    // editor hang below the bar.
    HostDesk desk({300, 216});
    ASSERT_TRUE(desk.created);
    HWND plugin = desk.Plugin();
    MoveTo(desk.host.EqualizerWindow(), 300, 230);
    MoveTo(desk.host.PlaylistWindow(), 300, 346);

    SendMessageA(plugin, WM_LBUTTONDBLCLK, MK_LBUTTON, ClientPoint(50, 5));
    EXPECT_EQ(WindowRect(plugin).top, 216);
    EXPECT_EQ(WindowRect(plugin).bottom, 332);
    EXPECT_EQ(WindowRect(desk.host.EqualizerWindow()).top, 332);
    EXPECT_EQ(WindowRect(desk.host.PlaylistWindow()).top, 448);
}

} // namespace
