/*
 * Gives each test object a new, empty folder under the system's temporary folder and deletes it
 * with its contents when the object goes. The constructor sets root_, and the other methods
 * resolve their UTF-8 names against it, so a path handed out is good only while the object lives.
 * The process id and a counter in the folder name keep parallel programs, and several objects in
 * one program, apart.
 */
#include "ToolFolder.h"

#include <atomic>
#include <fstream>
#include <iterator>

#ifdef _WIN32
#include <process.h>
#define MVL_PID _getpid()
#else
#include <unistd.h>
#define MVL_PID getpid()
#endif

namespace fs = std::filesystem;

ToolFolder::ToolFolder() {
    static std::atomic<int> counter{0};
    root_ = fs::temp_directory_path() /
            ("mvl-tool-" + std::to_string(MVL_PID) + "-" + std::to_string(++counter));
    // Process ids are reused, so a run that was broken off may have left a folder of this name;
    // its files must not reach the new test.
    fs::remove_all(root_);
    fs::create_directories(root_);
}

ToolFolder::~ToolFolder() {
    // The overload with an error code does not throw; an exception leaving a destructor would end
    // the whole test program.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

std::string ToolFolder::Path(const std::string& name) const {
    return (root_ / fs::u8path(name)).u8string();
}

std::string ToolFolder::Write(const std::string& name, const Bytes& bytes) const {
    std::ofstream out(root_ / fs::u8path(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return Path(name);
}

Bytes ToolFolder::Read(const std::string& name) const {
    std::ifstream in(root_ / fs::u8path(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool ToolFolder::Exists(const std::string& name) const {
    return fs::exists(root_ / fs::u8path(name));
}

std::string ToolFolder::MakeFolder(const std::string& name) const {
    fs::create_directories(root_ / fs::u8path(name));
    return Path(name);
}
