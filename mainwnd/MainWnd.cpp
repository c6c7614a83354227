#include "mainwnd/MainWnd.h"

#include "host/PluginHeader.h"

// Constructed when the library is loaded, before the host calls anything.
CMainWnd g_MainWnd;

CMainWnd::CMainWnd() {}

// The panels release their own fonts; the skin bitmap is ours and shared by
// both. The host's bitmap and cursors are borrowed and stay.
CMainWnd::~CMainWnd() {
    if (m_hSkin) {
        DeleteObject(m_hSkin);
        m_hSkin = nullptr;
    }
}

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
