#include "mainwnd/MainWnd.h"

int CMainWnd::Create(HWND) {
    return 0;
}
void CMainWnd::LoadSkin() {}
LRESULT CALLBACK CMainWnd::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd, message, wParam, lParam);
}
void CMainWnd::OnDestroy() {}
