// Windows file access: the archive is opened while the host has it open for
// playing, so others keep read and write access.
#include "../ByteSource.h"

#include <windows.h>

#include <utility>

#include "common/OwnedHandle.h"

namespace {

class Win32FileByteSource : public IByteSource {
public:
    Win32FileByteSource(OwnedHandle file, uint32_t size) : file_(std::move(file)), size_(size) {}

    uint32_t ReadAt(uint32_t pos, void* buf, uint32_t len) override {
        uint32_t done = 0;
        while (done < len) {
            OVERLAPPED at = {};
            // Added in 64 bits so the position cannot wrap: pos 0xFFFFFFFF with done 1 gives
            // Offset 0 and OffsetHigh 1.
            uint64_t where = static_cast<uint64_t>(pos) + done;
            at.Offset = static_cast<DWORD>(where);
            at.OffsetHigh = static_cast<DWORD>(where >> 32);
            DWORD got = 0;
            // The offset in at sets where each read starts, whatever the handle's file position
            // is. A failed read and one of 0 bytes both end the loop, so the end of the file and
            // an error look alike to the caller: a count below len.
            if (!ReadFile(file_.Get(), static_cast<char*>(buf) + done, len - done, &got, &at) ||
                got == 0) {
                break;
            }
            done += got;
        }
        return done;
    }
    uint32_t Size() const override { return size_; }

private:
    OwnedHandle file_;
    uint32_t size_;
};

// Takes over an opened file (or INVALID_HANDLE_VALUE, giving null).
std::unique_ptr<IByteSource> FromHandle(HANDLE handle) {
    OwnedHandle file(handle);
    if (!file) {
        return nullptr;
    }
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.Get(), &size)) {
        return nullptr;
    }
    // Release gives the handle up because AdoptFileForReading wraps it in an OwnedHandle of its
    // own; it must not have two owners.
    return AdoptFileForReading(file.Release(), static_cast<uint64_t>(size.QuadPart));
}

} // namespace

std::unique_ptr<IByteSource> AdoptFileForReading(void* handle, uint64_t size) {
    // Sizes from 4 GiB up are reported as 0xFFFFFFFF, the largest value Size can return.
    return std::make_unique<Win32FileByteSource>(
        OwnedHandle(handle), size > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(size));
}

std::unique_ptr<IByteSource> OpenFileForReading(const char* path) {
    if (!path) {
        return nullptr;
    }
    // Without FILE_SHARE_WRITE the open would fail while another handle has write access.
    return FromHandle(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Takes the path in UTF-16, so it also reaches names that the ANSI code page cannot express.
std::unique_ptr<IByteSource> OpenFileForReading(const wchar_t* path) {
    if (!path) {
        return nullptr;
    }
    return FromHandle(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}
