// The kernel handle guard, and the file access built on it: a file is let go
// when its owner goes, and exactly once.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>

#include "album/ByteSource.h"
#include "common/OwnedHandle.h"

namespace {

std::string TempFile(const char* name) {
    // GetTempPathA returns the length without the terminator, and its path ends in a backslash, so
    // the name can follow directly.
    char folder[MAX_PATH + 1];
    DWORD length = GetTempPathA(sizeof folder, folder);
    return std::string(folder, length) + name;
}

// Opens path so that nobody else may open it while the handle stays open.
HANDLE OpenExclusive(const std::string& path) {
    // Share mode 0 makes a second open fail while this handle lives. OPEN_ALWAYS takes a file left
    // by an earlier run as well as a missing one.
    return CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool IsFree(const std::string& path) {
    HANDLE probe = OpenExclusive(path);
    if (probe == INVALID_HANDLE_VALUE) {
        return false;
    }
    // The probe is itself exclusive, so leaving it open would make the next check report the file
    // as held.
    CloseHandle(probe);
    return true;
}

} // namespace

TEST(OwnedHandleTest, ClosesTheFileWhenItGoesAndNotBefore) {
    const std::string path = TempFile("mvl_owned_handle.tmp");
    {
        OwnedHandle file(OpenExclusive(path));
        ASSERT_TRUE(file);
        EXPECT_FALSE(IsFree(path));
    }
    EXPECT_TRUE(IsFree(path));
    DeleteFileA(path.c_str());
}

TEST(OwnedHandleTest, MoveAndReleaseHandOverWithoutClosing) {
    const std::string path = TempFile("mvl_owned_handle_move.tmp");
    HANDLE released = nullptr;
    {
        OwnedHandle first(OpenExclusive(path));
        OwnedHandle second(std::move(first));
        EXPECT_FALSE(first);
        ASSERT_TRUE(second);
        // After Release the caller owns the raw handle, and the end of this scope destroys two
        // empty guards.
        released = second.Release();
        EXPECT_FALSE(second);
    }
    // Still open: neither owner closed it.
    EXPECT_FALSE(IsFree(path));
    // Success here shows that the handle was still valid, so no guard had closed it before.
    EXPECT_TRUE(CloseHandle(released));
    EXPECT_TRUE(IsFree(path));
    DeleteFileA(path.c_str());
}

TEST(OwnedHandleTest, NoHandleIsEmpty) {
    EXPECT_FALSE(OwnedHandle());
    // CreateFileA reports failure with this value rather than null, so the guard has to treat both
    // as empty.
    EXPECT_FALSE(OwnedHandle(INVALID_HANDLE_VALUE));
    EXPECT_FALSE(OwnedHandle(nullptr).IsOpen());
}

TEST(OwnedHandleTest, TheAlbumFileSourceLetsGoOfItsFile) {
    const std::string path = TempFile("mvl_file_source.tmp");
    {
        OwnedHandle file(OpenExclusive(path));
        ASSERT_TRUE(file);
        DWORD written = 0;
        // The exclusive handle ends with this scope, otherwise the source below could not open the
        // file.
        ASSERT_TRUE(WriteFile(file.Get(), "abcd", 4, &written, nullptr));
    }
    {
        std::unique_ptr<IByteSource> source = OpenFileForReading(path.c_str());
        ASSERT_TRUE(source);
        EXPECT_EQ(source->Size(), 4u);
        EXPECT_FALSE(DeleteFileA(path.c_str())) << "the file is held open while read";
    }
    // This is the check and the clean-up in one: the deletion that failed above succeeds once the
    // source is gone.
    EXPECT_TRUE(DeleteFileA(path.c_str()));
}
