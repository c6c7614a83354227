#pragma once
// Random-access reading of an archive file or of bytes in memory. Positions
// are 32-bit, as in the archives the plug-in plays; a short read is reported
// through the count of bytes actually read.
#include <cstdint>
#include <memory>
#include <vector>

class IByteSource {
public:
    virtual ~IByteSource() = default;
    // Copies up to len bytes from pos into buf; returns the bytes actually read
    // (0 at or past the end).
    virtual uint32_t ReadAt(uint32_t pos, void* buf, uint32_t len) = 0;
    // Length of the source; files of 4 GiB or more report 0xFFFFFFFF.
    virtual uint32_t Size() const = 0;
};

// Bytes in memory: either borrowed from the caller (who keeps them alive) or
// owned in a vector.
class MemoryByteSource : public IByteSource {
public:
    MemoryByteSource(const void* data, uint32_t size);
    explicit MemoryByteSource(std::vector<unsigned char> bytes);

    uint32_t ReadAt(uint32_t pos, void* buf, uint32_t len) override;
    uint32_t Size() const override { return size_; }

private:
    std::vector<unsigned char> owned_;
    const unsigned char* data_;
    uint32_t size_;
};

// Opens an existing file for reading while others may read and write it.
// Returns null if it cannot be opened.
std::unique_ptr<IByteSource> OpenFileForReading(const char* path);
#ifdef _WIN32
// The same for a UTF-16 path, which may name files the ANSI code page cannot.
std::unique_ptr<IByteSource> OpenFileForReading(const wchar_t* path);
#endif

// Takes over a file opened for reading by the caller (a HANDLE on Windows, a
// descriptor elsewhere): the source reads it at explicit positions and closes
// it when destroyed. Files of 4 GiB or more report 0xFFFFFFFF bytes.
#ifdef _WIN32
std::unique_ptr<IByteSource> AdoptFileForReading(void* handle, uint64_t size);
#else
std::unique_ptr<IByteSource> AdoptFileForReading(int fd, uint64_t size);
#endif
