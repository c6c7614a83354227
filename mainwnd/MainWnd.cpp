#include "mainwnd/MainWnd.h"

#include "host/PluginHeader.h"

CMainWnd g_MainWnd;

CMainWnd::CMainWnd() {}
CMainWnd::~CMainWnd() {}

void CMainWnd::Show(int) {}
void CMainWnd::ChangeFontSize(int) {}
HWND CMainWnd::HostWindow() const {
    return g_PluginHeader.hwndParent;
}
