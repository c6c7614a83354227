#include "mainwnd/MainWnd.h"

void CMainWnd::OnContextMenu(int, int) {}
void CMainWnd::TranslateKey(HWND, UINT, WPARAM, LPARAM) {}
int CMainWnd::OnCommand(WPARAM) {
    return 1;
}
