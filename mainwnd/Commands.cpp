// The plug-in window's keys: Down and Up move the selection in the track
// list, Enter plays the selected track.
#include "mainwnd/MainWnd.h"
#include "resource.h"

void CMainWnd::TranslateKey(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_hAccel) {
        return;
    }
    MSG msg = {};
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = static_cast<DWORD>(GetMessageTime());
    GetCursorPos(&msg.pt);
    TranslateAcceleratorA(m_hWnd, m_hAccel, &msg);
}

int CMainWnd::OnCommand(WPARAM wParam) {
    if (m_bAlbumLoaded != 1) {
        return 1;
    }
    switch (LOWORD(wParam)) {
        case IDA_DOWN:
            m_ListPanel.SelectNext();
            break;
        case IDA_UP:
            m_ListPanel.SelectPrevious();
            break;
        case IDA_ENTER:
            if (m_ListPanel.m_nSelected >= 0) {
                PlayTrack(m_ListPanel.m_nSelected);
            }
            break;
        default:
            break;
    }
    return 1;
}
