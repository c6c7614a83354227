/*
 * Creates a window that runs in the test's own thread and hands its messages to the FakeHost
 * object stored on it as a window property. Proc looks the object up, reports the message to seen,
 * then logs a close or passes WM_USER and WM_COMMAND to OnMessage. Commands change the play state,
 * while WM_USER messages are told apart by lParam and answered from the public fields, which a
 * test may set at any moment.
 */
#include "FakeHost.h"

namespace {
const char kClass[] = "Winamp v1.x";
}

FakeHost::FakeHost() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kClass;
    // For a second FakeHost in the process this fails because the class exists already, and the
    // first registration serves.
    RegisterClassA(&wc);
    hwnd_ = CreateWindowExA(0, kClass, "Fake host", WS_POPUP, 300, 300, 275, 116, nullptr, nullptr,
                            wc.hInstance, nullptr);
    // Messages sent during CreateWindowExA arrive before this, so Proc finds no object and leaves
    // them to DefWindowProcA.
    SetPropA(hwnd_, "FakeHost", this);
}

FakeHost::~FakeHost() {
    if (IsWindow(hwnd_)) {
        // Removed first, so the messages of the destruction no longer reach this object.
        RemovePropA(hwnd_, "FakeHost");
        DestroyWindow(hwnd_);
    }
}

LRESULT CALLBACK FakeHost::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    FakeHost* self = static_cast<FakeHost*>(GetPropA(hwnd, "FakeHost"));
    if (self && self->seen) {
        self->seen(message);
    }
    if (self && message == WM_CLOSE) {
        self->log.push_back("close");
        // Returning here keeps DefWindowProcA from destroying the window.
        return 0;
    }
    if (self && (message == WM_USER || message == WM_COMMAND)) {
        return self->OnMessage(message, wParam, lParam);
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT FakeHost::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        log.push_back("cmd " + std::to_string(wParam));
        // Sampled before the command changes state.
        if (watch) {
            watched.push_back(*watch);
        }
        switch (wParam) {
            case 40045:
                state = 1;
                time = 0;
                break;
            case 40046:
                // Toggles 1 and 3; a stopped host (0) stays stopped.
                state = state == 1 ? 3 : state == 3 ? 1 : state;
                break;
            case 40047:
                state = 0;
                break;
            default:
                break;
        }
        return 0;
    }
    if (lParam >= 0 && lParam < 300) {
        ++queries[lParam];
    }
    switch (lParam) {
        case 104:
            return state;
        case 105:
            return state == 0 ? -1 : time;
        case 106:
            log.push_back("msg 106 " + std::to_string(wParam));
            if (state != 0) {
                time = static_cast<int>(wParam);
            }
            return 0;
        case 124:
            return static_cast<LRESULT>(playlist.size());
        case 125:
            return current;
        case 211:
            if (nullPath || wParam >= playlist.size()) {
                return 0;
            }
            // The address points into playlist, so it holds only until that entry changes.
            return reinterpret_cast<LRESULT>(playlist[wParam].c_str());
        case 214:
            if (wParam >= widePlaylist.size()) {
                return 0;
            }
            return reinterpret_cast<LRESULT>(widePlaylist[wParam].c_str());
        case 241:
            log.push_back(wParam ? "msg 241 " + std::string(reinterpret_cast<const char*>(wParam))
                                 : "msg 241 0");
            return 0;
        case 250:
            return shuffle;
        case 251:
            return repeat;
        default:
            log.push_back("msg " + std::to_string(lParam) + " " + std::to_string(wParam));
            return 0;
    }
}
