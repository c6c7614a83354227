// The export and the header record as the host sees them, the description,
// and a plug-in loaded where there is no host main window.
#include <gtest/gtest.h>

#include <windows.h>

#include "PluginInHost.h"

class EntryTest : public PluginInHost {};

TEST_F(EntryTest, TheHeaderRecordCarriesVersionRoutinesAndDescription) {
    Start();
    standin::GeneralPurposePlugin* record = host().PluginRecord(0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->version, 0x10);
    EXPECT_NE(record->config, nullptr);
    EXPECT_NE(record->quit, nullptr);
    EXPECT_EQ(record->hwndParent, host().MainWindow());
    EXPECT_EQ(host().PluginDescription(0), "MORVEL LIST [gen_MvlList.dll]");
    // The same record at every call.
    auto get = reinterpret_cast<standin::GetGeneralPurposePluginFn>(reinterpret_cast<void*>(
        GetProcAddress(host().PluginModule(0), "winampGetGeneralPurposePlugin")));
    ASSERT_NE(get, nullptr);
    EXPECT_EQ(get(), record);
}

TEST_F(EntryTest, TheDescriptionNamesTheLibraryWhateverItIsCalled) {
    struct Case {
        std::string dllName;
        std::string described; // between the brackets
    } cases[] = {
        {"gen_表示.dll", "gen_表示.dll"},
        // 241 bytes are left for the name: a double-byte character that would
        // straddle the end is left out whole.
        {"gen_" + std::string(236, 'L') + "表.dll", "gen_" + std::string(236, 'L')},
        {"gen_" + std::string(237, 'L') + ".dll", "gen_" + std::string(237, 'L')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dllName);
        NewHost();
        Start({}, "", c.dllName);
        EXPECT_EQ(host().PluginDescription(0), "MORVEL LIST [" + c.described + "]");
        EXPECT_NE(PluginWindow(), nullptr);
    }
}

TEST_F(EntryTest, WithoutAHostMainWindowThePluginStaysInert) {
    const std::string path = dir_ + "gen_MvlList.dll";
    ASSERT_TRUE(CopyFileA(sourceDll_.c_str(), path.c_str(), FALSE));
    HMODULE module = LoadLibraryA(path.c_str());
    ASSERT_NE(module, nullptr);
    auto get = reinterpret_cast<standin::GetGeneralPurposePluginFn>(
        reinterpret_cast<void*>(GetProcAddress(module, "winampGetGeneralPurposePlugin")));
    standin::GeneralPurposePlugin* record = get();
    EXPECT_STREQ(record->description, "Morvel List-plugin");
    record->hDllInstance = module;
    EXPECT_EQ(record->init(), 0);
    EXPECT_STREQ(record->description, "MORVEL LIST [gen_MvlList.dll]");
    EXPECT_EQ(PluginWindow(), nullptr);
    record->config(); // no window to show
    record->quit();
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_TRUE(ReadIni().empty()); // nothing was saved
}
