#include "mainwnd/MainWnd.h"

#include "host/PluginHeader.h"

// Constructed when the library is loaded, before the host calls anything.
CMainWnd g_MainWnd;

CMainWnd::CMainWnd() {}

// The panels release their own fonts; the skin bitmap and the copy of the
// host's bitmap go with their guards. The host's cursors are shared and stay.
CMainWnd::~CMainWnd() {}

void CMainWnd::Show(int command) {
    if (!m_hWnd || (command == SW_SHOW && !m_bOpen)) {
        return;
    }
    ShowWindow(m_hWnd, command);
}

void CMainWnd::ChangeFontSize(int height) {
    m_nFontSize = height;
    m_ListPanel.SetFontSize(height);
}

HWND CMainWnd::HostWindow() const {
    return g_PluginHeader.hwndParent;
}
