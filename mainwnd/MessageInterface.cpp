#include "mainwnd/MainWnd.h"

LRESULT CMainWnd::OnUserMessage(WPARAM, LPARAM, bool* handled) {
    *handled = false;
    return 0;
}
