#include "settings/OptionsPage.h"

#include "mainwnd/MainWnd.h"
#include "resource.h"

namespace {

// Each check box and the option of g_MainWnd it edits.
struct OptionBox {
    int id;
    int CMainWnd::*option;
};

constexpr OptionBox kOptionBoxes[] = {
    {IDC_BUTTONHOOK, &CMainWnd::m_bWinampButtonHook}, {IDC_AUTOSHOW, &CMainWnd::m_bAutoShowWindow},
    {IDC_SHOWPICTURE, &CMainWnd::m_bShowPicture},     {IDC_WINAMPTIME, &CMainWnd::m_bWinampTime},
    {IDC_WINAMPCURSOR, &CMainWnd::m_bWinampCursor},
};

} // namespace

COptionsPage::COptionsPage() : CTreePropertyPage(IDD_OPTIONS, nullptr, 0) {}

int COptionsPage::OnInitDialog() {
    for (const OptionBox& box : kOptionBoxes)
        CheckDlgButton(hwnd, box.id, g_MainWnd.*box.option ? BST_CHECKED : BST_UNCHECKED);
    return 1;
}

void COptionsPage::OnOK() {
    for (const OptionBox& box : kOptionBoxes)
        g_MainWnd.*box.option = IsDlgButtonChecked(hwnd, box.id) == BST_CHECKED ? 1 : 0;
}
