/*
 * Creates the popup windows for the shade panel tests, registering their window class on the first
 * call only and leaving every message to the default handling.
 */
#include "BarWindow.h"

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
    // Shown without activation, so creating a window does not take the focus; tests move it
    // explicitly through BarWindow::Focus.
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    return hwnd;
}
