// The host's windows and what its main window does with the messages and
// commands it receives.
#include <cstdio>
#include <cstring>

#include "HostCore.h"

#include <commdlg.h>

namespace standin {
namespace {

constexpr char kMainClass[] = "Winamp v1.x";
constexpr char kEqualizerClass[] = "Winamp EQ";
constexpr char kPlaylistClass[] = "Winamp PE";
constexpr char kBrowserClass[] = "Winamp MB";
constexpr char kCoreProp[] = "StandinHostCore";
constexpr UINT_PTR kRefreshTimer = 1;
constexpr UINT kRefreshMs = 100;
constexpr size_t kMaxPathText = 4096; // bound on texts read from a sender

HostCore* CoreOf(HWND hwnd) {
    return static_cast<HostCore*>(GetPropA(hwnd, kCoreProp));
}

POINT PointOf(LPARAM lParam) {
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
    core.drag.carried = hwnd == core.main ? core.DockedToMain() : std::vector<HWND>();
    SetCapture(hwnd);
    return true;
}

bool ContinueDrag(HostCore& core, HWND hwnd, POINT pt) {
    if (core.drag.window != hwnd)
        return false;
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
            if (core.drag.window == hwnd)
                core.drag.window = nullptr;
            return false;
        case WM_ERASEBKGND:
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
            core->pressedButton = -1;
            if (GetCapture() == hwnd)
                ReleaseCapture();
            if (pressed >= 0 && ButtonAt(PointOf(lParam)) == pressed) {
                // A click is a command to the main window itself, so that it
                // passes the window procedure (and any subclass) like any other.
                const TransportButton& button = TransportButtons()[pressed];
                unsigned id = button.command;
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
            core->main = nullptr;
            return 0;
        default:
            if (CommonMessage(*core, hwnd, message, wParam, lParam, PaintMain))
                return 0;
            break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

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
    return CreateWindowExA(owner ? WS_EX_TOOLWINDOW : 0, cls, cls,
                           WS_POPUP | WS_CLIPCHILDREN | (owner ? 0 : WS_SYSMENU | WS_MINIMIZEBOX),
                           x, y, w, h, owner, nullptr, GetModuleHandleA(nullptr), core);
}

std::string BoundedText(WPARAM address) {
    const char* text = reinterpret_cast<const char*>(address);
    size_t n = 0;
    while (n < kMaxPathText && text[n])
        ++n;
    return std::string(text, n);
}

bool IsQuery(uint32_t number) {
    switch (number) {
        case msg::kPlayState:
        case msg::kOutputTime:
        case msg::kPlaylistCount:
        case msg::kPlaylistPos:
        case msg::kEntryPath:
        case msg::kGetShuffle:
        case msg::kGetRepeat:
            return true;
        default:
            return false;
    }
}

} // namespace

std::string FormatLogEntry(const LogEntry& entry) {
    char line[64];
    switch (entry.kind) {
        case LogKind::Close:
            return "close";
        case LogKind::Command:
            std::snprintf(line, sizeof line, "cmd %u", static_cast<unsigned>(entry.number));
            return line;
        case LogKind::Message:
        default:
            if (!entry.text.empty())
                return "msg " + std::to_string(entry.number) + " " + entry.text;
            std::snprintf(line, sizeof line, "msg %u %d", static_cast<unsigned>(entry.number),
                          static_cast<int>(entry.wParam));
            return line;
    }
}

bool IsQueryEntry(const LogEntry& entry) {
    return entry.kind == LogKind::Message && IsQuery(entry.number);
}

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

HostCore::~HostCore() {
    if (glyphs)
        DeleteObject(glyphs);
}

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
    if (!glyphs)
        glyphs = static_cast<HBITMAP>(
            LoadImageA(self, MAKEINTRESOURCEA(134), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));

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
    QueryPerformanceCounter(&lastTick_);
    if (!options.pluginDir.empty())
        LoadFolder(options.pluginDir);
    return true;
}

void HostCore::Sync() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    const int64_t ticks = now.QuadPart - lastTick_.QuadPart;
    lastTick_ = now;
    if (options.virtualClock || tickFrequency_.QuadPart == 0)
        return;
    engine.Elapse(ticks * 1000000 / tickFrequency_.QuadPart);
}

void HostCore::Advance(int ms) {
    Sync();
    engine.Elapse(static_cast<int64_t>(ms) * 1000);
    Changed();
}

void HostCore::Changed() {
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
    for (size_t i = 0; i < reached.size(); ++i) {
        RECT from;
        GetWindowRect(reached[i], &from);
        for (HWND& w : candidates) {
            RECT to;
            if (!w || !GetWindowRect(w, &to) || !Touch(from, to))
                continue;
            reached.push_back(w);
            w = nullptr;
        }
    }
    reached.erase(reached.begin());
    return reached;
}

void HostCore::MoveMain(int dx, int dy) {
    if (!main)
        return;
    for (HWND carried : DockedToMain())
        MoveBy(carried, dx, dy);
    MoveBy(main, dx, dy);
}

LRESULT HostCore::OnHostMessage(WPARAM wParam, LPARAM lParam) {
    const uint32_t number = static_cast<uint32_t>(lParam);
    LogEntry entry{
        LogKind::Message, number, static_cast<uint32_t>(wParam), static_cast<uint32_t>(lParam), {}};
    if (number == msg::kMiniBrowser && wParam != 0)
        entry.text = BoundedText(wParam);
    log.push_back(entry);
    if (options.echoLog) {
        std::printf("%s\n", FormatLogEntry(entry).c_str());
        std::fflush(stdout);
    }
    Sync();
    switch (lParam) {
        case msg::kPlayState:
            return engine.GetState();
        case msg::kOutputTime:
            return engine.OutputTime();
        case msg::kJumpTo: {
            const int result = engine.JumpTo(static_cast<int>(wParam));
            Changed();
            return result;
        }
        case msg::kPlaylistCount:
            return engine.Count();
        case msg::kPlaylistPos:
            return engine.Current();
        case msg::kEntryPath: {
            const std::string* path = engine.Path(static_cast<int>(wParam));
            if (!path)
                return 0;
            entryPathAnswer = *path;
            return reinterpret_cast<LRESULT>(entryPathAnswer.c_str());
        }
        case msg::kMiniBrowser:
            if (wParam == 0) {
                ++browserOpenCount;
                if (browser)
                    ShowWindow(browser, SW_SHOWNOACTIVATE);
            } else {
                ShowInBrowser(entry.text);
            }
            return 0;
        case msg::kGetShuffle:
            return engine.Shuffle() ? 1 : 0;
        case msg::kGetRepeat:
            return engine.Repeat() ? 1 : 0;
        case msg::kSetShuffle:
            engine.SetShuffle(wParam != 0);
            Changed();
            return 0;
        case msg::kSetRepeat:
            engine.SetRepeat(wParam != 0);
            Changed();
            return 0;
        default:
            return 0;
    }
}

void HostCore::OnCommand(WPARAM wParam, LPARAM lParam) {
    LogEntry entry{LogKind::Command,
                   static_cast<uint32_t>(wParam),
                   static_cast<uint32_t>(wParam),
                   static_cast<uint32_t>(lParam),
                   {}};
    log.push_back(entry);
    if (options.echoLog) {
        std::printf("%s\n", FormatLogEntry(entry).c_str());
        std::fflush(stdout);
    }
    Sync();
    const unsigned id = LOWORD(wParam);
    switch (id) {
        case cmd::kPlay:
            engine.Play();
            break;
        case cmd::kPause:
            engine.TogglePause();
            break;
        case cmd::kStop:
            engine.Stop();
            break;
        case cmd::kPrevious:
            engine.Previous();
            break;
        case cmd::kNext:
            engine.Next();
            break;
        case cmd::kFirst:
            engine.First();
            break;
        case cmd::kLast:
            engine.Last();
            break;
        case cmd::kToggleRepeat:
            engine.SetRepeat(!engine.Repeat());
            break;
        case cmd::kToggleShuffle:
            engine.SetShuffle(!engine.Shuffle());
            break;
        case cmd::kAbout:
            if (!options.suppressDialogs)
                MessageBoxA(main, "Stand-in host: a test double of the player's plug-in interface.",
                            "Stand-in host", MB_OK);
            break;
        case cmd::kOpenFile:
            if (!options.suppressDialogs)
                OpenFileDialog();
            break;
        case cmd::kExit:
            if (main)
                PostMessageA(main, WM_CLOSE, 0, 0);
            break;
        default:
            if (id >= cmd::kPluginConfigBase && id < cmd::kPluginConfigBase + plugins.size()) {
                GeneralPurposePlugin* record = plugins[id - cmd::kPluginConfigBase].record;
                if (record && record->config)
                    record->config();
            }
            // 40145, 40155, 40146, 40156, 40147, 40157 and anything
            // else: accepted; the log records it.
            break;
    }
    Changed();
}

void HostCore::OpenFileDialog() {
    char names[8192] = "";
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = main;
    ofn.lpstrFilter = "Audio (*.mp3;*.zip)\0*.mp3;*.zip\0All files\0*.*\0";
    ofn.lpstrFile = names;
    ofn.nMaxFile = sizeof names;
    ofn.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY;
    if (!GetOpenFileNameA(&ofn))
        return;
    // One file: the full path. Several: the folder, then each name.
    std::vector<std::string> files;
    const std::string first = names;
    const char* next = names + first.size() + 1;
    if (!*next) {
        files.push_back(first);
    } else {
        for (; *next; next += std::strlen(next) + 1)
            files.push_back(first + "\\" + next);
    }
    engine.SetPlaylist(files, 0);
    engine.Play();
}

void HostCore::ShowInBrowser(const std::string& path) {
    browserFile = path;
    picture.Load(path);
    if (browser) {
        ShowWindow(browser, SW_SHOWNOACTIVATE);
        InvalidateRect(browser, nullptr, FALSE);
    }
}

void HostCore::AfterDispatch() {
    if (!closeRequested || shutDown)
        return;
    Shutdown(options.closeOrder);
    if (options.quitLoopOnClose)
        PostQuitMessage(0);
}

} // namespace standin
