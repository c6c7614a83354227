// Random access to the bytes of a file the host plays, as the player's
// input layer gives them: a size and reads at 64-bit positions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace standin {

class StreamBytes {
public:
    virtual ~StreamBytes() = default;
    virtual int64_t Size() const = 0;
    // Copies up to n bytes from offset; returns how many were read.
    virtual size_t Read(int64_t offset, unsigned char* out, size_t n) = 0;
};

class MemoryBytes : public StreamBytes {
public:
    explicit MemoryBytes(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}
    int64_t Size() const override { return static_cast<int64_t>(bytes_.size()); }
    size_t Read(int64_t offset, unsigned char* out, size_t n) override;

private:
    std::vector<unsigned char> bytes_;
};

class FileBytes : public StreamBytes {
public:
    explicit FileBytes(const std::string& path); // UTF-8 path
    ~FileBytes() override;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    bool IsOpen() const { return file_ != nullptr; }
    int64_t Size() const override { return size_; }
    size_t Read(int64_t offset, unsigned char* out, size_t n) override;
    // How many reads reached the file (for the read-in-large-blocks check).
    int ReadCalls() const { return readCalls_; }

private:
    std::FILE* file_ = nullptr;
    int64_t size_ = 0;
    int readCalls_ = 0;
};

} // namespace standin
