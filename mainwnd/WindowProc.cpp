// The plug-in window's procedure: it finds the object through the window
// property "CMainWnd" and routes painting and input to the active panel, menus,
// keys and commands to the command handling, WM_USER to the message interface.
#include "mainwnd/MainWnd.h"

#include <windowsx.h>

#include "mainwnd/PluginMessages.h"

LRESULT CALLBACK CMainWnd::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CMainWnd* self = static_cast<CMainWnd*>(GetPropA(hwnd, kMainWndProperty));
    if (!self) {
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    CSkinPanel* panel = self->m_pActivePanel;
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    const UINT flags = static_cast<UINT>(wParam);

    switch (message) {
        case WM_DESTROY:
            self->OnDestroy();
            break;
        case WM_SIZE:
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            panel->Paint(nullptr);
            break;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            panel->Paint(dc);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_CLOSE:
            panel->OnClose(); // asks the host to close; this window stays
            return 0;
        case WM_ERASEBKGND:
            return 1; // the panels paint every pixel
        case WM_SHOWWINDOW:
            if (lParam == SW_PARENTCLOSING) {
                self->m_nRestoreX = self->m_nWX;
                self->m_nRestoreY = self->m_nWY;
            }
            break;
        case WM_CONTEXTMENU:
            self->OnContextMenu(x, y);
            break;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            self->TranslateKey(hwnd, message, wParam, lParam);
            break;
        case WM_COMMAND:
            self->OnCommand(wParam);
            return 1;
        case WM_TIMER:
            self->OnTimer();
            break;
        case WM_MOUSEMOVE:
            panel->OnMouseMove(flags, x, y);
            break;
        case WM_LBUTTONDOWN:
            panel->OnLButtonDown(flags, x, y);
            break;
        case WM_LBUTTONUP:
            panel->OnLButtonUp(flags, x, y);
            break;
        case WM_LBUTTONDBLCLK:
            panel->OnLButtonDblClk(flags, x, y);
            break;
        case WM_RBUTTONUP:
            panel->OnRButtonUp(flags, x, y); // the default procedure raises WM_CONTEXTMENU
            break;
        case WM_CAPTURECHANGED:
            // Another window took the capture in the middle of a press (Alt+Tab,
            // a menu, a dialog): its release will not come here.
            if (reinterpret_cast<HWND>(lParam) != hwnd) {
                panel->OnCaptureLost();
            }
            break;
        case WM_MOUSEWHEEL:
            // The delta travels with its bits unchanged: a downward turn has bit 15 set.
            panel->OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), x, y);
            return 1;
        case WM_USER: {
            bool handled = false;
            LRESULT result = self->OnUserMessage(wParam, lParam, &handled);
            if (handled) {
                return result;
            }
            break;
        }
        default:
            break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}
