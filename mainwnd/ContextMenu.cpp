// The plug-in window's context menu: settings, album shuffle, album repeat.
#include "common/HostMessages.h"
#include "common/PluginRecord.h"
#include "mainwnd/MainWnd.h"
#include "resource.h"

namespace {

// Flips an album flag from the menu; with the button hook on, the host's own
// flag follows through the host message given.
void ToggleAlbumFlag(int& flag, int hook, HWND host, LPARAM hostMessage) {
    flag = flag ? 0 : 1;
    if (hook == 1) {
        SendHostMessage(host, hostMessage, static_cast<WPARAM>(flag));
    }
}

} // namespace

void CMainWnd::OnContextMenu(int x, int y) {
    if (x == -1 && y == -1) {
        // Opened from the keyboard (the menu key, Shift+F10): there is no
        // pointer position, so the menu opens at the window's top-left corner
        // instead of the screen's.
        POINT corner = {0, 0};
        ClientToScreen(m_hWnd, &corner);
        x = corner.x;
        y = corner.y;
    }
    HMENU menu = LoadMenuA(g_PluginHeader.hDllInstance, MAKEINTRESOURCEA(IDR_CONTEXTMENU));
    if (!menu) {
        return;
    }
    HMENU popup = GetSubMenu(menu, 0);
    int choice = 0;
    if (popup) {
        if (g_bShuffle == 1) {
            CheckMenuItem(popup, IDM_SHUFFLE, MF_BYCOMMAND | MF_CHECKED);
        }
        if (g_bRepeat == 1) {
            CheckMenuItem(popup, IDM_REPEAT, MF_BYCOMMAND | MF_CHECKED);
        }
        choice = TrackPopupMenu(popup, TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, x, y, 0,
                                m_hWnd, nullptr);
    }
    DestroyMenu(menu);

    switch (choice) {
        case IDM_CONFIG:
            OpenSettings();
            break;
        case IDM_SHUFFLE:
            ToggleAlbumFlag(g_bShuffle, m_bWinampButtonHook, HostWindow(), HOSTMSG_SETSHUFFLE);
            break;
        case IDM_REPEAT:
            ToggleAlbumFlag(g_bRepeat, m_bWinampButtonHook, HostWindow(), HOSTMSG_SETREPEAT);
            break;
        default:
            break;
    }
}
