// The subclass procedure of the host main window: it drags the docked plug-in
// window along, puts the plug-in's submenu into the host menu, serves the
// plug-in's menu entries and, with the button hook on and an album loaded,
// turns the host's transport buttons into album navigation.
#include "host/PluginHeader.h"

#include "common/HostMessages.h"
#include "mainwnd/MainWnd.h"
#include "mainwnd/PluginMessages.h"

namespace {

LRESULT PassOn(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(g_pfnOldWinampProc, hwnd, message, wParam, lParam);
}

// The host buttons taken over by the hook, and the message code each becomes.
struct HookedButton {
    WPARAM command;
    LPARAM code;
};
constexpr HookedButton kHookedButtons[] = {
    {HOSTCMD_PREVIOUS, MVLMSG_PREVIOUS}, {HOSTCMD_PLAY, MVLMSG_PLAY}, {HOSTCMD_NEXT, MVLMSG_NEXT},
    {HOSTCMD_FIRST, MVLMSG_FIRST},       {HOSTCMD_LAST, MVLMSG_LAST},
};

void SetWindowWanted(int open) {
    g_MainWnd.m_bAutoShowWindow = 0;
    g_MainWnd.SaveSettings();
    g_MainWnd.m_bOpen = open;
    g_MainWnd.Show(open ? SW_SHOW : SW_HIDE);
    g_MainWnd.SaveSettings();
}

// The hooked host commands. Returns true when the host must not see the
// command; the toggles of shuffle and repeat always reach the host, which then
// flips its own flag the same way.
bool HandleHookedCommand(HWND hwnd, WPARAM command) {
    for (const HookedButton& button : kHookedButtons) {
        if (button.command == command) {
            if (g_MainWnd.m_hWnd) {
                SendMessageA(g_MainWnd.m_hWnd, WM_USER, 0, button.code);
            }
            return true;
        }
    }
    if (command == HOSTCMD_TOGGLE_SHUFFLE) {
        g_bShuffle = SendHostMessage(hwnd, HOSTMSG_GETSHUFFLE) == 0 ? 1 : 0;
        if (g_bShuffle) {
            g_MainWnd.ShufflePick();
        }
    } else if (command == HOSTCMD_TOGGLE_REPEAT) {
        g_bRepeat = SendHostMessage(hwnd, HOSTMSG_GETREPEAT) == 0 ? 1 : 0;
    }
    return false;
}

} // namespace

LRESULT CALLBACK HostWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MOVE:
        case WM_SIZE: {
            LRESULT result = PassOn(hwnd, message, wParam, lParam);
            if (g_MainWnd.IsDocked()) {
                g_MainWnd.FollowHost(DOCK_MAIN);
            }
            if (wParam == 0 && !IsIconic(hwnd)) {
                g_MainWnd.Show(SW_SHOW);
            }
            return result;
        }
        case WM_LBUTTONDOWN:
            g_MainWnd.RebuildDocking(DOCK_MAIN);
            break;
        case WM_INITMENUPOPUP: {
            HMENU menu = reinterpret_cast<HMENU>(wParam);
            if (GetMenuItemID(menu, 0) == HOSTCMD_MENU_FIRST) {
                RebuildHostMenu(menu);
            }
            break;
        }
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case ID_HOSTMENU_HIDE:
                    SetWindowWanted(0);
                    break;
                case ID_HOSTMENU_SHOW:
                    SetWindowWanted(1);
                    break;
                case ID_HOSTMENU_CONFIG:
                    PluginConfig();
                    break;
                default:
                    if (g_MainWnd.m_bWinampButtonHook && g_MainWnd.m_bAlbumLoaded == 1 &&
                        HandleHookedCommand(hwnd, wParam)) {
                        return 0;
                    }
                    break;
            }
            break;
        default:
            break;
    }
    return PassOn(hwnd, message, wParam, lParam);
}
