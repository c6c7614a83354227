#pragma once
// The file system as mvl-album uses it. Paths are UTF-8 on every platform
// (the Windows build converts them to UTF-16 at the system call), so names
// outside the ANSI code page still reach the tool intact. Every failure
// comes with the system's reason in words ("No such file or directory").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "album/ByteSource.h"

// Opens an existing regular file for reading; null with reason set otherwise
// (a folder gives "Is a directory").
std::unique_ptr<IByteSource> OpenInput(const std::string& path, std::string& reason);

// The length of an input file in full (IByteSource caps it at 32 bits).
bool InputLength(const std::string& path, uint64_t& length, std::string& reason);

enum class PathKind { Missing, File, Folder, Other };
PathKind KindOf(const std::string& path);

// The names of the regular files directly in folder (no path), unsorted.
bool ListFolder(const std::string& folder, std::vector<std::string>& names, std::string& reason);

// The part behind the last path separator ("/", and "\" on Windows); a
// trailing separator is ignored ("Album/" gives "Album").
std::string BaseName(const std::string& path);
// The path without its last part, with its trailing separator ("" for a bare name).
std::string FolderOf(const std::string& path);
// folder + separator + name.
std::string JoinPath(const std::string& folder, const std::string& name);
// The path as given without trailing separators (a root stays as it is).
std::string WithoutTrailingSeparator(const std::string& path);

// A file written beside its target under a temporary name and renamed into
// place only when complete, so a failure never leaves half an archive. The
// temporary file is removed again unless Commit succeeded.
class AtomicOutput {
public:
    AtomicOutput() = default;
    AtomicOutput(const AtomicOutput&) = delete;
    AtomicOutput& operator=(const AtomicOutput&) = delete;
    ~AtomicOutput();

    bool Open(const std::string& target, std::string& reason);
    bool Write(const void* data, size_t length, std::string& reason);
    uint64_t Written() const { return written_; }
    // The temporary file, to read the result back before it is committed.
    const std::string& TemporaryPath() const { return temp_; }
    // Renames the temporary file to the target. Without replace an existing
    // target is kept and Commit fails.
    bool Commit(bool replace, std::string& reason);

private:
    void Discard();
    intptr_t handle_ = -1;
    std::string temp_;
    std::string target_;
    uint64_t written_ = 0;
    bool committed_ = false;
};
