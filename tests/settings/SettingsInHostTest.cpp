// The settings dialog of the real gen_MvlList.dll in the stand-in host,
// opened the way users open it: the host menu entry 25725 (WM_COMMAND to the
// host main window, which the plug-in's hook turns into its configuration
// routine). Serial: it brings the dialog to the foreground.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ControlText.h"
#include "StandinHost.h"
#include "resource.h"

using settings_test::ComboSelection;
using settings_test::TreeItemText;

namespace {

constexpr UINT kHostMenuConfig = 25725;

// Keeps the trailing backslash so that a file name can be appended: "C:\t\a.exe" gives "C:\t\".
// Without a backslash, npos + 1 wraps to 0 and the result is empty.
std::string ExeFolder() {
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, n);
    return folder.substr(0, folder.find_last_of('\\') + 1);
}

// Carries the wanted owner into the enumeration callback and the matches out of it.
struct DialogSearch {
    HWND owner;
    std::vector<HWND> found;
};

// Checking the owner keeps out dialogs that belong to other windows of the same thread. Returning
// TRUE continues the search, so a duplicate dialog would show up in the count.
BOOL CALLBACK CollectOwnedDialog(HWND window, LPARAM search) {
    auto* s = reinterpret_cast<DialogSearch*>(search);
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    if (std::string(name) == "#32770" && GetWindow(window, GW_OWNER) == s->owner &&
        IsWindowVisible(window))
        s->found.push_back(window);
    return TRUE;
}

class SettingsInHostTest : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes running at the same time apart; id
    // 0x1a2c gives C:\ms1a2c\. An ini file left by an earlier run is deleted so that each test
    // starts from the default settings, and FALSE lets the copy replace an old DLL.
    void SetUp() override {
        char folder[32];
        std::snprintf(folder, sizeof folder, "C:\\ms%lx\\", GetCurrentProcessId());
        dir_ = folder;
        CreateDirectoryA(dir_.c_str(), nullptr);
        DeleteFileA((dir_ + "gen_MvlList.ini").c_str());
        ASSERT_TRUE(CopyFileA((ExeFolder() + "gen_MvlList.dll").c_str(),
                              (dir_ + "gen_MvlList.dll").c_str(), FALSE));
    }
    // The host is shut down first: a loaded DLL cannot be deleted, and the shutdown may write the
    // ini file. The folder goes last because RemoveDirectoryA needs it empty.
    void TearDown() override {
        host_.Shutdown(standin::ShutdownOrder::QuitThenDestroy);
        DeleteFileA((dir_ + "gen_MvlList.ini").c_str());
        DeleteFileA((dir_ + "gen_MvlList.dll").c_str());
        RemoveDirectoryA(dir_.c_str());
    }
    // Separate from SetUp so that a test can write the ini file before the plug-in is loaded.
    void Start() {
        ASSERT_TRUE(host_.Create());
        ASSERT_TRUE(host_.LoadPlugin(dir_ + "gen_MvlList.dll"));
    }
    void WriteIni(const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before the caller goes on.
        std::ofstream((dir_ + "gen_MvlList.ini").c_str()) << text;
    }
    // Builds a new list on each call, so tests can ask again after closing or reopening the
    // dialog.
    std::vector<HWND> OpenDialogs() {
        DialogSearch search{host_.MainWindow(), {}};
        EnumThreadWindows(GetCurrentThreadId(), CollectOwnedDialog,
                          reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    // The visible page (a child dialog of the sheet).
    HWND VisiblePage(HWND sheet) {
        // Looks at direct children only. A page is told from the sheet's other controls by the
        // dialog class, and from the unselected pages by being visible.
        for (HWND child = GetWindow(sheet, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            char name[16] = "";
            GetClassNameA(child, name, sizeof name);
            if (std::string(name) == "#32770" && IsWindowVisible(child))
                return child;
        }
        return nullptr;
    }

    std::string dir_;
    standin::StandinHost host_;
};

TEST_F(SettingsInHostTest, TheHostMenuEntryOpensTheDialogWithItsPagesInOrder) {
    Start();
    host_.SendCommand(kHostMenuConfig);
    host_.PumpMessages();
    std::vector<HWND> dialogs = OpenDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    HWND sheet = dialogs[0];

    wchar_t caption[64] = L"";
    GetWindowTextW(sheet, caption, 64);
    EXPECT_STREQ(caption, L"MORVEL LIST 設定");

    HWND tree = GetDlgItem(sheet, IDC_PAGETREE);
    std::vector<std::wstring> names;
    for (auto item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
         item; item = reinterpret_cast<HTREEITEM>(
                   SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item))))
        names.push_back(TreeItemText(tree, item));
    // This order is the one the tree shows from its first root item onwards, so it also fails if a
    // page is nested under another.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"表示設定", L"オプション", L"About"}));

    HWND page = VisiblePage(sheet);
    ASSERT_NE(page, nullptr);
    // Of the page templates only the Display one has this list, so finding it identifies the page.
    EXPECT_NE(GetDlgItem(page, IDC_FONTSIZE), nullptr) << "the Display page comes first";
}

TEST_F(SettingsInHostTest, ASecondRequestBringsTheSameDialogToTheFront) {
    Start();
    host_.SendCommand(kHostMenuConfig);
    host_.PumpMessages();
    ASSERT_EQ(OpenDialogs().size(), 1u);
    HWND sheet = OpenDialogs()[0];
    // Moves the foreground away from the dialog, so that the last check depends on the second
    // command.
    SetForegroundWindow(host_.MainWindow());
    host_.PumpMessages();

    host_.SendCommand(kHostMenuConfig);
    host_.PumpMessages();
    ASSERT_EQ(OpenDialogs().size(), 1u);
    EXPECT_EQ(OpenDialogs()[0], sheet);
    EXPECT_EQ(GetForegroundWindow(), sheet);
}

// The stored "FontSize", what list 1007 shows, and what OK leaves in the file.
struct StoredFontSize {
    int stored;
    const wchar_t* shown;
    int saved;
};

// Combines the fixture with a parameter, so each case gets its own folder, host and ini file.
class StoredFontSizeTest : public SettingsInHostTest,
                           public ::testing::WithParamInterface<StoredFontSize> {};

TEST_P(StoredFontSizeTest, TheListShowsTheStoredSizeAndOkSavesWhatItShows) {
    // Has to come before Start, so that the size is already in the file when the plug-in is
    // loaded.
    WriteIni("[MorvelList]\r\nFontSize=" + std::to_string(GetParam().stored) + "\r\n");
    Start();
    host_.SendCommand(kHostMenuConfig);
    host_.PumpMessages();
    ASSERT_EQ(OpenDialogs().size(), 1u);
    HWND sheet = OpenDialogs()[0];
    HWND page = VisiblePage(sheet);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ComboSelection(GetDlgItem(page, IDC_FONTSIZE)), GetParam().shown);

    // Sends what a click on OK would send. SendMessageA returns only after the sheet has handled
    // it, so the dialog can be checked at once without pumping.
    SendMessageA(sheet, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(sheet, IDOK)));
    EXPECT_TRUE(OpenDialogs().empty());
    host_.Shutdown(standin::ShutdownOrder::QuitThenDestroy); // saves the settings
    // The default -1 is none of the expected sizes, so a missing key fails the test. The full path
    // is needed because a bare file name would be looked for in the Windows folder.
    EXPECT_EQ(
        GetPrivateProfileIntA("MorvelList", "FontSize", -1, (dir_ + "gen_MvlList.ini").c_str()),
        GetParam().saved);
}

// The first case stores a size that does not survive: 16 is shown as L"小" and saved as 12. The
// other two, 18 and 10, come back unchanged.
INSTANTIATE_TEST_SUITE_P(Sizes, StoredFontSizeTest,
                         ::testing::Values(StoredFontSize{16, L"小", 12},
                                           StoredFontSize{18, L"大", 18},
                                           StoredFontSize{10, L"最小", 10}));

} // namespace
