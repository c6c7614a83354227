// The host's windows: classes, creation, window procedures, drags by the
// title strip and the docked windows that move with the main window.
#include <cstdio>
#include <cstring>

#include "HostCore.h"

namespace standin {
namespace {

// Creates the host's main window and three windows owned by it, and routes their messages to one
// HostCore. The core travels through the creation parameter into a window property, from which
// each procedure fetches it. Mouse input becomes either a drag, whose state is shared in
// core.drag, or a button click sent as WM_COMMAND. A timer on the main window advances the engine
// and requests repaints. Closing only sets a flag; AfterDispatch later performs the shutdown.
constexpr char kMainClass[] = "Winamp v1.x";
constexpr char kEqualizerClass[] = "Winamp EQ";
constexpr char kPlaylistClass[] = "Winamp PE";
constexpr char kBrowserClass[] = "Winamp MB";
constexpr char kCoreProp[] = "StandinHostCore";
constexpr UINT_PTR kRefreshTimer = 1;
constexpr UINT kRefreshMs = 100;

// Null until WM_NCCREATE has stored the property and again after WM_NCDESTROY has removed it. The
// procedures must cope with that, since some messages arrive before WM_NCCREATE.
HostCore* CoreOf(HWND hwnd) {
    return static_cast<HostCore*>(GetPropA(hwnd, kCoreProp));
}

POINT PointOf(LPARAM lParam) {
    // The casts to short keep the sign: with the mouse captured, a point left of or above the
    // window has negative coordinates, which would otherwise read as values near 65535.
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

void MoveBy(HWND hwnd, int dx, int dy) {
    RECT rc;
    GetWindowRect(hwnd, &rc);
    SetWindowPos(hwnd, nullptr, rc.left + dx, rc.top + dy, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Exact contact, as the host's windows dock: a shared horizontal edge with
// overlap (a corner counts), or a shared vertical edge with real overlap.
bool Touch(const RECT& a, const RECT& b) {
    // A window at 0,116 to 275,232 touches one at 0,0 to 275,116 through the shared edge at 116.
    // The comparisons include equality, so a neighbour that starts at x = 275 still counts by its
    // corner.
    if (a.bottom == b.top || a.top == b.bottom)
        return b.right >= a.left && b.left <= a.right;
    if (a.right == b.left || a.left == b.right)
        return b.bottom > a.top && b.top < a.bottom;
    return false;
}

bool StartDrag(HostCore& core, HWND hwnd, POINT pt) {
    if (pt.y < 0 || pt.y >= kTitleHeight)
        return false;
    core.drag.window = hwnd;
    core.drag.press = pt;
    // The docked set is fixed at the press. Windows that the main window comes to touch during the
    // drag are not picked up, and dragging any other window carries nothing.
    core.drag.carried = hwnd == core.main ? core.DockedToMain() : std::vector<HWND>();
    SetCapture(hwnd);
    return true;
}

bool ContinueDrag(HostCore& core, HWND hwnd, POINT pt) {
    if (core.drag.window != hwnd)
        return false;
    // The point is in client coordinates, so press stays valid for the whole drag. Pressed at 50,6
    // and now at 53,6, the window moves 3 to the right, which puts the pointer back at 50,6; the
    // next message then yields 0,0 and stops here.
    const int dx = pt.x - core.drag.press.x;
    const int dy = pt.y - core.drag.press.y;
    if (dx == 0 && dy == 0)
        return true;
    if (hwnd == core.main) {
        // The carried windows move first: a plug-in that follows the main
        // window through one of them (at its WM_MOVE) sees it in place.
        for (HWND carried : core.drag.carried)
            MoveBy(carried, dx, dy);
        MoveBy(hwnd, dx, dy);
    } else {
        MoveBy(hwnd, dx, dy);
    }
    return true;
}

void EndDrag(HostCore& core, HWND hwnd) {
    if (core.drag.window != hwnd)
        return;
    // Cleared before the release, because ReleaseCapture sends WM_CAPTURECHANGED to this window at
    // once and that handler looks at the same field.
    core.drag.window = nullptr;
    core.drag.carried.clear();
    if (GetCapture() == hwnd)
        ReleaseCapture();
}

int ButtonAt(POINT pt) {
    const auto& buttons = TransportButtons();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (PtInRect(&buttons[i].rect, pt))
            return static_cast<int>(i);
    return -1;
}

void Paint(HostCore& core, HWND hwnd, void (*painter)(HostCore&, HDC)) {
    PAINTSTRUCT ps;
    // BeginPaint also validates the update region; without it Windows would keep sending WM_PAINT.
    HDC dc = BeginPaint(hwnd, &ps);
    painter(core, dc);
    EndPaint(hwnd, &ps);
}

// What every host window does: drag by the title strip, paint.
bool CommonMessage(HostCore& core, HWND hwnd, UINT message, WPARAM, LPARAM lParam,
                   void (*painter)(HostCore&, HDC)) {
    switch (message) {
        case WM_LBUTTONDOWN:
            return StartDrag(core, hwnd, PointOf(lParam));
        case WM_MOUSEMOVE:
            return ContinueDrag(core, hwnd, PointOf(lParam));
        case WM_LBUTTONUP:
            if (core.drag.window != hwnd)
                return false;
            EndDrag(core, hwnd);
            return true;
        case WM_CAPTURECHANGED:
            // If another window takes the capture, the drag ends here, as the button release may
            // never arrive.
            if (core.drag.window == hwnd)
                core.drag.window = nullptr;
            return false;
        case WM_ERASEBKGND:
            // No erasing is needed, since the painters cover the whole client area in one copy.
            return true;
        case WM_PAINT:
            Paint(core, hwnd, painter);
            return true;
        default:
            return false;
    }
}

LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        // The property must be set here, before the lookup below, so that this message and later
        // ones find the core.
        SetPropA(hwnd, kCoreProp, create->lpCreateParams);
    }
    HostCore* core = CoreOf(hwnd);
    if (!core)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    switch (message) {
        case WM_USER:
            return core->OnHostMessage(wParam, lParam);
        case WM_COMMAND:
            core->OnCommand(wParam, lParam);
            return 0;
        case WM_CLOSE:
            core->log.push_back(LogEntry{LogKind::Close, 0, 0, 0, {}});
            if (core->options.echoLog)
                std::printf("close\n"), std::fflush(stdout);
            // The window stays alive for now. Shutting down here would unload plug-ins while a
            // window procedure that one of them put in front of this one could still be on the
            // call stack.
            core->closeRequested = true;
            return 0;
        case WM_TIMER:
            if (wParam != kRefreshTimer)
                break;
            core->Sync();
            core->Changed();
            return 0;
        case WM_INITMENUPOPUP:
            if (reinterpret_cast<HMENU>(wParam) == core->menu)
                core->UpdateMenuChecks();
            return 0;
        case WM_RBUTTONUP: {
            POINT pt = PointOf(lParam);
            ClientToScreen(hwnd, &pt);
            core->TrackMenu(pt);
            return 0;
        }
        case WM_LBUTTONDOWN: {
            if (StartDrag(*core, hwnd, PointOf(lParam)))
                return 0;
            // Reached only when the press was below the title strip. The capture makes sure the
            // release arrives here even if the pointer has left the window.
            core->pressedButton = ButtonAt(PointOf(lParam));
            if (core->pressedButton >= 0)
                SetCapture(hwnd);
            return 0;
        }
        case WM_LBUTTONUP: {
            if (core->drag.window == hwnd) {
                EndDrag(*core, hwnd);
                return 0;
            }
            const int pressed = core->pressedButton;
            // Reset whether or not the click counts, so that the button is drawn raised again.
            core->pressedButton = -1;
            if (GetCapture() == hwnd)
                ReleaseCapture();
            // The release must hit the button that was pressed; sliding off it cancels the click.
            if (pressed >= 0 && ButtonAt(PointOf(lParam)) == pressed) {
                // A click is a command to the main window itself, so that it
                // passes the window procedure (and any subclass) like any other.
                const TransportButton& button = TransportButtons()[pressed];
                unsigned id = button.command;
                // A variant id of 0 means the button has none, and the plain command is sent.
                // Shift is tested before Ctrl: on the play button Shift sends 40145, even with
                // Ctrl held, and Ctrl alone sends 40155.
                if ((wParam & MK_SHIFT) && button.shiftCommand)
                    id = button.shiftCommand;
                else if ((wParam & MK_CONTROL) && button.ctrlCommand)
                    id = button.ctrlCommand;
                SendMessageA(hwnd, WM_COMMAND, id, 0);
            }
            return 0;
        }
        case WM_DESTROY:
            KillTimer(hwnd, kRefreshTimer);
            return 0;
        case WM_NCDESTROY:
            RemovePropA(hwnd, kCoreProp);
            // Shutdown, Changed and MoveMain test this field, so it must not keep the handle of a
            // destroyed window.
            core->main = nullptr;
            return 0;
        default:
            if (CommonMessage(*core, hwnd, message, wParam, lParam, PaintMain))
                return 0;
            break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// One procedure serves the three side windows. The painter and the HostCore member holding the
// handle are template arguments, so each instance clears its own slot on destruction.
template <void (*Painter)(HostCore&, HDC), HWND HostCore::*Slot>
LRESULT CALLBACK SideProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetPropA(hwnd, kCoreProp, create->lpCreateParams);
    }
    HostCore* core = CoreOf(hwnd);
    if (!core)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        RemovePropA(hwnd, kCoreProp);
        core->*Slot = nullptr;
        return 0;
    }
    if (message == WM_CLOSE) { // the host's other windows only hide
        ShowWindow(hwnd, SW_HIDE);
        return 0;
    }
    if (CommonMessage(*core, hwnd, message, wParam, lParam, Painter))
        return 0;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void Register(const char* name, WNDPROC proc) {
    WNDCLASSA wc = {};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.lpszClassName = name;
    RegisterClassA(&wc); // a second host in the same process finds it registered
}

HWND CreateHostWindow(HostCore* core, const char* cls, HWND owner, int x, int y, int w, int h) {
    // With an owner the window is a tool window: it has no taskbar button, stays above the main
    // window and is destroyed along with it. The core passed last comes back in WM_NCCREATE.
    return CreateWindowExA(owner ? WS_EX_TOOLWINDOW : 0, cls, cls,
                           WS_POPUP | WS_CLIPCHILDREN | (owner ? 0 : WS_SYSMENU | WS_MINIMIZEBOX),
                           x, y, w, h, owner, nullptr, GetModuleHandleA(nullptr), core);
}

} // namespace

// Rectangles are in client coordinates of the main window. Painting and hit testing share this one
// table, and a position in it is what pressedButton holds.
const std::vector<TransportButton>& TransportButtons() {
    static const std::vector<TransportButton> kButtons = {
        {{16, 88, 39, 106}, cmd::kPrevious, 0, 0},
        {{39, 88, 62, 106}, cmd::kPlay, cmd::kPlayShift, cmd::kPlayCtrl},
        {{62, 88, 85, 106}, cmd::kPause, cmd::kPauseShift, cmd::kPauseCtrl},
        {{85, 88, 108, 106}, cmd::kStop, cmd::kStopShift, cmd::kStopCtrl},
        {{108, 88, 130, 106}, cmd::kNext, 0, 0},
        {{136, 89, 158, 105}, cmd::kOpenFile, 0, 0},
        {{164, 89, 210, 104}, cmd::kToggleShuffle, 0, 0, true},
        {{212, 89, 260, 104}, cmd::kToggleRepeat, 0, 0, true},
    };
    return kButtons;
}

HostCore::HostCore() {
    QueryPerformanceFrequency(&tickFrequency_);
}

HostCore::~HostCore() = default;

// Fills the engine first, then creates the windows, and loads plug-ins last, when all window
// handles exist for their init routines. Fails only if the main window cannot be created.
bool HostCore::Create(const HostOptions& opts) {
    options = opts;
    if (options.playlistHeight < kWindowHeight)
        options.playlistHeight = kWindowHeight;
    engine.SeedShuffle(options.shuffleSeed);
    engine.SetPlaylist(options.playlist, options.current);
    engine.SetShuffle(options.shuffle);
    engine.SetRepeat(options.repeat);
    CoInitialize(nullptr); // OleLoadPicture for the mini browser

    HINSTANCE self = GetModuleHandleA(nullptr);
    // A second call keeps the bitmap already loaded. If the program has none, glyphs stays empty
    // and the painters use ordinary text.
    if (!glyphs)
        glyphs.Reset(static_cast<HBITMAP>(
            LoadImageA(self, MAKEINTRESOURCEA(134), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));

    Register(kMainClass, MainProc);
    Register(kEqualizerClass, SideProc<PaintEqualizer, &HostCore::equalizer>);
    Register(kPlaylistClass, SideProc<PaintPlaylist, &HostCore::playlist>);
    Register(kBrowserClass, SideProc<PaintBrowser, &HostCore::browser>);
    BuildMenu();

    const int x = options.x, y = options.y;
    main = CreateHostWindow(this, kMainClass, nullptr, x, y, kWindowWidth, kWindowHeight);
    if (!main)
        return false;
    equalizer = CreateHostWindow(this, kEqualizerClass, main, x, y + kWindowHeight, kWindowWidth,
                                 kWindowHeight);
    playlist = CreateHostWindow(this, kPlaylistClass, main, x, y + 2 * kWindowHeight, kWindowWidth,
                                options.playlistHeight);
    const int bx = options.browserAtDefault ? x : options.browserX;
    // By default the browser goes below the playlist, which itself stands two window heights below
    // the main window.
    const int by = options.browserAtDefault ? y + 2 * kWindowHeight + options.playlistHeight
                                            : options.browserY;
    browser = CreateHostWindow(this, kBrowserClass, main, bx, by, options.browserWidth,
                               options.browserHeight);
    if (options.showWindows) {
        ShowWindow(main, SW_SHOW);
        if (options.showEqualizer)
            ShowWindow(equalizer, SW_SHOWNOACTIVATE);
        if (options.showPlaylist)
            ShowWindow(playlist, SW_SHOWNOACTIVATE);
    }
    if (options.showBrowser)
        ShowWindow(browser, SW_SHOWNOACTIVATE);
    SetTimer(main, kRefreshTimer, kRefreshMs, nullptr);
    // Starting point for Sync. It must be set before the first timer message or plug-in call can
    // measure elapsed time from it.
    QueryPerformanceCounter(&lastTick_);
    if (!options.settingsFolder.empty())
        CreateDirectoryA(options.settingsFolder.c_str(), nullptr);
    if (!options.pluginDir.empty())
        LoadFolder(options.pluginDir);
    return true;
}

void HostCore::Sync() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    const int64_t ticks = now.QuadPart - lastTick_.QuadPart;
    // Updated even with a virtual clock, so real time that was ignored is not credited later.
    lastTick_ = now;
    if (options.virtualClock || tickFrequency_.QuadPart == 0)
        return;
    // Microseconds: at 10000000 ticks per second, 250000 ticks become 25000. Multiplying before
    // dividing keeps the fraction of a second.
    engine.Elapse(ticks * 1000000 / tickFrequency_.QuadPart);
}

void HostCore::Advance(int ms) {
    // Real time up to now is booked first, then the requested step is added on top. With a virtual
    // clock Sync adds nothing and only the step counts.
    Sync();
    engine.Elapse(static_cast<int64_t>(ms) * 1000);
    Changed();
}

void HostCore::Changed() {
    const std::vector<DecodeEvent>& decoded = engine.DecodeLog();
    // The counter moves on even while echoing is off, so an event is printed at most once and old
    // ones do not appear if echoing is turned on later.
    for (; echoedDecodes < decoded.size(); ++echoedDecodes) {
        if (!options.echoLog)
            continue;
        const DecodeEvent& e = decoded[echoedDecodes];
        std::printf("decode %d %d %s\n", e.entry, e.member, e.memberName.c_str());
        std::fflush(stdout);
    }
    if (main)
        InvalidateRect(main, nullptr, FALSE);
    if (playlist)
        InvalidateRect(playlist, nullptr, FALSE);
}

std::vector<HWND> HostCore::DockedToMain() const {
    // The host's own windows connected to the main window through each
    // other; a window the host does not know breaks the chain.
    std::vector<HWND> candidates;
    for (HWND w : {equalizer, playlist, browser})
        if (w && IsWindowVisible(w))
            candidates.push_back(w);
    std::vector<HWND> reached{main};
    // The list grows while it is walked, so windows found in one pass are searched from in a later
    // one. A playlist that touches only the equalizer is reached through it. Indexing is required
    // here, since push_back can invalidate iterators.
    for (size_t i = 0; i < reached.size(); ++i) {
        RECT from;
        GetWindowRect(reached[i], &from);
        for (HWND& w : candidates) {
            RECT to;
            if (!w || !GetWindowRect(w, &to) || !Touch(from, to))
                continue;
            reached.push_back(w);
            // Marks the window as taken, so it is added once even if it touches several others.
            w = nullptr;
        }
    }
    // The first entry is the main window itself, which callers move separately.
    reached.erase(reached.begin());
    return reached;
}

void HostCore::MoveMain(int dx, int dy) {
    if (!main)
        return;
    // The docked set is worked out before anything moves, and the main window goes last, as in a
    // drag.
    for (HWND carried : DockedToMain())
        MoveBy(carried, dx, dy);
    MoveBy(main, dx, dy);
}

void HostCore::AfterDispatch() {
    // Does nothing until WM_CLOSE has been seen, and nothing again once Shutdown has run.
    if (!closeRequested || shutDown)
        return;
    Shutdown(options.closeOrder);
    if (options.quitLoopOnClose)
        PostQuitMessage(0);
}

} // namespace standin
