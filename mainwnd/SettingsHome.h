// Where the settings file and the exported picture live. Beside the library
// when its folder can take the INI file (existing installations keep their
// file there); otherwise, as under Program Files without elevation, in the
// host's settings folder or else in the user's application data folder.
#pragma once

#include <windows.h>

#include <string>

struct SettingsHome {
    // The library's file name as if it stood in the home folder: the INI file
    // and the picture take their names from it. Empty: the library's path is
    // unknown, and nothing is read or written.
    std::string base;
    // The INI file beside the library, read first as the defaults when the
    // home moved away from it; empty otherwise.
    std::string defaults;
};

// The folder under the user's application data folder used when the host
// names no settings folder.
constexpr char kAppDataFolderName[] = "Morvel List";

// Decides the home once at start. host answers message 335 with the address
// of its settings folder's path, or 0 when it has none; null: no host.
SettingsHome FindSettingsHome(HWND host);

// True when path can be opened for writing: an existing file is opened and
// closed unchanged, a missing one is created and removed again.
bool CanWriteFile(const std::string& path);
