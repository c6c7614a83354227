#include "host/PluginHeader.h"

WNDPROC g_pfnOldWinampProc = nullptr;

LRESULT CALLBACK HostWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(g_pfnOldWinampProc, hwnd, message, wParam, lParam);
}
