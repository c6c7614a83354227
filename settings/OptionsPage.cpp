/*
 * Ties each check box to one option through a table that both OnInitDialog and OnOK walk, so
 * loading and saving cover the same pairs.
 */
#include "settings/OptionsPage.h"

#include "resource.h"

namespace {

// Each check box and the option it edits.
struct OptionBox {
    int id;
    SettingsOption option;
};

constexpr OptionBox kOptionBoxes[] = {
    {IDC_BUTTONHOOK, SettingsOption::WinampButtonHook},
    {IDC_AUTOSHOW, SettingsOption::AutoShowWindow},
    {IDC_SHOWPICTURE, SettingsOption::ShowPicture},
    {IDC_WINAMPTIME, SettingsOption::WinampTime},
    {IDC_WINAMPCURSOR, SettingsOption::WinampCursor},
};

} // namespace

COptionsPage::COptionsPage(ISettingsOwner& owner)
    : CTreePropertyPage(IDD_OPTIONS, nullptr, 0), m_owner(owner) {}

int COptionsPage::OnInitDialog() {
    // Any nonzero value shows as checked, and OnOK writes back 1 or 0, so a stored 2 becomes 1 if
    // the box stays checked.
    for (const OptionBox& box : kOptionBoxes)
        CheckDlgButton(hwnd, box.id, m_owner.GetOption(box.option) ? BST_CHECKED : BST_UNCHECKED);
    return 1;
}

void COptionsPage::OnOK() {
    for (const OptionBox& box : kOptionBoxes)
        m_owner.SetOption(box.option, IsDlgButtonChecked(hwnd, box.id) == BST_CHECKED ? 1 : 0);
}
