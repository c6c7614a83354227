// Native file access: open(2) and pread, so reading never moves a shared
// file position.
#include "../ByteSource.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class PosixFileByteSource : public IByteSource {
public:
    // Takes over fd, which the destructor closes; a copy would close the same descriptor twice, so
    // copying is deleted.
    PosixFileByteSource(int fd, uint32_t size) : fd_(fd), size_(size) {}
    ~PosixFileByteSource() override { close(fd_); }
    PosixFileByteSource(const PosixFileByteSource&) = delete;
    PosixFileByteSource& operator=(const PosixFileByteSource&) = delete;

    uint32_t ReadAt(uint32_t pos, void* buf, uint32_t len) override {
        uint32_t done = 0;
        // pread may deliver less than asked, so the loop continues behind the bytes already read.
        // End of file or an error ends it, and the caller gets a count below len.
        while (done < len) {
            ssize_t n = pread(fd_, static_cast<char*>(buf) + done, len - done,
                              static_cast<off_t>(pos) + done);
            if (n < 0 && errno == EINTR) {
                // A signal interrupted the call before any data arrived: the same read is
                // repeated.
                continue;
            }
            if (n <= 0) {
                break;
            }
            done += static_cast<uint32_t>(n);
        }
        return done;
    }
    uint32_t Size() const override { return size_; }

private:
    int fd_;
    uint32_t size_;
};

} // namespace

std::unique_ptr<IByteSource> OpenFileForReading(const char* path) {
    if (!path) {
        return nullptr;
    }
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    struct stat st;
    // A directory can be opened with O_RDONLY too, so the type is checked; the descriptor has no
    // owner yet and must be closed here.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return nullptr;
    }
    return AdoptFileForReading(fd, static_cast<uint64_t>(st.st_size));
}

std::unique_ptr<IByteSource> AdoptFileForReading(int fd, uint64_t size) {
    // A 5 GiB file is reported as 4294967295 bytes.
    return std::make_unique<PosixFileByteSource>(
        fd, size > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(size));
}
