#include "mainwnd/MainWnd.h"

#include <commctrl.h>

#include "resource.h"

void CMainWnd::OpenSettings() {
    if (m_Sheet.hwnd && IsWindow(m_Sheet.hwnd)) {
        SetForegroundWindow(m_Sheet.hwnd);
        return;
    }
    // The sheet's page list is a tree view.
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    m_Sheet.Create(IDD_SHEET, HostWindow());
}
