// The subclass on the host main window: the hooked transport buttons, the
// shuffle and repeat toggles, the plug-in's submenu in the host menu, the
// show and hide entries and the host window's moves.
#include <gtest/gtest.h>

#include <windows.h>

#include "PluginInHost.h"

namespace {

// Three tracks of 10, 20 and 30 s at 48000 Hz: they start at 0, 10,000 and
// 30,000 ms.
const std::vector<int> kAlbum = {10000, 20000, 30000};

// The log entries of one jump inside the album: the same command before and after a message that
// carries the target in milliseconds. The targets expected below lie 200 ms past a track's start,
// so track 1, which starts at 10,000, gives "msg 106 10200".
Trace Jump(int ms) {
    return {"cmd 40046", "msg 106 " + std::to_string(ms), "cmd 40046"};
}

} // namespace

// The helper builds a one-entry playlist from the album file and brings host and plug-in to a
// known point, 1000 ms into track 0. Tests that need no playing track call Start themselves.
class HostHookTest : public PluginInHost {
protected:
    // The host plays the album, and the plug-in has seen track 0 current.
    void StartPlayingAlbum(const std::string& ini = "") {
        standin::HostOptions options;
        options.playlist = {WriteAlbum("album.zip", kAlbum)};
        Start(options, ini);
        // One tick before playback and one after the clock has moved: the second lets the plug-in
        // see position 1000, which lies within track 0 (0 to 10,000 ms).
        Tick();
        host().Play();
        host().AdvanceClock(1000);
        Tick();
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's
        // later checks still run and may fail as a consequence.
        ASSERT_EQ(Code(1), 1);
    }
};

// One row of the table: the ini text for the start, whether the playlist entry is an album or a
// plain file, the whole WPARAM of the command, and the exact log it must cause.
struct ButtonCase {
    const char* what;
    const char* ini;
    bool album;
    WPARAM command;
    Trace expected;
};

TEST_F(HostHookTest, TransportButtonsActInsideTheAlbumOnlyWithTheHookAndAnAlbum) {
    // A command that is passed on shows up in the log under its own number, while one that is
    // acted on leaves just the jump, or nothing at all as for "previous" on track 0. The
    // accelerator row sets the high word to 1, so the value logged is 65536 + 40048 = 105584.
    const ButtonCase cases[] = {
        {"next", "", true, 40048, Jump(10200)},
        {"previous on the first track", "", true, 40044, {}},
        {"play restarts the album", "", true, 40045, Jump(200)},
        {"first", "", true, 40154, Jump(200)},
        {"last", "", true, 40158, Jump(30200)},
        {"hook off", "WinampButtonHook=0\n", true, 40048, {"cmd 40048"}},
        {"no album", "", false, 40048, {"cmd 40048"}},
        {"accelerator key (high word set)", "", true, MAKEWPARAM(40048, 1), {"cmd 105584"}},
        {"other command", "", true, 40047, {"cmd 40047"}},
        {"repeat toggle reaches the host", "", true, 40022, {"cmd 40022"}},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets its own host, so position, toggles and ini of one row can't affect the
        // next.
        NewHost();
        if (c.album) {
            StartPlayingAlbum(c.ini);
        } else {
            standin::HostOptions options;
            options.playlist = {WriteFile("plain.mp3", MpegAudio({}, 160000))};
            Start(options, c.ini);
            Tick();
            host().Play();
        }
        // Taken after the set-up, so that the entries from starting and playing don't count.
        size_t from = host().Log().size();
        host().SendCommand(c.command);
        EXPECT_EQ(TraceFrom(from), c.expected);
    }
}

TEST_F(HostHookTest, TurningShuffleOnInTheHostJumpsToAnUnplayedTrack) {
    StartPlayingAlbum();
    size_t from = host().Log().size();
    host().SendCommand(40023);
    Trace trace = TraceFrom(from);
    // Three entries of the jump plus the toggle itself. This has to be an ASSERT because the lines
    // below index the trace.
    ASSERT_EQ(trace.size(), 4u);
    // Track 0 is playing, so only tracks 1 and 2 are left: 10,000 + 200 or 30,000 + 200.
    EXPECT_TRUE(trace[1] == "msg 106 10200" || trace[1] == "msg 106 30200") << trace[1];
    EXPECT_EQ(trace[3], "cmd 40023"); // the host still toggles its own shuffle
    EXPECT_TRUE(host().Shuffle());

    // Turning it off does not jump.
    from = host().Log().size();
    host().SendCommand(40023);
    EXPECT_EQ(TraceFrom(from), (Trace{"cmd 40023"}));
    EXPECT_FALSE(host().Shuffle());

    // Hiding the window writes the settings, so the ini can be checked while the plug-in is still
    // running. Shuffle was toggled twice and is back at 0, repeat once and is 1.
    host().SendCommand(40022);
    host().SendCommand(25724);
    EXPECT_EQ(IniValue("Shuffle"), "0");
    EXPECT_EQ(IniValue("Repeat"), "1");
}

TEST_F(HostHookTest, TheHostMenuHoldsExactlyOneSubmenuThatFollowsTheWindow) {
    Start();
    // Checks the count and the neighbours on each call, and returns null with the position
    // untouched if there is no submenu. The at() calls throw instead of reading past the end when
    // the submenu stands too close to it.
    auto findSubmenu = [this](int* position) {
        std::vector<standin::StandinHost::MenuItem> items =
            standin::StandinHost::MenuItems(host().MainMenu());
        int found = 0;
        HMENU submenu = nullptr;
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].text == "Morvel List") {
                ++found;
                submenu = items[i].submenu;
                *position = static_cast<int>(i);
                // Just above the separator that stands before 40001.
                EXPECT_EQ(items.at(i + 1).id, 0);
                EXPECT_EQ(items.at(i + 2).id, 40001);
            }
        }
        EXPECT_EQ(found, 1);
        return submenu;
    };
    using Items = std::vector<std::pair<int, std::string>>;
    auto entries = [](HMENU menu) {
        Items out;
        for (const auto& item : standin::StandinHost::MenuItems(menu)) {
            out.emplace_back(item.id, item.text);
        }
        return out;
    };

    int first = -1;
    // Opening the menu repeatedly must neither add a second submenu nor let the first one drift,
    // so every round is compared with the position of the first.
    for (int i = 0; i < 5; ++i) {
        host().InitMainMenu();
        int position = -1;
        HMENU submenu = findSubmenu(&position);
        if (first < 0) {
            first = position;
        }
        EXPECT_EQ(position, first);
        EXPECT_EQ(entries(submenu), (Items{{25724, "非表示"}, {25725, "設定"}}));
    }

    host().SendCommand(25724);
    EXPECT_FALSE(IsWindowVisible(PluginWindow()));
    // The entries are compared after the menu is opened again, when the hide entry must have given
    // way to the show entry.
    host().InitMainMenu();
    int position = -1;
    EXPECT_EQ(entries(findSubmenu(&position)), (Items{{25723, "表示"}, {25725, "設定"}}));
}

TEST_F(HostHookTest, AMenuWithout40001GetsTheSubmenuAtItsEnd) {
    Start();
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, 40041, "About");
    AppendMenuA(menu, MF_STRING, 40029, "Open");
    HMENU other = CreatePopupMenu(); // does not start with 40041: left alone
    AppendMenuA(other, MF_STRING, 40029, "Open");
    AppendMenuA(other, MF_STRING, 40001, "Exit");
    for (int i = 0; i < 3; ++i) {
        // The message carries the menu handle in wParam, so the hook runs without a popup
        // appearing on screen. Repeating it shows that the submenu isn't added twice.
        SendMessageA(host().MainWindow(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
        SendMessageA(host().MainWindow(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(other), 0);
    }
    std::vector<standin::StandinHost::MenuItem> items = standin::StandinHost::MenuItems(menu);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].id, 40041);
    EXPECT_EQ(items[1].id, 40029);
    EXPECT_EQ(items[2].text, "Morvel List");
    EXPECT_EQ(standin::StandinHost::MenuItems(other).size(), 2u);

    // Opening another menu of the host moves the submenu there: no dead item
    // stays behind in the first.
    host().InitMainMenu();
    // DestroyMenu also destroys attached submenus, so the plug-in's submenu must have left this
    // menu before it is destroyed below.
    EXPECT_EQ(standin::StandinHost::MenuItems(menu).size(), 2u);
    DestroyMenu(menu);
    DestroyMenu(other);
}

// With 40001 right behind 40041 the submenu goes between them, never in front
// of 40041, or the menu would not be recognised the next time it opens.
TEST_F(HostHookTest, TheFirstItemStaysTheOneTheMenuIsRecognisedBy) {
    Start();
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, 40041, "About");
    AppendMenuA(menu, MF_STRING, 40001, "Exit");
    // The first round inserts the submenu; the later ones must still end with three items in the
    // same order.
    for (int i = 0; i < 3; ++i) {
        SendMessageA(host().MainWindow(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    }
    std::vector<standin::StandinHost::MenuItem> items = standin::StandinHost::MenuItems(menu);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].id, 40041);
    EXPECT_EQ(items[1].text, "Morvel List");
    EXPECT_EQ(items[2].id, 40001);
    host().InitMainMenu(); // moves the submenu out before the menu goes
    DestroyMenu(menu);
}

TEST_F(HostHookTest, HideAndShowFromTheHostMenuAreSavedAtOnce) {
    Start({}, "AutoShowWindow=1\n");
    size_t from = host().Log().size();
    host().SendCommand(25724);
    EXPECT_FALSE(IsWindowVisible(PluginWindow()));
    EXPECT_EQ(IniValue("Open"), "0");
    // Hiding also clears the automatic show, and the show command further down doesn't set it
    // again.
    EXPECT_EQ(IniValue("AutoShowWindow"), "0");
    // The start ini had a single line, so this count shows that the full set of settings is
    // written, not just the changed ones. Saving an additional setting changes the number.
    EXPECT_EQ(ReadIni().size(), 17u);

    host().SendCommand(25723);
    EXPECT_TRUE(IsWindowVisible(PluginWindow()));
    EXPECT_EQ(IniValue("Open"), "1");
    EXPECT_EQ(IniValue("AutoShowWindow"), "0");
    // Both commands reach the host too.
    EXPECT_EQ(TraceFrom(from), (Trace{"cmd 25724", "cmd 25723"}));
}

TEST_F(HostHookTest, MovingOrRestoringTheHostShowsTheWindowOnlyWhenItIsWanted) {
    Start();
    host().SendCommand(25724); // hidden, Open 0
    host().MoveMainWindow(10, 10);
    EXPECT_FALSE(IsWindowVisible(PluginWindow()));

    host().SendCommand(25723);
    ShowWindow(host().MainWindow(), SW_MINIMIZE);
    // Hides the window directly instead of by command 25724, so Open stays 1 and the window still
    // counts as wanted.
    ShowWindow(PluginWindow(), SW_HIDE);
    ShowWindow(host().MainWindow(), SW_RESTORE);
    EXPECT_TRUE(IsWindowVisible(PluginWindow()));
    ShowWindow(PluginWindow(), SW_HIDE);
    host().MoveMainWindow(10, 10);
    EXPECT_TRUE(IsWindowVisible(PluginWindow()));
}

// hostMinimised is the state set up before the message is sent, and shown is whether the plug-in
// window must be visible after it.
struct HostResizeCase {
    const char* what;
    UINT message;
    WPARAM wParam;
    bool hostMinimised;
    bool shown;
};

// Only a plain move or a restored size shows the window again, and never while
// the host main window is minimised.
TEST_F(HostHookTest, TheHostWindowShowsThePluginWindowOnlyWhenRestoredOrMoved) {
    const HostResizeCase cases[] = {
        {"move", WM_MOVE, 0, false, true},
        {"restored size", WM_SIZE, SIZE_RESTORED, false, true},
        {"minimised size", WM_SIZE, SIZE_MINIMIZED, false, false},
        {"maximised size", WM_SIZE, SIZE_MAXIMIZED, false, false},
        {"move while minimised", WM_MOVE, 0, true, false},
        {"restored size while minimised", WM_SIZE, SIZE_RESTORED, true, false},
    };
    Start();
    HWND main = host().MainWindow();
    for (const HostResizeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The order matters: changing the host's state makes Windows send real move and size
        // messages, which may show the plug-in window. It is therefore hidden afterwards, and only
        // the message sent below can bring it back.
        ShowWindow(main, c.hostMinimised ? SW_MINIMIZE : SW_RESTORE);
        ShowWindow(PluginWindow(), SW_HIDE);
        SendMessageA(main, c.message, c.wParam, MAKELPARAM(275, 116));
        EXPECT_EQ(IsWindowVisible(PluginWindow()) != FALSE, c.shown);
    }
    ShowWindow(main, SW_RESTORE);
}

TEST_F(HostHookTest, TheSettingsEntryShowsTheWindow) {
    Start({}, "Open=0\n");
    // Confirms that Open=0 starts the window hidden; otherwise the check after the command would
    // prove nothing.
    EXPECT_FALSE(IsWindowVisible(PluginWindow()));
    host().SendCommand(25725);
    EXPECT_TRUE(IsWindowVisible(PluginWindow()));
}
