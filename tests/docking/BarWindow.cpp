#include "BarWindow.h"

#include <cstring>

namespace {

LRESULT CALLBACK BarWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

} // namespace

HWND CreateBarWindow(int x, int y, int width, int height) {
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = BarWindowProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "MvlShadeBarTest";
        RegisterClassA(&wc);
        registered = true;
    }
    HWND hwnd = CreateWindowExA(WS_EX_TOOLWINDOW, "MvlShadeBarTest", "", WS_POPUP, x, y, width,
                                height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    return hwnd;
}

void AppendTrack(CTrackList& list, const std::string& artist, const std::string& title) {
    auto copy = [](const std::string& s) {
        char* p = new char[s.size() + 1];
        std::memcpy(p, s.c_str(), s.size() + 1);
        return p;
    };
    const CodePage& cp = SystemCodePage();
    TrackEntry* t = new TrackEntry{list.tail,
                                   nullptr,
                                   nullptr,
                                   copy(artist),
                                   copy(title),
                                   0,
                                   0,
                                   0,
                                   0,
                                   cp.toUtf16(artist.data(), artist.size()),
                                   cp.toUtf16(title.data(), title.size())};
    if (list.tail) {
        list.tail->next = t;
    } else {
        list.head = t;
    }
    list.tail = t;
}
