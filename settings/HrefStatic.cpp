#include "settings/HrefStatic.h"

LRESULT CALLBACK CHrefStatic::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}
