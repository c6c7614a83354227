#include "mainwnd/MainWnd.h"

#include "common/PluginRecord.h"

// Constructed when the library is loaded, before the host calls anything.
CMainWnd g_MainWnd;

CMainWnd::CMainWnd() : m_OptionsPage(*this), m_DisplayPage(*this) {}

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

namespace {

int CMainWnd::*OptionField(SettingsOption option) {
    switch (option) {
        case SettingsOption::WinampButtonHook:
            return &CMainWnd::m_bWinampButtonHook;
        case SettingsOption::AutoShowWindow:
            return &CMainWnd::m_bAutoShowWindow;
        case SettingsOption::ShowPicture:
            return &CMainWnd::m_bShowPicture;
        case SettingsOption::WinampTime:
            return &CMainWnd::m_bWinampTime;
        case SettingsOption::WinampCursor:
            return &CMainWnd::m_bWinampCursor;
        case SettingsOption::PrintForm:
            return &CMainWnd::m_nPrintForm;
        case SettingsOption::PrintForm2:
            return &CMainWnd::m_nPrintForm2;
        case SettingsOption::FontSize:
            break;
    }
    return &CMainWnd::m_nFontSize;
}

} // namespace

int CMainWnd::GetOption(SettingsOption option) const {
    return this->*OptionField(option);
}

void CMainWnd::SetOption(SettingsOption option, int value) {
    if (option == SettingsOption::FontSize)
        ChangeFontSize(value);
    else
        this->*OptionField(option) = value;
}

void CMainWnd::OnWindowClosed() {
    // Saved before "Open" changes, so the file keeps the earlier value.
    m_bAutoShowWindow = 0;
    SaveSettings();
    m_bOpen = 0;
}

HWND CMainWnd::HostWindow() const {
    return g_PluginHeader.hwndParent;
}
