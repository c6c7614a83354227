// Installing and removing the subclass on the host main window.
#include "host/PluginHeader.h"

WNDPROC g_pfnOldWinampProc = nullptr;
HWND g_hWndHooked = nullptr;

// Needs an unhook before the next call: hooking the same window twice would save HostWindowProc as
// its own predecessor.
void HookHostWindow(HWND host) {
    g_pfnOldWinampProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HostWindowProc)));
    g_hWndHooked = host;
}

void UnhookHostWindow() {
    HWND host = g_hWndHooked;
    g_hWndHooked = nullptr;
    if (!host || !IsWindow(host)) {
        return;
    }
    // g_pfnOldWinampProc stays set, since HostWindowProc still forwards through it when a later
    // subclass remains.
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(host, GWLP_WNDPROC)) == HostWindowProc) {
        SetWindowLongPtrA(host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_pfnOldWinampProc));
    }
}
