// The check whether a settings file can be written: it must say yes or no
// without changing anything on disk.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "mainwnd/SettingsHome.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Exists(const std::string& path) {
    // A folder counts as existing too, because only the attributes are asked for.
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

TEST(SettingsHomeUnitTest, CanWriteFileChangesNothing) {
    char folder[64];
    std::snprintf(folder, sizeof folder, "C:\\mvlhome%lx\\", GetCurrentProcessId());
    const std::string dir = folder;
    CreateDirectoryA(dir.c_str(), nullptr);

    const std::string existing = dir + "existing.ini";
    // The temporary stream closes at the end of this statement, so no handle of the test is open
    // when the check runs.
    std::ofstream(existing, std::ios::binary) << "[MorvelList]\r\nWX=5\r\n";
    EXPECT_TRUE(CanWriteFile(existing));
    // An open that truncated the file would still answer yes, so the contents are compared as
    // well.
    EXPECT_EQ(ReadAll(existing), "[MorvelList]\r\nWX=5\r\n");

    const std::string missing = dir + "missing.ini";
    EXPECT_TRUE(CanWriteFile(missing));
    EXPECT_FALSE(Exists(missing)); // created and removed again

    const std::string folderInTheWay = dir + "folder.ini";
    CreateDirectoryA(folderInTheWay.c_str(), nullptr);
    // A folder with the file's name cannot be opened for writing as a file.
    EXPECT_FALSE(CanWriteFile(folderInTheWay));

    EXPECT_FALSE(CanWriteFile(dir + "no such folder\\x.ini"));
    // The answer must be no without creating the missing parent folder on the way.
    EXPECT_FALSE(Exists(dir + "no such folder"));

    HANDLE held = CreateFileA(existing.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(CanWriteFile(existing)); // readable, but nobody may write it now
    CloseHandle(held);

    // The handle is closed and the contents are deleted first, since RemoveDirectoryA takes only
    // an empty folder.
    DeleteFileA(existing.c_str());
    RemoveDirectoryA(folderInTheWay.c_str());
    RemoveDirectoryA(dir.c_str());
}
