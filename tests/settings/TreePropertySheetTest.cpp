// The sheet and its page base: the tree, the first page shown at once, page
// placement, OK and CANCEL reaching only pages that have a window, and the
// limits on registration.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "SettingsTestSupport.h"
#include "mainwnd/MainWnd.h"
#include "resource.h"

using namespace settings_test;

namespace {

// A template number that dialog creation is expected to fail on, for sheets and pages alike.
constexpr WORD kMissingTemplate = 9999;

class TreePropertySheetTest : public ::testing::Test {
protected:
    void SetUp() override { InitTreeControls(); }
    void TearDown() override {
        // Tests that end with OK or CANCEL have already closed the sheet and left its handle null.
        if (sheet.hwnd)
            DestroyWindow(sheet.hwnd);
        PumpMessages();
    }

    // Three recording pages "A", "B", "C" on the sheet, then the sheet opened.
    void OpenRecordingSheet() {
        for (const char* tag : {"A", "B", "C"}) {
            // All recorders use the Options template, so their windows have the same controls and
            // only the tag in the log tells them apart.
            recorders.push_back(std::make_unique<RecordingPage>(&log, tag, IDD_OPTIONS));
            sheet.AddPage(recorders.back().get(), tag, 0);
        }
        ASSERT_EQ(sheet.Create(IDD_SHEET, owner.hwnd()), 1);
    }

    HWND Tree() const { return GetDlgItem(sheet.hwnd, IDC_PAGETREE); }
    // The item the tree itself holds as selected, which can be compared with a page's treeItem.
    HTREEITEM Caret() const {
        return reinterpret_cast<HTREEITEM>(SendMessageA(Tree(), TVM_GETNEXTITEM, TVGN_CARET, 0));
    }

    std::unique_ptr<CMainWnd> plugin = std::make_unique<CMainWnd>();
    OwnerWindow owner;
    CTreePropertySheet sheet;
    std::vector<std::string> log;
    // Destroyed before the log the pages write to. TearDown has closed the fixture's sheet by
    // then, so no button can reach them any more.
    std::vector<std::unique_ptr<RecordingPage>> recorders;
};

TEST_F(TreePropertySheetTest, TreeListsThePagesInOrderAndShowsTheDisplayPageAtOnce) {
    // AddPage takes narrow text, so the Japanese names are passed as code page 932 bytes and read
    // back below as UTF-16.
    sheet.AddPage(&plugin->m_DisplayPage, Cp932(L"表示設定").c_str(), 0);
    sheet.AddPage(&plugin->m_OptionsPage, Cp932(L"オプション").c_str(), 0);
    sheet.AddPage(&plugin->m_AboutPage, "About", 0);
    ASSERT_EQ(sheet.Create(IDD_SHEET, owner.hwnd()), 1);

    EXPECT_TRUE(IsWindowVisible(sheet.hwnd));
    EXPECT_EQ(GetWindow(sheet.hwnd, GW_OWNER), owner.hwnd());
    EXPECT_EQ(WindowText(sheet.hwnd), L"MORVEL LIST 設定");

    std::vector<std::wstring> names;
    for (HTREEITEM item : TreeChildren(Tree()))
        names.push_back(TreeItemText(Tree(), item));
    EXPECT_EQ(names, (std::vector<std::wstring>{L"表示設定", L"オプション", L"About"}));

    // Opening selects the first page in the tree as well as showing it, so caret and visible page
    // agree from the start.
    EXPECT_EQ(Caret(), plugin->m_DisplayPage.treeItem);
    ASSERT_NE(plugin->m_DisplayPage.hwnd, nullptr);
    EXPECT_TRUE(IsWindowVisible(plugin->m_DisplayPage.hwnd));
    EXPECT_EQ(GetParent(plugin->m_DisplayPage.hwnd), sheet.hwnd);
    // Pages that were never selected have no window yet.
    EXPECT_EQ(plugin->m_OptionsPage.hwnd, nullptr);
    EXPECT_EQ(plugin->m_AboutPage.hwnd, nullptr);
}

TEST_F(TreePropertySheetTest, EachPageTakesThePlaceOfTheFrameControl) {
    OpenRecordingSheet();
    // Pages 0 and 2 now both have a window, one hidden and one shown. All rectangles are in screen
    // coordinates and can be compared directly.
    sheet.SelectPage(2);
    RECT frame, first, third;
    GetWindowRect(GetDlgItem(sheet.hwnd, IDC_PAGEFRAME), &frame);
    GetWindowRect(recorders[0]->hwnd, &first);
    GetWindowRect(recorders[2]->hwnd, &third);
    EXPECT_TRUE(EqualRect(&frame, &first));
    EXPECT_TRUE(EqualRect(&frame, &third));
    EXPECT_FALSE(IsWindowVisible(recorders[0]->hwnd));
    EXPECT_TRUE(IsWindowVisible(recorders[2]->hwnd));
}

// Only A was shown, so only A has a window. B and C are registered but hear nothing of the CANCEL.
TEST_F(TreePropertySheetTest, CancelAtOnceAsksOnlyTheFirstPage) {
    OpenRecordingSheet();
    PressButton(sheet.hwnd, IDCANCEL);
    EXPECT_EQ(log, (std::vector<std::string>{"cancel:A"}));
    EXPECT_EQ(sheet.hwnd, nullptr);
    for (auto& page : recorders)
        EXPECT_EQ(page->hwnd, nullptr);
}

TEST_F(TreePropertySheetTest, TheCloseButtonActsAsCancel) {
    OpenRecordingSheet();
    sheet.SelectPage(1);
    // This is what the system sends for the title bar's close button. Pumping afterwards also
    // covers a cancel that arrives as a posted message.
    SendMessageA(sheet.hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    PumpMessages();
    EXPECT_EQ(log, (std::vector<std::string>{"cancel:A", "cancel:B"}));
    EXPECT_EQ(sheet.hwnd, nullptr);
}

// The pages are visited in the order A, C, B but answer as A, B, C: OK walks the registered pages
// and not the history of visits.
TEST_F(TreePropertySheetTest, OkAfterVisitingAppliesThePagesInRegistrationOrder) {
    OpenRecordingSheet();
    sheet.SelectPage(2);
    sheet.SelectPage(1);
    PressButton(sheet.hwnd, IDOK);
    EXPECT_EQ(log, (std::vector<std::string>{"ok:A", "ok:B", "ok:C"}));
    EXPECT_EQ(sheet.hwnd, nullptr);
    for (auto& page : recorders)
        EXPECT_EQ(page->hwnd, nullptr);
}

// Takes the way through the tree's own selection change rather than through SelectPage, so the
// sheet has to react to the tree's notification.
TEST_F(TreePropertySheetTest, ChoosingAnItemInTheTreeShowsItsPage) {
    OpenRecordingSheet();
    // As a click on the item does: the tree changes its selection itself.
    SendMessageA(Tree(), TVM_SELECTITEM, TVGN_CARET,
                 reinterpret_cast<LPARAM>(recorders[1]->treeItem));
    ASSERT_NE(recorders[1]->hwnd, nullptr);
    EXPECT_TRUE(IsWindowVisible(recorders[1]->hwnd));
    EXPECT_FALSE(IsWindowVisible(recorders[0]->hwnd));
}

TEST_F(TreePropertySheetTest, AChildPageGoesUnderTheTopLevelPageBeforeIt) {
    std::unique_ptr<RecordingPage> pages[4];
    const char* tags[] = {"top1", "child1", "top2", "child2"};
    for (int i = 0; i < 4; ++i) {
        pages[i] = std::make_unique<RecordingPage>(&log, tags[i], IDD_OPTIONS);
        // The last argument is 0 for a top-level page and 1 for a child. Each child belongs to the
        // nearest top-level page registered before it: child1 to top1, child2 to top2.
        sheet.AddPage(pages[i].get(), tags[i], i % 2);
    }
    ASSERT_EQ(sheet.Create(IDD_SHEET, owner.hwnd()), 1);

    EXPECT_EQ(TreeChildren(Tree()),
              (std::vector<HTREEITEM>{pages[0]->treeItem, pages[2]->treeItem}));
    EXPECT_EQ(TreeChildren(Tree(), pages[0]->treeItem),
              (std::vector<HTREEITEM>{pages[1]->treeItem}));
    EXPECT_EQ(TreeChildren(Tree(), pages[2]->treeItem),
              (std::vector<HTREEITEM>{pages[3]->treeItem}));
    // Parents must start expanded, so that child pages can be seen without opening a branch first.
    for (int top : {0, 2}) {
        auto state = SendMessageA(Tree(), TVM_GETITEMSTATE,
                                  reinterpret_cast<WPARAM>(pages[top]->treeItem), TVIS_EXPANDED);
        EXPECT_TRUE(state & TVIS_EXPANDED) << tags[top];
    }
    EXPECT_EQ(TreeItemText(Tree(), pages[3]->treeItem), L"child2");
}

TEST_F(TreePropertySheetTest, ASeventeenthPageIsIgnored) {
    std::vector<std::unique_ptr<RecordingPage>> pages;
    // Indexes 0 to 15 are accepted and the one at index 16 is turned away. Accepted pages take the
    // name given to AddPage, so the last one still has the "p" from its constructor.
    for (int i = 0; i < 17; ++i) {
        pages.push_back(std::make_unique<RecordingPage>(&log, "p", IDD_OPTIONS));
        sheet.AddPage(pages.back().get(), ("page" + std::to_string(i)).c_str(), 0);
    }
    EXPECT_EQ(sheet.pageCount, 16);
    EXPECT_EQ(sheet.pages[15], pages[15].get());
    EXPECT_STREQ(pages[16]->pageName, "p"); // never renamed
    ASSERT_EQ(sheet.Create(IDD_SHEET, owner.hwnd()), 1);
    EXPECT_EQ(SendMessageA(Tree(), TVM_GETCOUNT, 0, 0), 16);
    EXPECT_EQ(pages[16]->treeItem, nullptr);
}

TEST_F(TreePropertySheetTest, PageNamesDefaultAndAreCutAt259Characters) {
    CTreePropertyPage plain(IDD_OPTIONS, nullptr, 0);
    EXPECT_STREQ(plain.pageName, "UnknowPagename");

    std::string longName(400, 'n');
    // Of the 400 characters 259 are kept, and the text still ends with a terminator, which strlen
    // relies on.
    plain.SetName(longName.c_str(), 1);
    EXPECT_EQ(std::strlen(plain.pageName), 259u);
    EXPECT_EQ(plain.isChild, 1);

    // Only the name is left alone. The child flag is still taken over and goes from 1 back to 0.
    plain.SetName(nullptr, 0); // no name: the page keeps the one it has
    EXPECT_EQ(std::strlen(plain.pageName), 259u);
    EXPECT_EQ(plain.isChild, 0);
}

// The broken page comes first, so Create already tries to show it. The sheet must open all the
// same, and as this page never gets a window, OK does not call it.
TEST_F(TreePropertySheetTest, APageWhoseDialogCannotBeCreatedShowsNothingAndTheRestWorks) {
    RecordingPage broken(&log, "broken", kMissingTemplate);
    RecordingPage good(&log, "good", IDD_OPTIONS);
    sheet.AddPage(&broken, "broken", 0);
    sheet.AddPage(&good, "good", 0);
    ASSERT_EQ(sheet.Create(IDD_SHEET, owner.hwnd()), 1);
    EXPECT_EQ(broken.hwnd, nullptr);

    sheet.SelectPage(1);
    EXPECT_TRUE(IsWindowVisible(good.hwnd));
    PressButton(sheet.hwnd, IDOK);
    EXPECT_EQ(log, (std::vector<std::string>{"ok:good"}));
}

// The handle has to stay null after the failure, because TearDown uses it to decide whether there
// is a window to destroy.
TEST_F(TreePropertySheetTest, ASheetWhoseDialogCannotBeCreatedReturnsZero) {
    OwnerWindow other;
    EXPECT_EQ(sheet.Create(kMissingTemplate, other.hwnd()), 0);
    EXPECT_EQ(sheet.hwnd, nullptr);
}

TEST_F(TreePropertySheetTest, ASheetWithoutPagesOpensEmpty) {
    ASSERT_EQ(sheet.Create(IDD_SHEET, owner.hwnd()), 1);
    EXPECT_EQ(SendMessageA(Tree(), TVM_GETCOUNT, 0, 0), 0);
    // With no pages registered both 0 and -1 are out of range. The calls must do nothing and leave
    // the sheet able to close.
    sheet.SelectPage(0);
    sheet.SelectPage(-1);
    PressButton(sheet.hwnd, IDOK);
    EXPECT_EQ(sheet.hwnd, nullptr);
}

TEST_F(TreePropertySheetTest, SubclassItemReportsAMissingControl) {
    OpenRecordingSheet();
    EXPECT_EQ(recorders[0]->SubclassItem(4711, DefWindowProcA, nullptr, nullptr), 0);
    HWND box = GetDlgItem(recorders[0]->hwnd, IDC_BUTTONHOOK);
    // Read before subclassing, since afterwards the control only reports the new procedure.
    auto original = GetWindowLongPtrA(box, GWLP_WNDPROC);
    int marker = 0;
    // Success leaves two properties on the control: the former procedure as OldWndProc, and the
    // caller's pointer under the name passed in.
    ASSERT_EQ(recorders[0]->SubclassItem(IDC_BUTTONHOOK, DefWindowProcA, "Marker", &marker), 1);
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(GetPropA(box, "OldWndProc")), original);
    EXPECT_EQ(GetPropA(box, "Marker"), &marker);
    EXPECT_EQ(GetWindowLongPtrA(box, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(DefWindowProcA));
}

TEST_F(TreePropertySheetTest, AWindowThatOutlivesItsObjectsNoLongerReachesThem) {
    auto early = std::make_unique<CTreePropertySheet>();
    auto page = std::make_unique<RecordingPage>(&log, "A", IDD_OPTIONS);
    early->AddPage(page.get(), "A", 0);
    ASSERT_EQ(early->Create(IDD_SHEET, owner.hwnd()), 1);
    // The handles are copied because the objects that hold them are destroyed before the windows
    // are.
    HWND window = early->hwnd;
    HWND pageWindow = page->hwnd;
    // Destroying the sheet object leaves its window open. The object has to take its pointer off
    // the window, or the window procedure would go on using freed memory.
    early.reset();
    EXPECT_EQ(GetPropA(window, "CTreePropertySheet"), nullptr);

    PressButton(window, IDOK); // the sheet object is gone: nothing may run
    EXPECT_TRUE(log.empty());
    page.reset();
    EXPECT_EQ(GetPropA(pageWindow, "CTreePropertyPage"), nullptr);
    // Both objects are gone by now, so the messages sent during destruction must get by without
    // them.
    DestroyWindow(window);
    EXPECT_FALSE(IsWindow(window));
}

} // namespace
