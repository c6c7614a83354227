// The stand-in host: a Win32 program written from the host's side of the
// general-purpose plug-in interface. Integration tests create one per test
// (all on the test's thread), load the plug-in DLL into it and drive it
// through window messages, the playlist and a virtual playback clock; the
// program standin-host.exe is the same object with a message loop.
//
// It knows nothing of any plug-in's internals: it talks to plug-ins only
// through the export, the header record (PluginRecord.h) and window messages
// (HostProtocol.h).
//
// Test executables that load the real plug-in also link the OBJECT library
// mvl_standin_res, so that their own EXE module carries bitmap 134 and
// cursors 205 to 210, which a plug-in loads from the process's main module.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HostProtocol.h"
#include "PlaybackEngine.h"
#include "PluginRecord.h"

namespace standin {

enum class PlayState : int { Stopped = 0, Playing = 1, Paused = 3 };

// Which happens first when the host shuts down its plug-ins: the plug-ins'
// quit routines or the destruction of the main window. The libraries are
// unloaded last in both orders.
enum class ShutdownOrder { QuitThenDestroy, DestroyThenQuit };

enum class LogKind {
    Message, // WM_USER: number = lParam, wParam = wParam
    Command, // WM_COMMAND: number = the whole wParam, lParam = lParam
    Close,   // WM_CLOSE to the main window
};

// One thing the host main window received from outside the host (its own
// buttons and menu choices count as outside: they arrive as WM_COMMAND).
struct LogEntry {
    LogKind kind;
    uint32_t number;
    uint32_t wParam; // Message: wParam. Command: the whole wParam (= number).
    uint32_t lParam;
    std::string text; // message 241 with a path: a copy of the path
};

struct HostOptions {
    // Paths in UTF-8, so that any file name can be held; entry 0 is current.
    // Message 211 answers a path's ANSI form ("?" for what the code page
    // lacks), message 214 its UTF-16 form.
    std::vector<std::string> playlist;
    // false: the host has no message 214 (it answers 0), as older hosts.
    bool answerWidePath = true;
    int current = 0;

    // true: the playback clock advances only through AdvanceClock().
    // false: it follows real time (the program).
    bool virtualClock = true;

    // Folder whose gen_*.dll are loaded by Create(); empty loads nothing.
    std::string pluginDir;

    // 40029 is logged without opening the file dialog.
    bool suppressDialogs = true;

    // Main window's top-left corner; the equaliser hangs below it, the
    // playlist editor below that.
    int x = 0;
    int y = 0;
    int playlistHeight = 116; // at least 116
    bool showWindows = true;  // main window, equaliser and playlist editor
    bool showEqualizer = true;
    bool showPlaylist = true;

    // The mini browser stays hidden until message 241 opens it (or
    // showBrowser). Its default place is below the playlist editor.
    bool showBrowser = false;
    bool browserAtDefault = true;
    int browserX = 0;
    int browserY = 0;
    int browserWidth = 275;
    int browserHeight = 232;

    // The host's settings folder, whose path message 335 answers (created
    // by Create if missing); empty: the host has none and answers 0. The
    // program uses a folder of its own beside the EXE.
    std::string settingsFolder;

    bool shuffle = false;
    bool repeat = false;
    unsigned shuffleSeed = 1; // the host's own shuffle order is reproducible

    // What WM_CLOSE to the main window does once the message has been
    // handled: shut the plug-ins down in this order (outside any window
    // procedure, at the next PumpMessages or in Run) and, for the program,
    // end the message loop.
    ShutdownOrder closeOrder = ShutdownOrder::QuitThenDestroy;
    bool quitLoopOnClose = false;

    // Print every log entry to stdout as it arrives (the program's --log).
    bool echoLog = false;
};

class HostCore; // implementation

class StandinHost {
public:
    StandinHost();
    ~StandinHost(); // Shutdown(QuitThenDestroy) unless already shut down
    StandinHost(const StandinHost&) = delete;
    StandinHost& operator=(const StandinHost&) = delete;

    // Registers the classes, creates the windows (all on the calling thread)
    // and loads options.pluginDir. False without a display.
    bool Create(const HostOptions& options = HostOptions());

    // --- windows -------------------------------------------------------
    HWND MainWindow() const;      // class "Winamp v1.x", 275 x 116
    HWND EqualizerWindow() const; // class "Winamp EQ", 275 x 116
    HWND PlaylistWindow() const;  // class "Winamp PE", 275 x playlistHeight
    HWND BrowserWindow() const;   // class "Winamp MB"

    // Moves the main window by (dx, dy) exactly as a title-bar drag does:
    // SetWindowPos on the main window (it receives WM_MOVE), and the host's
    // own windows docked to it move along. Windows docked only through a
    // window the host does not know stay where they are.
    void MoveMainWindow(int dx, int dy);
    // Sends WM_LBUTTONDOWN at (40, 5), WM_MOUSEMOVE and WM_LBUTTONUP to the
    // main window, as the user's drag by its title bar: the presses pass the
    // window procedure (and any subclass of it).
    void DragMainWindow(int dx, int dy);

    // The host's main popup menu (kept for the host's lifetime, as the host
    // does): first item 40041, a separator directly before 40001.
    HMENU MainMenu() const;
    // Sends WM_INITMENUPOPUP for MainMenu() to the main window, as opening
    // the menu does, without entering the menu loop.
    void InitMainMenu();
    // Ids and texts of a menu's items in order (0 and "" for a separator,
    // the id is -1 for a submenu).
    struct MenuItem {
        int id;
        std::string text;
        HMENU submenu;
    };
    static std::vector<MenuItem> MenuItems(HMENU menu);

    // --- plug-ins ------------------------------------------------------
    // Loads one library, fills header fields 6 and 7 and calls init.
    bool LoadPlugin(const std::string& dllPath);
    // Loads every gen_*.dll of a folder; returns how many loaded.
    int LoadPluginFolder(const std::string& dir);
    size_t PluginCount() const;
    GeneralPurposePlugin* PluginRecord(size_t index) const;
    HMODULE PluginModule(size_t index) const;
    std::string PluginDescription(size_t index) const;
    // Quits the plug-ins and destroys the main window in the given order,
    // then unloads the libraries and destroys the host's other windows.
    // Idempotent. Must not be called from inside a window procedure.
    void Shutdown(ShutdownOrder order);
    bool IsShutDown() const;
    bool CloseRequested() const; // WM_CLOSE reached the main window

    // --- playlist and playback ------------------------------------------
    // Replaces the playlist; playback stops; the current index is `current`.
    void SetPlaylist(const std::vector<std::string>& paths, int current = 0);
    int CurrentIndex() const;
    void SetCurrentIndex(int index); // keeps playing state, restarts at 0

    // Act on the playback engine directly, as the host's own logic does
    // (no message, nothing logged, no subclass involved).
    void Play();        // (re)start the current entry at 0
    void TogglePause(); // playing <-> paused
    void Stop();
    void Next();
    void Previous();
    void SetOutputTime(int ms); // what message 106 does

    PlayState State() const;
    int OutputTime() const; // -1 while stopped
    bool Shuffle() const;
    bool Repeat() const;
    void SetShuffle(bool on);
    void SetRepeat(bool on);
    // Length of the current entry's stream in ms (the real length of all
    // its MPEG frames), and the sampling rate in Hz of the frame being
    // decoded.
    int CurrentStreamLength() const;
    int CurrentSampleRate() const;

    // Virtual clock: playing time passes by ms (the frames of the current
    // file play at their real length, each adding its whole milliseconds to
    // the output time; the end of a stream moves on to the next entry,
    // carrying the rest of the time over).
    void AdvanceClock(int ms);

    // What the decoder is decoding now: the frame, its byte, the archive
    // member holding it (index in the archive's order and name; -1 and ""
    // outside every member) and that member's real time span.
    DecodePosition Decoding() const;
    // The members in the order they were decoded, one entry per change
    // (also printed by --log as "decode ENTRY MEMBER NAME").
    const std::vector<DecodeEvent>& DecodeLog() const;

    // --- as a plug-in would ---------------------------------------------
    // SendMessage(main, WM_USER, wParam, number) / WM_COMMAND(id, 0): they
    // pass the main window's procedure, any subclass first, and are logged.
    LRESULT SendHostMessage(int number, WPARAM wParam = 0);
    LRESULT SendCommand(WPARAM id);

    // --- the log ----------------------------------------------------------
    const std::vector<LogEntry>& Log() const;
    void ClearLog();
    int CountMessages(int number) const;
    int CountCommands(uint32_t id) const;
    // The first entry at or after `from` (an index into Log()), or null.
    const LogEntry* FindMessage(int number, size_t from = 0) const;
    const LogEntry* FindCommand(uint32_t id, size_t from = 0) const;
    // The log as text, one item per entry: "cmd 40045", "msg 106 5200",
    // "msg 241 0", "msg 241 C:\x\y.jpg", "close". Without queries the
    // read-only messages (104, 105, 124, 125, 211, 250, 251, 335) are left out.
    std::vector<std::string> Trace(bool withQueries = false) const;

    // The file that message 241 last named ("" if none) and how often 241
    // opened the browser (wParam 0).
    std::string BrowserFile() const;
    int BrowserOpenCount() const;
    // The mini browser decoded that file and shows its picture.
    bool BrowserShowsPicture() const;

    // --- message loop -----------------------------------------------------
    // Handles every pending message of the thread; performs a requested
    // close afterwards.
    void PumpMessages();
    // Pumps for `ms` of real time (plug-in timers fire meanwhile).
    void PumpFor(int ms);
    // The program's message loop: returns the exit code on WM_QUIT.
    int Run();

private:
    std::unique_ptr<HostCore> core_;
};

} // namespace standin
