// The pages against an owner of their own: what reaches the owner at OK and
// at CANCEL, seen call by call rather than through the plug-in's fields.
#include <gtest/gtest.h>

#include <vector>

#include "SettingsTestSupport.h"
#include "resource.h"
#include "settings/DisplayPage.h"
#include "settings/OptionsPage.h"
#include "settings/SettingsOwner.h"

using namespace settings_test;

namespace {

class RecordingOwner : public ISettingsOwner {
public:
    int GetOption(SettingsOption option) const override { return values[static_cast<int>(option)]; }
    void SetOption(SettingsOption option, int value) override {
        values[static_cast<int>(option)] = value;
        stored.push_back(option);
    }
    void ChangeFontSize(int height) override {
        values[static_cast<int>(SettingsOption::FontSize)] = height;
        fontSizes.push_back(height);
    }

    int values[8] = {1, 0, 0, 1, 0, 0, 2, 14};
    std::vector<SettingsOption> stored;
    std::vector<int> fontSizes;
};

class SettingsOwnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitTreeControls();
        sheet.AddPage(&display, "Display", 0);
        sheet.AddPage(&options, "Options", 0);
        ASSERT_EQ(sheet.Create(IDD_SHEET, window.hwnd()), 1);
    }
    void TearDown() override {
        if (sheet.hwnd)
            DestroyWindow(sheet.hwnd);
        PumpMessages();
    }

    RecordingOwner owner;
    CDisplayPage display{owner};
    COptionsPage options{owner};
    OwnerWindow window;
    CTreePropertySheet sheet;
};

// The list panel rebuilds its font from the size it is handed, so the size
// goes to the owner at every OK, also when it did not change.
TEST_F(SettingsOwnerTest, OkHandsTheUnchangedFontSizeOnOnce) {
    PressButton(sheet.hwnd, IDOK);
    EXPECT_EQ(owner.fontSizes, std::vector<int>{14});
    EXPECT_EQ(owner.stored,
              (std::vector<SettingsOption>{SettingsOption::PrintForm, SettingsOption::PrintForm2}));
}

TEST_F(SettingsOwnerTest, OkAfterVisitingTheOptionsPageStoresItsFiveBoxes) {
    sheet.SelectPage(1);
    CheckDlgButton(options.hwnd, IDC_WINAMPCURSOR, BST_CHECKED);
    PressButton(sheet.hwnd, IDOK);
    EXPECT_EQ(owner.stored.size(), 7u);
    EXPECT_EQ(owner.GetOption(SettingsOption::WinampCursor), 1);
    EXPECT_EQ(owner.GetOption(SettingsOption::WinampButtonHook), 1);
    EXPECT_EQ(owner.GetOption(SettingsOption::AutoShowWindow), 0);
}

TEST_F(SettingsOwnerTest, CancelHandsNothingOn) {
    sheet.SelectPage(1);
    CheckDlgButton(options.hwnd, IDC_BUTTONHOOK, BST_UNCHECKED);
    PressButton(sheet.hwnd, IDCANCEL);
    EXPECT_TRUE(owner.fontSizes.empty());
    EXPECT_TRUE(owner.stored.empty());
    EXPECT_EQ(owner.GetOption(SettingsOption::WinampButtonHook), 1);
}

} // namespace
