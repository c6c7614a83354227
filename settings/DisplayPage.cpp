/*
 * Fills the page's three lists from string resources and moves values between them and the
 * settings owner. List positions carry the meaning: a font position indexes kFontSizes, while a
 * form position is itself the stored number, so names and values must stay in the same order.
 * OnInitDialog turns stored values into selections, and OnOK turns selections back into values.
 */
#include "settings/DisplayPage.h"

#include "resource.h"
#include "settings/ResourceModule.h"
#include "resources/StringTable.h"

namespace {

constexpr UINT kFontSizeNames[] = {IDS_FONTSIZE_SMALLEST, IDS_FONTSIZE_SMALL, IDS_FONTSIZE_MEDIUM,
                                   IDS_FONTSIZE_LARGE, IDS_FONTSIZE_LARGEST};
static_assert(sizeof kFontSizeNames / sizeof kFontSizeNames[0] == CDisplayPage::kFontSizeCount);

// Position = form number (0 artist - title, 1 title - artist, 2 title only).
constexpr UINT kPrintFormNames[] = {IDS_PRINTFORM_ARTIST_TITLE, IDS_PRINTFORM_TITLE_ARTIST,
                                    IDS_PRINTFORM_TITLE_ONLY};
constexpr int kPrintFormCount = 3;
constexpr int kDefaultFontPosition = 1; // "小", 12

// CB_ADDSTRING appends at the end only in an unsorted list; a sorted one would break the match
// between positions and array order.
template <size_t N> void FillList(HWND list, const UINT (&names)[N]) {
    for (UINT id : names) {
        char text[64];
        LoadResourceText(id, text, sizeof text);
        SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
}

// A form outside the list's range shows no selection.
void SelectForm(HWND list, int form) {
    SendMessageA(list, CB_SETCURSEL, form >= 0 && form < kPrintFormCount ? form : -1, 0);
}

// Gives CB_ERR (-1) when nothing is selected, which the range checks in OnOK reject.
int Selection(HWND page, int id) {
    return static_cast<int>(SendDlgItemMessageA(page, id, CB_GETCURSEL, 0, 0));
}

} // namespace

CDisplayPage::CDisplayPage(ISettingsOwner& owner)
    : CTreePropertyPage(IDD_DISPLAY, nullptr, 0), m_owner(owner) {}

// A stored 14 gives position 2; a stored 13 matches nothing and gives 1, so pressing OK with that
// selection untouched hands on 12.
int CDisplayPage::FontSizePosition(int size) {
    for (int i = 0; i < kFontSizeCount; ++i)
        if (kFontSizes[i] == size)
            return i;
    return kDefaultFontPosition;
}

int CDisplayPage::OnInitDialog() {
    HWND fontSize = GetDlgItem(hwnd, IDC_FONTSIZE);
    FillList(fontSize, kFontSizeNames);
    SendMessageA(fontSize, CB_SETCURSEL,
                 FontSizePosition(m_owner.GetOption(SettingsOption::FontSize)), 0);

    HWND printForm = GetDlgItem(hwnd, IDC_PRINTFORM);
    HWND printForm2 = GetDlgItem(hwnd, IDC_PRINTFORM2);
    FillList(printForm, kPrintFormNames);
    FillList(printForm2, kPrintFormNames);
    SelectForm(printForm, m_owner.GetOption(SettingsOption::PrintForm));
    SelectForm(printForm2, m_owner.GetOption(SettingsOption::PrintForm2));
    return 1;
}

void CDisplayPage::OnOK() {
    // The size is handed on at every OK, changed or not: the panel rebuilds
    // its font from it.
    int size = Selection(hwnd, IDC_FONTSIZE);
    if (size >= 0 && size < kFontSizeCount)
        m_owner.ChangeFontSize(kFontSizes[size]);

    // A list without a selection leaves its stored form as it was, so a number SelectForm could
    // not show survives OK.
    int form = Selection(hwnd, IDC_PRINTFORM);
    if (form >= 0 && form < kPrintFormCount)
        m_owner.SetOption(SettingsOption::PrintForm, form);
    int form2 = Selection(hwnd, IDC_PRINTFORM2);
    if (form2 >= 0 && form2 < kPrintFormCount)
        m_owner.SetOption(SettingsOption::PrintForm2, form2);
}
