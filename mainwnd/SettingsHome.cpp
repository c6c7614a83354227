#include "mainwnd/SettingsHome.h"

#include <shlobj.h>

#include <cstring>

#include "common/HostMessages.h"
#include "common/PluginRecord.h"
#include "album/PathParts.h"
#include "common/ModulePath.h"
#include "common/OwnedHandle.h"

namespace {

// The host's settings folder, or empty. Its answer is read no further than
// MAX_PATH characters: a text without its NUL by then is not taken.
std::string HostSettingsFolder(HWND host) {
    if (!host) {
        return std::string();
    }
    const char* folder = reinterpret_cast<const char*>(SendHostMessage(host, HOSTMSG_SETTINGSDIR));
    if (!folder) {
        return std::string();
    }
    size_t length = 0;
    while (length < MAX_PATH && folder[length]) {
        ++length;
    }
    return length < MAX_PATH ? std::string(folder, length) : std::string();
}

// "<application data>\Morvel List", created if missing; empty when the system
// names no application data folder.
std::string AppDataFolder() {
    char appData[MAX_PATH] = "";
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData)) ||
        !appData[0]) {
        return std::string();
    }
    std::string folder = std::string(appData) + "\\" + kAppDataFolderName;
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

// The library's file name inside folder; empty when the result would not fit
// a path.
std::string BaseIn(const std::string& folder, const std::string& fileName) {
    if (folder.empty() || fileName.empty()) {
        return std::string();
    }
    std::string base = folder;
    // A folder given as "C:\Settings\" keeps one separator (its last byte is a
    // single-byte backslash only when it is no trail byte; checked by walking).
    const CodePage& cp = SystemCodePage();
    const char* slash = FindLastChar(base.c_str(), '\\', cp);
    if (!(slash && slash[1] == '\0')) {
        base += '\\';
    }
    base += fileName;
    return base.size() < MAX_PATH ? base : std::string();
}

bool CanReadFile(const std::string& path) {
    return OwnedHandle(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
        .IsOpen();
}

} // namespace

bool CanWriteFile(const std::string& path) {
    OwnedHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file) {
        return true;
    }
    if (GetLastError() != ERROR_FILE_NOT_FOUND) {
        return false;
    }
    file.Reset(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        return false;
    }
    file.Reset(); // closed first: an open file cannot be deleted
    DeleteFileA(path.c_str());
    return true;
}

SettingsHome FindSettingsHome(HWND host) {
    const CodePage& cp = SystemCodePage();
    const std::string module = ModulePath(g_PluginHeader.hDllInstance);
    if (module.empty()) {
        return SettingsHome();
    }
    const std::string besideLibrary = ReplaceExtension(module, ".ini", cp);
    if (CanWriteFile(besideLibrary)) {
        return SettingsHome{module, std::string()};
    }
    const std::string fileName = FileNamePart(module, cp);
    const std::string candidates[] = {BaseIn(HostSettingsFolder(host), fileName),
                                      BaseIn(AppDataFolder(), fileName)};
    for (const std::string& base : candidates) {
        if (!base.empty() && CanWriteFile(ReplaceExtension(base, ".ini", cp))) {
            return SettingsHome{base, CanReadFile(besideLibrary) ? besideLibrary : std::string()};
        }
    }
    // Nowhere to write: the run keeps its settings in memory, as before.
    return SettingsHome{module, std::string()};
}
