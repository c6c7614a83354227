#pragma once
// A folder of the test's own under the system's temporary folder, removed
// again at the end, with helpers that write and read files by UTF-8 names.
#include <filesystem>
#include <string>

#include "Fixtures.h"

class ToolFolder {
public:
    ToolFolder();
    ~ToolFolder();
    ToolFolder(const ToolFolder&) = delete;
    ToolFolder& operator=(const ToolFolder&) = delete;

    // The UTF-8 path of name inside the folder.
    std::string Path(const std::string& name) const;
    std::string Write(const std::string& name, const Bytes& bytes) const;
    Bytes Read(const std::string& name) const;
    bool Exists(const std::string& name) const;
    std::string MakeFolder(const std::string& name) const;

private:
    std::filesystem::path root_;
};
