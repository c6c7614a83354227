// Inside of the stand-in host: its four windows, the player, the plug-ins
// and the log. StandinHost (the test-facing facade) forwards to it.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "BrowserPicture.h"
#include "PlaybackEngine.h"
#include "StandinHost.h"
#include "common/GdiGuards.h"

namespace standin {

class HostCore {
public:
    HostCore();
    ~HostCore();

    bool Create(const HostOptions& options);

    // Windows (HostWindows.cpp).
    HWND main = nullptr;
    HWND equalizer = nullptr;
    HWND playlist = nullptr;
    HWND browser = nullptr;
    void MoveMain(int dx, int dy);
    std::vector<HWND> DockedToMain() const;

    // Menu (HostMenu.cpp).
    HMENU menu = nullptr;
    HMENU pluginMenu = nullptr;
    void BuildMenu();
    void RefreshPluginMenu();
    void UpdateMenuChecks();
    void TrackMenu(POINT screen);

    // Plug-ins (HostPlugins.cpp).
    struct Plugin {
        std::string path;
        HMODULE module = nullptr;
        GeneralPurposePlugin* record = nullptr;
    };
    std::vector<Plugin> plugins;
    bool LoadPlugin(const std::string& path);
    int LoadFolder(const std::string& dir);
    void Shutdown(ShutdownOrder order);
    bool shutDown = false;
    bool closeRequested = false;
    void AfterDispatch(); // performs a requested close

    // Player and clock.
    PlaybackEngine engine;
    void Sync(); // lets real time pass into the engine (real clock)
    void Advance(int ms);
    void Changed(); // repaint what shows playback; --log the members decoded
    size_t echoedDecodes = 0;

    // Messages and commands (HostWindows.cpp).
    LRESULT OnHostMessage(WPARAM wParam, LPARAM number);
    void OnCommand(WPARAM wParam, LPARAM lParam);
    void OpenFileDialog();
    std::vector<LogEntry> log;
    std::string entryPathAnswer;      // storage behind message 211's answer
    std::wstring entryPathWideAnswer; // and behind message 214's

    // Mini browser.
    std::string browserFile;
    int browserOpenCount = 0;
    BrowserPicture picture;
    void ShowInBrowser(const std::string& path);

    HostOptions options;
    gdi::OwnedBitmap glyphs; // bitmap 134 of the main module, when it has one

    // Drag by the title strip.
    struct Drag {
        HWND window = nullptr;
        POINT press{};
        std::vector<HWND> carried; // host windows docked to the main window
    } drag;
    int pressedButton = -1; // transport button under a press of the main window

private:
    LARGE_INTEGER lastTick_{};
    LARGE_INTEGER tickFrequency_{};
};

// The main window's buttons: the transport row (previous, play, pause,
// stop, next, open), then the shuffle and repeat switches.
struct TransportButton {
    RECT rect;
    unsigned command;      // plain click
    unsigned shiftCommand; // with Shift (0: same as plain)
    unsigned ctrlCommand;  // with Ctrl
    bool isSwitch;         // drawn as a lit or dark label
};
const std::vector<TransportButton>& TransportButtons();

// The log as text (HostMessages.cpp): "cmd 40045", "msg 106 5200", "close";
// queries are the read-only host messages.
std::string FormatLogEntry(const LogEntry& entry);
bool IsQueryEntry(const LogEntry& entry);

// Painting (HostPaint.cpp).
void PaintMain(HostCore& core, HDC dc);
void PaintEqualizer(HostCore& core, HDC dc);
void PaintPlaylist(HostCore& core, HDC dc);
void PaintBrowser(HostCore& core, HDC dc);

constexpr int kTitleHeight = 14;
constexpr int kWindowWidth = 275;
constexpr int kWindowHeight = 116;

} // namespace standin
