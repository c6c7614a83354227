/*
 * Serves byte ranges of a source by position, from memory or from an open file. A file's length is
 * measured once on opening; each later read is checked against that length and does its own seek,
 * so reads may come in any order.
 */
#include "StreamBytes.h"

#include <algorithm>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#endif

namespace standin {
namespace {

// 64-bit positions: an archive may pass 2 GiB.
bool SeekTo(std::FILE* file, int64_t offset, int whence) {
#ifdef _WIN32
    return _fseeki64(file, offset, whence) == 0;
#else
    return fseeko(file, static_cast<off_t>(offset), whence) == 0;
#endif
}

int64_t Tell(std::FILE* file) {
#ifdef _WIN32
    return _ftelli64(file);
#else
    return static_cast<int64_t>(ftello(file));
#endif
}

// Playlist paths are UTF-8; Windows opens them by their UTF-16 form, so that
// names outside the ANSI code page open too.
std::FILE* OpenForReading(const std::string& path) {
#ifdef _WIN32
    // The length -1 makes the count include the closing null, so the string below has room for it;
    // 0 means the conversion failed.
    const int units = MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, nullptr, 0);
    if (units <= 0)
        return nullptr;
    std::wstring wide(static_cast<size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, &wide[0], units);
    return _wfopen(wide.c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

} // namespace

size_t MemoryBytes::Read(int64_t offset, unsigned char* out, size_t n) {
    if (offset < 0 || offset >= Size())
        return 0;
    // With 10 bytes held, a read of 8 at offset 6 copies 4.
    const size_t got = std::min(n, static_cast<size_t>(Size() - offset));
    std::memcpy(out, bytes_.data() + offset, got);
    return got;
}

FileBytes::FileBytes(const std::string& path) : file_(OpenForReading(path)) {
    if (!file_)
        return;
    // Tell gives -1 on failure; the clamp turns that into size 0, and Read then returns 0 for
    // every offset.
    if (SeekTo(file_, 0, SEEK_END))
        size_ = std::max<int64_t>(0, Tell(file_));
}

FileBytes::~FileBytes() {
    if (file_)
        std::fclose(file_);
}

size_t FileBytes::Read(int64_t offset, unsigned char* out, size_t n) {
    if (!file_ || offset < 0 || offset >= size_ || !SeekTo(file_, offset, SEEK_SET))
        return 0;
    ++readCalls_;
    return std::fread(out, 1, n, file_);
}

} // namespace standin
