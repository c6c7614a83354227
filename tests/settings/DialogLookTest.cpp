// What the settings dialog shows as it opens: the caption, every page's
// texts in order, the font the pages are drawn in, and controls that behave
// as their kind says (lists to choose from, boxes that tick themselves).
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "SettingsTestSupport.h"
#include "mainwnd/MainWnd.h"
#include "resource.h"

using namespace settings_test;

namespace {

constexpr int kDisplay = 0, kOptions = 1, kAbout = 2;

class DialogLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitTreeControls();
        AddPluginPages(sheet, *plugin);
        ASSERT_EQ(sheet.Create(IDD_SHEET, owner.hwnd()), 1);
    }
    // Runs before the members are destroyed, so the dialog goes while the plug-in object that
    // holds its pages still exists. A sheet that was never created has no handle and is skipped.
    void TearDown() override {
        if (sheet.hwnd)
            DestroyWindow(sheet.hwnd);
        PumpMessages();
    }
    // Selects the page first and reads the handle afterwards, so the caller gets the window as the
    // selection leaves it. The index must be 0 to 2, in the order of the constants above.
    HWND Page(int index) {
        sheet.SelectPage(index);
        CTreePropertyPage* pages[] = {&plugin->m_DisplayPage, &plugin->m_OptionsPage,
                                      &plugin->m_AboutPage};
        return pages[index]->hwnd;
    }
    // The texts of the window's children in their order, empty ones, the
    // lists (whose text is their selection) and the banner (a picture) left
    // out.
    static std::vector<std::wstring> Texts(HWND window) {
        std::vector<std::wstring> texts;
        // GW_CHILD and GW_HWNDNEXT walk direct children from the top of the Z order, which for
        // dialog controls is the order of the template.
        for (HWND c = GetWindow(window, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            char cls[32] = {};
            GetClassNameA(c, cls, sizeof cls);
            std::wstring text = WindowText(c);
            // The static type is a number in the low bits, not a set of flags, so it is masked and
            // compared whole. SS_BITMAP (0x0E) and SS_BLACKFRAME (0x07) share bits, and a plain
            // bit test would take a frame for a picture.
            const bool picture = lstrcmpiA(cls, "Static") == 0 &&
                                 (GetWindowLongA(c, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP;
            if (!text.empty() && !picture && lstrcmpiA(cls, "ComboBox") != 0)
                texts.push_back(text);
        }
        return texts;
    }

    // Members are destroyed in reverse order, so the plug-in object, declared first, outlives both
    // the sheet and its owner window.
    std::unique_ptr<CMainWnd> plugin = std::make_unique<CMainWnd>();
    OwnerWindow owner;
    CTreePropertySheet sheet;
};

TEST_F(DialogLookTest, TheSheetShowsItsCaptionAndButtons) {
    EXPECT_EQ(WindowText(sheet.hwnd), L"MORVEL LIST 設定");
    EXPECT_EQ(WindowText(GetDlgItem(sheet.hwnd, IDOK)), L"OK");
    EXPECT_EQ(WindowText(GetDlgItem(sheet.hwnd, IDCANCEL)), L"CANCEL");
    EXPECT_TRUE(GetWindowLongA(GetDlgItem(sheet.hwnd, IDOK), GWL_STYLE) & BS_DEFPUSHBUTTON);
}

// The template gives IDC_VERSION the text "Version 0.00", so the expected "Version 1.09" appears
// only if the page sets it at run time.
TEST_F(DialogLookTest, EachPageShowsItsTextsInOrder) {
    const struct {
        int page;
        std::vector<std::wstring> texts;
    } cases[] = {
        {kDisplay,
         {L"表示設定", L"複数のアーティストが混在している時", L"アーティストが単一の時",
          L"フォント・サイズ"}},
        {kOptions,
         {L"オプション", L"WINAMPのボタンをフックする", L"自動で隠す",
          L"JPG画像をミニブラウザで表示する", L"Winamp 時間補正", L"Winampのカーソルを利用しない"}},
        {kAbout,
         {L"ABOUT", L"Morvel List", L"Version 1.09", L"Morvel List project", L"team",
          L"https://mvl.example/"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(Texts(Page(c.page)), c.texts);
    }
}

TEST_F(DialogLookTest, ThePagesAreDrawnInNinePointMsPGothic) {
    for (int page : {kDisplay, kOptions, kAbout}) {
        SCOPED_TRACE(page);
        HFONT font = reinterpret_cast<HFONT>(SendMessageA(Page(page), WM_GETFONT, 0, 0));
        // WM_GETFONT returns null when a window uses the system font, so this also fails if the
        // template's font was not applied.
        ASSERT_NE(font, nullptr);
        LOGFONTW lf = {};
        ASSERT_NE(GetObjectW(font, sizeof lf, &lf), 0);
        EXPECT_STREQ(lf.lfFaceName, L"ＭＳ Ｐゴシック");
        // 9 points in dialog units: the height the template's size gives.
        HDC dc = GetDC(nullptr);
        // A negative lfHeight means character height without internal leading. At 96 DPI this is
        // -MulDiv(9, 96, 72) = -12.
        const int height = -MulDiv(9, GetDeviceCaps(dc, LOGPIXELSY), 72);
        ReleaseDC(nullptr, dc);
        EXPECT_EQ(lf.lfHeight, height);
    }
}

TEST_F(DialogLookTest, TheListsCannotBeTypedIntoAndTheBoxesTickThemselves) {
    HWND display = Page(kDisplay);
    for (int id : {IDC_PRINTFORM, IDC_PRINTFORM2, IDC_FONTSIZE}) {
        HWND combo = GetDlgItem(display, id);
        // A combo box that accepts typing has a child of class Edit; a drop-down list has none.
        // The assertion comes first because a null parent would make FindWindowExA search the
        // desktop's children.
        ASSERT_NE(combo, nullptr) << id;
        EXPECT_EQ(FindWindowExA(combo, nullptr, "Edit", nullptr), nullptr) << id;
    }
    HWND options = Page(kOptions);
    for (int id :
         {IDC_BUTTONHOOK, IDC_AUTOSHOW, IDC_SHOWPICTURE, IDC_WINAMPTIME, IDC_WINAMPCURSOR}) {
        // The state is compared with the one before the click, so the test holds whether a setting
        // starts on or off. A check box that left ticking to its parent would stay unchanged
        // unless the parent did it.
        const UINT before = IsDlgButtonChecked(options, id);
        SendMessageA(GetDlgItem(options, id), BM_CLICK, 0, 0);
        EXPECT_NE(IsDlgButtonChecked(options, id), before) << id;
    }
}

} // namespace
