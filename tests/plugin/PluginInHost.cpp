#include "PluginInHost.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/standin/MpegStreams.h"
#include "common/FindThreadWindow.h"

namespace {

std::string ExeFolder() {
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, n);
    // The backslash is kept, so a file name can be appended directly.
    return folder.substr(0, folder.find_last_of('\\') + 1);
}

// Wide calls, so that files and folders named outside the ANSI code page go
// too.
void RemoveFolder(const std::wstring& dir) {
    // The folder must end in a backslash, since names are appended to it. Contents go first
    // because RemoveDirectoryW removes only an empty folder.
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((dir + L"*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
                DeleteFileW((dir + name).c_str());
            } else if (name != L"." && name != L"..") {
                // Without the test for "." and ".." the recursion would enter the same folder
                // again or climb into its parent.
                RemoveFolder(dir + name + L"\\");
            }
        } while (FindNextFileW(search, &found));
        // An open search keeps the folder in use, so it is closed before the folder is removed.
        FindClose(search);
    }
    RemoveDirectoryW(dir.c_str());
}

void RemoveFolder(const std::string& dir) {
    wchar_t wide[MAX_PATH] = L"";
    MultiByteToWideChar(CP_ACP, 0, dir.c_str(), -1, wide, MAX_PATH);
    RemoveFolder(std::wstring(wide));
}

} // namespace

const std::vector<std::string> kIniKeyOrder = {"WX",
                                               "WY",
                                               "Width",
                                               "Height",
                                               "WindowShade",
                                               "Open",
                                               "FontSize",
                                               "WinampButtonHook",
                                               "AutoShowWindow",
                                               "ShowPicture",
                                               "WinampTime",
                                               "PrintForm",
                                               "PrintForm2",
                                               "Iconic",
                                               "Shuffle",
                                               "Repeat",
                                               "WinampCursor"};

void PluginInHost::SetUp() {
    static int counter = 0;
    // A short folder on drive C, so that long library names still fit MAX_PATH.
    char folder[32];
    // The process id separates parallel runs and the counter separates tests in one run: process
    // 0x1a2c gives "C:\\mp1a2c_3\\" for its third set-up.
    std::snprintf(folder, sizeof folder, "C:\\mp%lx_%d\\", GetCurrentProcessId(), ++counter);
    dir_ = folder;
    // Process ids are reused, so a folder left by an earlier run may have this name and would make
    // the creation fail.
    RemoveFolder(dir_);
    ASSERT_TRUE(CreateDirectoryA(dir_.c_str(), nullptr)) << dir_;
    sourceDll_ = ExeFolder() + "gen_MvlList.dll";
}

void PluginInHost::TearDown() {
    // A library file cannot be deleted while it is loaded, so the host goes before the folder.
    host_->Shutdown(standin::ShutdownOrder::QuitThenDestroy);
    RemoveFolder(dir_);
}

void PluginInHost::NewHost() {
    // make_unique builds the new host before the assignment destroys the old one, so without this
    // call the two would overlap.
    host_->Shutdown(standin::ShutdownOrder::QuitThenDestroy);
    host_ = std::make_unique<standin::StandinHost>();
}

void PluginInHost::CreateHost(standin::HostOptions options) {
    options.pluginDir.clear();
    ASSERT_TRUE(host_->Create(options));
}

void PluginInHost::LoadPlugin(const std::string& dllName) {
    const std::string target = dir_ + dllName;
    // FALSE allows overwriting, so a test can start the same library name again after NewHost.
    ASSERT_TRUE(CopyFileA(sourceDll_.c_str(), target.c_str(), FALSE)) << target;
    ASSERT_TRUE(host_->LoadPlugin(target));
}

void PluginInHost::Start(standin::HostOptions options, const std::string& ini,
                         const std::string& dllName) {
    // Empty text leaves an INI from an earlier run in place, which is how a second start can see
    // saved settings. Writing comes before loading so that the plug-in finds the file.
    if (!ini.empty()) {
        WriteIni(ini, dllName);
    }
    CreateHost(options);
    LoadPlugin(dllName);
}

HWND PluginInHost::PluginWindow() const {
    return FindThreadWindow("MorvelList");
}

void PluginInHost::Tick() {
    // SendMessageA returns only after the window has handled the message, so results can be
    // checked straight away without a message loop.
    SendMessageA(PluginWindow(), WM_TIMER, 100, 0);
}

void PluginInHost::PlayFor(int ms) {
    // The last step is the remainder: 500 ms runs as 200, 200 and 100 with three ticks. Zero or
    // less does nothing.
    for (int left = ms; left > 0; left -= 200) {
        host_->AdvanceClock(left < 200 ? left : 200);
        Tick();
    }
}

LRESULT PluginInHost::Code(int code, WPARAM argument) {
    return SendMessageA(PluginWindow(), WM_USER, argument, code);
}

std::string PluginInHost::WriteFile(const std::string& name, const Bytes& bytes) {
    const std::string path = dir_ + name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string PluginInHost::WriteAlbum(const std::string& name, const std::vector<int>& lengthsMs,
                                     int samplingIndex) {
    ZipWriter zip;
    standin_test::FrameFormat format;
    format.samplingIndex = samplingIndex;
    int n = 0;
    for (int ms : lengthsMs) {
        char member[32];
        std::snprintf(member, sizeof member, "%02d track.mp3", ++n);
        // 128 kbit/s is 16 bytes per millisecond, so 1000 ms asks for 16000 bytes. Widening first
        // keeps long lengths from overflowing int.
        zip.Add(member, standin_test::MpegFramesFilling(format, int64_t{ms} * 16));
    }
    return WriteFile(name, zip.Build());
}

Trace PluginInHost::TraceFrom(size_t from) const {
    Trace all = host_->Trace(false);
    // Trace() leaves out the queries, so count the kept entries before `from`.
    size_t skip = 0;
    const std::vector<standin::LogEntry>& log = host_->Log();
    for (size_t i = 0; i < from && i < log.size(); ++i) {
        const standin::LogEntry& e = log[i];
        // These numbers must match the queries that Trace(false) leaves out, or the start shifts.
        // With from = 5 and two queries among the first five entries, skip is 3.
        bool query = e.kind == standin::LogKind::Message &&
                     (e.number == 104 || e.number == 105 || e.number == 124 || e.number == 125 ||
                      e.number == 211 || e.number == 214 || e.number == 250 || e.number == 251 ||
                      e.number == 335);
        skip += query ? 0 : 1;
    }
    // The clamp turns a start beyond the end into an empty trace.
    return Trace(all.begin() + static_cast<long>(skip < all.size() ? skip : all.size()), all.end());
}

std::string PluginInHost::IniPath(const std::string& dllName) const {
    return dir_ + dllName.substr(0, dllName.rfind('.')) + ".ini";
}

IniKeys PluginInHost::ReadIni(const std::string& dllName) const {
    return ReadIniFile(IniPath(dllName));
}

IniKeys PluginInHost::ReadIniFile(const std::string& path) {
    IniKeys keys;
    std::ifstream in(path);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty() && line[0] == '[') {
            inSection = line == "[MorvelList]";
            continue;
        }
        size_t eq = line.find('=');
        if (inSection && eq != std::string::npos) {
            // The split is at the first "=", so a value may contain more of them. Repeated keys
            // are all kept, and IniValue returns the first.
            keys.emplace_back(line.substr(0, eq), line.substr(eq + 1));
        }
    }
    return keys;
}

std::string PluginInHost::IniValue(const std::string& key) const {
    for (const auto& kv : ReadIni()) {
        if (kv.first == key) {
            return kv.second;
        }
    }
    // This text tells a missing key from one that is present with an empty value.
    return "(absent)";
}

void PluginInHost::WriteIni(const std::string& text, const std::string& dllName) {
    // Opening truncates, so the text replaces the whole file. It needs only key lines, as the
    // section header is added here.
    std::ofstream out(IniPath(dllName), std::ios::binary);
    out << "[MorvelList]\r\n" << text;
}
