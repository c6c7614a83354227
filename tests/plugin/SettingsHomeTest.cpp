// Where the settings live: beside the library when its folder can take the
// INI file, else in the host's settings folder (message 335), else in the
// user's application data folder; an old INI beside the library that can no
// longer be written gives the defaults. Each case runs the host twice, so
// that the settings of the first run are seen to come back in the second.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "PluginInHost.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Value(const IniKeys& keys, const std::string& key) {
    for (const auto& kv : keys) {
        if (kv.first == key) {
            return kv.second;
        }
    }
    return "(absent)";
}

std::string AppDataHome() {
    char appData[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData);
    return std::string(appData) + "\\Morvel List\\";
}

} // namespace

class SettingsHomeTest : public PluginInHost {
protected:
    // No process can open a folder as a file: the INI beside the library
    // cannot be created, as under Program Files without elevation.
    void BlockIniBesideLibrary(const std::string& dllName = "gen_MvlList.dll") {
        ASSERT_TRUE(CreateDirectoryA(IniPath(dllName).c_str(), nullptr));
    }

    // One run of the host: starts it, notes where the plug-in window opened,
    // moves the window to (x, y) and shuts the host down, which saves.
    POINT Run(const standin::HostOptions& options, int x, int y,
              const std::string& dllName = "gen_MvlList.dll") {
        NewHost();
        Start(options, "", dllName);
        RECT rc{};
        GetWindowRect(PluginWindow(), &rc);
        asked335_ = host().CountMessages(335);
        SetWindowPos(PluginWindow(), nullptr, x, y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        NewHost();
        return POINT{rc.left, rc.top};
    }

    int asked335_ = 0;
};

TEST_F(SettingsHomeTest, AWritableLibraryFolderKeepsTheIniBesideTheLibrary) {
    standin::HostOptions options;
    options.settingsFolder = dir_ + "host settings";
    Start(options);
    // The check whether the INI can be written leaves no file behind.
    EXPECT_EQ(GetFileAttributesA(IniPath().c_str()), INVALID_FILE_ATTRIBUTES);
    Run(options, 40, 30);
    EXPECT_EQ(asked335_, 0);
    EXPECT_EQ(IniValue("WX"), "40");
    EXPECT_EQ(ReadIni().size(), kIniKeyOrder.size());
    EXPECT_EQ(GetFileAttributesA((options.settingsFolder + "\\gen_MvlList.ini").c_str()),
              INVALID_FILE_ATTRIBUTES);
    POINT second = Run(options, 0, 0);
    EXPECT_EQ(second.x, 40);
    EXPECT_EQ(second.y, 30);
}

TEST_F(SettingsHomeTest, AnUnwritableLibraryFolderMovesTheSettingsToTheHostsFolder) {
    BlockIniBesideLibrary();
    standin::HostOptions options;
    options.settingsFolder = dir_ + "host settings";
    const std::string ini = options.settingsFolder + "\\gen_MvlList.ini";
    Run(options, 50, 20);
    EXPECT_GE(asked335_, 1);
    IniKeys keys = ReadIniFile(ini);
    EXPECT_EQ(keys.size(), kIniKeyOrder.size());
    EXPECT_EQ(Value(keys, "WX"), "50");
    EXPECT_EQ(Value(keys, "WY"), "20");
    POINT second = Run(options, 0, 0);
    EXPECT_EQ(second.x, 50);
    EXPECT_EQ(second.y, 20);
}

TEST_F(SettingsHomeTest, WithoutAHostFolderTheSettingsGoToTheApplicationDataFolder) {
    // A library name of this test's own, so that parallel runs never share
    // the file in the user's folder.
    char name[64];
    std::snprintf(name, sizeof name, "gen_MvlHome%lx.dll", GetCurrentProcessId());
    const std::string dll = name;
    const std::string ini = AppDataHome() + dll.substr(0, dll.size() - 4) + ".ini";
    DeleteFileA(ini.c_str());
    BlockIniBesideLibrary(dll);
    standin::HostOptions options; // answers 335 with 0
    Run(options, 60, 10, dll);
    EXPECT_GE(asked335_, 1);
    IniKeys keys = ReadIniFile(ini);
    EXPECT_EQ(keys.size(), kIniKeyOrder.size());
    EXPECT_EQ(Value(keys, "WX"), "60");
    POINT second = Run(options, 0, 0, dll);
    EXPECT_EQ(second.x, 60);
    EXPECT_EQ(second.y, 10);
    DeleteFileA(ini.c_str());
}

TEST_F(SettingsHomeTest, AHostFolderThatCannotTakeTheIniIsPassedOver) {
    char name[64];
    std::snprintf(name, sizeof name, "gen_MvlPass%lx.dll", GetCurrentProcessId());
    const std::string dll = name;
    const std::string ini = AppDataHome() + dll.substr(0, dll.size() - 4) + ".ini";
    DeleteFileA(ini.c_str());
    BlockIniBesideLibrary(dll);
    standin::HostOptions options;
    options.settingsFolder = dir_ + "host settings";
    CreateDirectoryA(options.settingsFolder.c_str(), nullptr);
    const std::string hostIni =
        options.settingsFolder + "\\" + dll.substr(0, dll.size() - 4) + ".ini";
    ASSERT_TRUE(CreateDirectoryA(hostIni.c_str(), nullptr));
    Run(options, 30, 40, dll);
    EXPECT_EQ(Value(ReadIniFile(ini), "WX"), "30");
    POINT second = Run(options, 0, 0, dll);
    EXPECT_EQ(second.x, 30);
    DeleteFileA(ini.c_str());
}

TEST_F(SettingsHomeTest, AnOldIniThatCanNoLongerBeWrittenGivesTheDefaults) {
    const std::string old = "WX=70\r\nWY=60\r\nFontSize=18\r\nPrintForm2=1\r\n";
    WriteIni(old);
    // Held open for reading by another handle that shares only reading: the
    // file can be read but not opened for writing.
    HANDLE held = CreateFileA(IniPath().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    standin::HostOptions options;
    options.settingsFolder = dir_ + "home";
    const std::string ini = options.settingsFolder + "\\gen_MvlList.ini";

    POINT first = Run(options, 70, 60);
    EXPECT_EQ(first.x, 70);
    EXPECT_EQ(first.y, 60);
    IniKeys keys = ReadIniFile(ini);
    EXPECT_EQ(keys.size(), kIniKeyOrder.size());
    EXPECT_EQ(Value(keys, "FontSize"), "18");
    EXPECT_EQ(Value(keys, "PrintForm2"), "1");

    // From then on the new home's values count.
    POINT second = Run(options, 90, 80);
    EXPECT_EQ(second.x, 70);
    POINT third = Run(options, 0, 0);
    EXPECT_EQ(third.x, 90);
    EXPECT_EQ(third.y, 80);
    EXPECT_EQ(Value(ReadIniFile(ini), "FontSize"), "18");
    CloseHandle(held);
    EXPECT_EQ(ReadAll(IniPath()), "[MorvelList]\r\n" + old);
}

TEST_F(SettingsHomeTest, ThePictureIsExportedIntoTheHome) {
    BlockIniBesideLibrary();
    standin::HostOptions options;
    options.settingsFolder = dir_ + "host settings";
    CreateDirectoryA(options.settingsFolder.c_str(), nullptr);
    {
        std::ofstream out(options.settingsFolder + "\\gen_MvlList.ini", std::ios::binary);
        out << "[MorvelList]\r\nShowPicture=1\r\n";
    }
    ZipWriter zip;
    zip.Add("01.mp3", MpegAudio({}, 16000)).Add("cover.jpg", ToBytes("picture bytes"));
    options.playlist = {WriteFile("album.zip", zip.Build())};
    Start(options);
    Tick();
    const std::string picture = options.settingsFolder + "\\gen_MvlList.jpg";
    EXPECT_EQ(host().BrowserFile(), picture);
    EXPECT_EQ(ReadAll(picture), "picture bytes");
    EXPECT_EQ(GetFileAttributesA((dir_ + "gen_MvlList.jpg").c_str()), INVALID_FILE_ATTRIBUTES);
}
