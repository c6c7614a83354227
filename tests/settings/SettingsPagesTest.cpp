// The Options and Display pages against a fresh plug-in object: what they show when they
// open, what OK writes back, and that CANCEL and unvisited pages write nothing.
#include <gtest/gtest.h>

#include <memory>

#include "SettingsTestSupport.h"
#include "mainwnd/MainWnd.h"
#include "resource.h"
#include "settings/DisplayPage.h"
#include "settings/ResourceModule.h"
#include "resources/StringTable.h"

using namespace settings_test;

namespace {

// These are the positions AddPluginPages registers the pages in, and SelectPage takes them as its
// argument. Changing the order there means changing these numbers too.
constexpr int kDisplay = 0, kOptions = 1, kAbout = 2;

class SettingsPagesTest : public ::testing::Test {
protected:
    // Pages are registered once per test and before any Open. A test may open the sheet several
    // times, and each opening uses the same page objects.
    void SetUp() override {
        InitTreeControls();
        AddPluginPages(sheet, *plugin);
    }
    void TearDown() override {
        // OK and CANCEL leave sheet.hwnd null, so only a sheet the test left open is destroyed
        // here.
        if (sheet.hwnd)
            DestroyWindow(sheet.hwnd);
        PumpMessages();
    }
    // ASSERT_EQ returns from this helper only. After a failed Create the calling test goes on
    // running with no sheet window.
    void Open() { ASSERT_EQ(sheet.Create(IDD_SHEET, owner.hwnd()), 1); }
    // The handle is looked up at each call because every opening of the sheet creates new page
    // windows. The Display page is the first one and has its window as soon as Open returns.
    HWND Display(int id) const { return GetDlgItem(plugin->m_DisplayPage.hwnd, id); }
    // Null until the Options page has been selected once, so tests call SelectPage(kOptions)
    // before they read a check box.
    HWND Options() const { return plugin->m_OptionsPage.hwnd; }
    bool Checked(int id) const { return IsDlgButtonChecked(Options(), id) == BST_CHECKED; }

    // Members are destroyed in reverse order: the sheet goes first, then its owner window, and
    // last the plug-in object whose pages the sheet points to.
    std::unique_ptr<CMainWnd> plugin = std::make_unique<CMainWnd>();
    OwnerWindow owner;
    CTreePropertySheet sheet;
};

TEST_F(SettingsPagesTest, AFreshInstallationShowsTheDefaults) {
    Open();
    EXPECT_EQ(ComboSelection(Display(IDC_PRINTFORM)), L"ｱｰﾃｨｽﾄ - 曲名");
    EXPECT_EQ(ComboSelection(Display(IDC_PRINTFORM2)), L"曲名のみ");
    EXPECT_EQ(ComboSelection(Display(IDC_FONTSIZE)), L"小");

    sheet.SelectPage(kOptions);
    ASSERT_NE(Options(), nullptr);
    EXPECT_TRUE(Checked(IDC_BUTTONHOOK));
    EXPECT_TRUE(Checked(IDC_WINAMPTIME));
    EXPECT_FALSE(Checked(IDC_AUTOSHOW));
    EXPECT_FALSE(Checked(IDC_SHOWPICTURE));
    EXPECT_FALSE(Checked(IDC_WINAMPCURSOR));
}

TEST_F(SettingsPagesTest, TheListsOfferTheirItemsInOrder) {
    Open();
    const std::vector<std::wstring> forms = {L"ｱｰﾃｨｽﾄ - 曲名", L"曲名 - ｱｰﾃｨｽﾄ", L"曲名のみ"};
    EXPECT_EQ(ComboItems(Display(IDC_PRINTFORM)), forms);
    EXPECT_EQ(ComboItems(Display(IDC_PRINTFORM2)), forms);
    EXPECT_EQ(ComboItems(Display(IDC_FONTSIZE)),
              (std::vector<std::wstring>{L"最小", L"小", L"中", L"大", L"特大"}));
}

// The expected bytes come from converting the wide literal to code page 932, so the check does not
// depend on the code page of the machine running it.
TEST_F(SettingsPagesTest, ListItemsAndPageNamesReachAnsiCallsInCodePage932) {
    struct Case {
        UINT id;
        const wchar_t* text;
    } cases[] = {
        {IDS_FONTSIZE_SMALLEST, L"最小"},        {IDS_PRINTFORM_ARTIST_TITLE, L"ｱｰﾃｨｽﾄ - 曲名"},
        {IDS_PAGE_DISPLAY, L"表示設定"},         {IDS_PAGE_OPTIONS, L"オプション"},
        {IDS_PRINTFORM_TITLE_ONLY, L"曲名のみ"}, {IDS_PAGE_ABOUT, L"About"},
    };
    for (const Case& c : cases) {
        char text[64];
        LoadResourceText(c.id, text, sizeof text);
        EXPECT_EQ(std::string(text), Cp932(c.text)) << c.id;
    }
    Open();
    // CB_GETLBTEXT takes no buffer length, so the buffer must be large enough for the item. Item 0
    // is the smallest size.
    char item[64] = "";
    SendMessageA(Display(IDC_FONTSIZE), CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(item));
    EXPECT_EQ(std::string(item), "\x8d\xc5\x8f\xac"); // 最小
}

// The stored font size, the item the list shows and the size after OK.
struct FontSizeCase {
    int stored;
    const wchar_t* shown;
    int afterOk;
};

// An offered size survives opening and OK unchanged. For a size that is not offered, such as 16,
// the list falls back to position 1, and OK then stores the 12 that belongs to that position.
class FontSizeTest : public SettingsPagesTest,
                     public ::testing::WithParamInterface<FontSizeCase> {};

TEST_P(FontSizeTest, TheListShowsTheStoredSizeAndOkAppliesIt) {
    // The size has to be set before Open, because the list takes its selection from the setting
    // when the page window is created.
    plugin->m_nFontSize = GetParam().stored;
    Open();
    EXPECT_EQ(ComboSelection(Display(IDC_FONTSIZE)), GetParam().shown);
    PressButton(sheet.hwnd, IDOK);
    EXPECT_EQ(plugin->m_nFontSize, GetParam().afterOk);
}

INSTANTIATE_TEST_SUITE_P(
    StoredSizes, FontSizeTest,
    ::testing::Values(FontSizeCase{10, L"最小", 10}, FontSizeCase{12, L"小", 12},
                      FontSizeCase{14, L"中", 14}, FontSizeCase{16, L"小", 12}, // not offered
                      FontSizeCase{18, L"大", 18}, FontSizeCase{20, L"小", 12}, // not offered
                      FontSizeCase{22, L"特大", 22}, FontSizeCase{0, L"小", 12},
                      FontSizeCase{-7, L"小", 12}));

TEST_F(SettingsPagesTest, ChoosingEachFontSizeGivesItsHeight) {
    const int heights[] = {10, 12, 14, 18, 22};
    for (int position = 0; position < 5; ++position) {
        // Each round starts from 18 again, so for example position 0 has to bring the value down
        // to 10 by itself and cannot profit from the round before.
        plugin->m_nFontSize = 18;
        Open();
        SendMessageA(Display(IDC_FONTSIZE), CB_SETCURSEL, position, 0);
        PressButton(sheet.hwnd, IDOK);
        EXPECT_EQ(plugin->m_nFontSize, heights[position]) << position;
    }
}

// FontSizePosition is the inverse of indexing kFontSizes. Everything else gives position 1,
// including neighbours of offered sizes such as 11 and 23, and zero and negative values.
TEST_F(SettingsPagesTest, FontSizePositionMapsOfferedSizesAndDefaultsToSmall) {
    for (int i = 0; i < CDisplayPage::kFontSizeCount; ++i)
        EXPECT_EQ(CDisplayPage::FontSizePosition(CDisplayPage::kFontSizes[i]), i);
    for (int size : {0, 11, 16, 20, 23, 100, -1})
        EXPECT_EQ(CDisplayPage::FontSizePosition(size), 1);
}

TEST_F(SettingsPagesTest, TextFormsAreShownAndAppliedByPosition) {
    // The two settings start with different values and get different new ones (1 and 0, then 2 and
    // 1), so two lists wired the wrong way round would fail both when shown and when applied.
    plugin->m_nPrintForm = 1;
    plugin->m_nPrintForm2 = 0;
    Open();
    EXPECT_EQ(ComboSelection(Display(IDC_PRINTFORM)), L"曲名 - ｱｰﾃｨｽﾄ");
    EXPECT_EQ(ComboSelection(Display(IDC_PRINTFORM2)), L"ｱｰﾃｨｽﾄ - 曲名");
    SendMessageA(Display(IDC_PRINTFORM), CB_SETCURSEL, 2, 0);
    SendMessageA(Display(IDC_PRINTFORM2), CB_SETCURSEL, 1, 0);
    PressButton(sheet.hwnd, IDOK);
    EXPECT_EQ(plugin->m_nPrintForm, 2);
    EXPECT_EQ(plugin->m_nPrintForm2, 1);
}

// With nothing selected a combo box reports CB_ERR, which is -1. OK must not store that as a form:
// the 5 would become -1. The second value is already -1 and mainly checks the display.
TEST_F(SettingsPagesTest, AFormOutsideTheListShowsNoSelectionAndKeepsItsValue) {
    plugin->m_nPrintForm = 5;
    plugin->m_nPrintForm2 = -1;
    Open();
    EXPECT_EQ(ComboSelection(Display(IDC_PRINTFORM)), L"(none)");
    EXPECT_EQ(ComboSelection(Display(IDC_PRINTFORM2)), L"(none)");
    PressButton(sheet.hwnd, IDOK);
    EXPECT_EQ(plugin->m_nPrintForm, 5);
    EXPECT_EQ(plugin->m_nPrintForm2, -1);
}

// Each check box of the Options page, by the label the user reads, and the
// option it edits: a box wired to the wrong option, or a label on the wrong
// box, shows here.
struct OptionCase {
    const wchar_t* label;
    int CMainWnd::*option;
};
const OptionCase kOptionCases[] = {
    {L"WINAMPのボタンをフックする", &CMainWnd::m_bWinampButtonHook},
    {L"自動で隠す", &CMainWnd::m_bAutoShowWindow},
    {L"JPG画像をミニブラウザで表示する", &CMainWnd::m_bShowPicture},
    {L"Winamp 時間補正", &CMainWnd::m_bWinampTime},
    {L"Winampのカーソルを利用しない", &CMainWnd::m_bWinampCursor},
};

// Searches the direct children only and wants the whole text to match. Returns null when no child
// carries the label, which the caller asserts on before using the box.
HWND ChildLabelled(HWND parent, const wchar_t* label) {
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (WindowText(c) == label)
            return c;
    return nullptr;
}

bool BoxChecked(HWND box) {
    return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// One option is on per round. With the second as target the boxes show 0 1 0 0 0, and after
// inverting and OK the options must read 1 0 1 1 1, so any swapped pair shows up in some round.
TEST_F(SettingsPagesTest, EachCheckBoxShowsAndAppliesItsOwnOption) {
    for (const OptionCase& target : kOptionCases) {
        SCOPED_TRACE(Cp932(target.label));
        // The round before left its own target at 0 and the other four at 1, so all are cleared
        // first.
        for (const OptionCase& c : kOptionCases)
            (*plugin).*c.option = 0;
        (*plugin).*target.option = 1;
        Open();
        sheet.SelectPage(kOptions);
        for (const OptionCase& c : kOptionCases) {
            HWND box = ChildLabelled(Options(), c.label);
            ASSERT_NE(box, nullptr) << Cp932(c.label);
            EXPECT_EQ(BoxChecked(box), c.option == target.option) << "shows " << Cp932(c.label);
        }

        // Invert every box; OK writes each back to its own option.
        for (const OptionCase& c : kOptionCases) {
            HWND box = ChildLabelled(Options(), c.label);
            // BM_SETCHECK only sets the state and sends no click notification. What OK stores must
            // therefore come from the boxes themselves.
            SendMessageA(box, BM_SETCHECK, BoxChecked(box) ? BST_UNCHECKED : BST_CHECKED, 0);
        }
        // OK also closes the sheet, so the next round opens new windows that read the options
        // again.
        PressButton(sheet.hwnd, IDOK);
        for (const OptionCase& c : kOptionCases)
            EXPECT_EQ((*plugin).*c.option, c.option == target.option ? 0 : 1)
                << "applies " << Cp932(c.label);
    }
}

TEST_F(SettingsPagesTest, ClearingTimeCorrectionAndOkSetsItToZero) {
    Open();
    sheet.SelectPage(kOptions);
    // As the user's click does: the automatic check box toggles itself.
    SendMessageA(GetDlgItem(Options(), IDC_WINAMPTIME), BM_CLICK, 0, 0);
    EXPECT_FALSE(Checked(IDC_WINAMPTIME));
    PressButton(sheet.hwnd, IDOK);
    EXPECT_EQ(plugin->m_bWinampTime, 0);
    // The hook option starts at 1 and its box was not touched, so OK has to write the same 1 back.
    EXPECT_EQ(plugin->m_bWinampButtonHook, 1);
}

// Both pages have a window and an edited control here, so CANCEL is tested on pages that OK would
// have written.
TEST_F(SettingsPagesTest, CancelLeavesTheOptionsAsTheyWere) {
    Open();
    sheet.SelectPage(kOptions);
    CheckDlgButton(Options(), IDC_BUTTONHOOK, BST_UNCHECKED);
    SendMessageA(Display(IDC_PRINTFORM), CB_SETCURSEL, 2, 0);
    PressButton(sheet.hwnd, IDCANCEL);
    EXPECT_EQ(plugin->m_bWinampButtonHook, 1);
    EXPECT_EQ(plugin->m_nPrintForm, 0);
}

TEST_F(SettingsPagesTest, ChangesSurviveSwitchingAwayAndBackAndApplyAtOk) {
    Open();
    sheet.SelectPage(kOptions);
    HWND optionsWindow = Options();
    CheckDlgButton(optionsWindow, IDC_AUTOSHOW, BST_CHECKED);
    // The Display page is hidden at this point but keeps its window, so its list can still be
    // changed. Position 3 is the size 18.
    SendMessageA(Display(IDC_FONTSIZE), CB_SETCURSEL, 3, 0);

    sheet.SelectPage(kAbout);
    EXPECT_FALSE(IsWindowVisible(optionsWindow));
    sheet.SelectPage(kOptions);
    // The same handle shows that switching hides a page and shows it again. A page created anew
    // would have lost the tick.
    EXPECT_EQ(Options(), optionsWindow);
    EXPECT_TRUE(IsWindowVisible(optionsWindow));
    EXPECT_TRUE(Checked(IDC_AUTOSHOW));
    sheet.SelectPage(kDisplay);
    EXPECT_EQ(ComboSelection(Display(IDC_FONTSIZE)), L"大");
    EXPECT_EQ(plugin->m_bAutoShowWindow, 0); // nothing applied yet

    // OK is pressed while the About page is in front, so the two edited pages have to be applied
    // although both are hidden.
    sheet.SelectPage(kAbout);
    PressButton(sheet.hwnd, IDOK);
    EXPECT_EQ(plugin->m_bAutoShowWindow, 1);
    EXPECT_EQ(plugin->m_nFontSize, 18);
}

// The Options page was never selected and has no window, so OK passes it over. If it wrote its
// values as they were at opening, the 1 set here would go back to 0.
TEST_F(SettingsPagesTest, UnvisitedOptionsPageWritesNothingAtOk) {
    Open();
    plugin->m_bShowPicture = 1; // changed elsewhere while the sheet is open
    PressButton(sheet.hwnd, IDOK);
    EXPECT_EQ(plugin->m_bShowPicture, 1);
}

// The second Open uses the same sheet and page objects. The cancelled tick must be gone, and the
// settings changed in between must show.
TEST_F(SettingsPagesTest, ReopeningInitialisesEveryPageAfreshFromTheSettings) {
    Open();
    sheet.SelectPage(kOptions);
    CheckDlgButton(Options(), IDC_SHOWPICTURE, BST_CHECKED);
    PressButton(sheet.hwnd, IDCANCEL);

    plugin->m_bWinampCursor = 1;
    plugin->m_nFontSize = 22;
    Open();
    EXPECT_EQ(ComboSelection(Display(IDC_FONTSIZE)), L"特大");
    sheet.SelectPage(kOptions);
    EXPECT_FALSE(Checked(IDC_SHOWPICTURE));
    EXPECT_TRUE(Checked(IDC_WINAMPCURSOR));
}

} // namespace
