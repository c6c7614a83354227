// The INI file beside the library: window geometry and every option, section
// "MorvelList", all values signed decimal integers.
#include "mainwnd/MainWnd.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/ModulePath.h"

namespace {

const char kSection[] = "MorvelList";

struct Setting {
    const char* key;
    int* value;
};

// The library's path with "ini" behind its last dot.
std::string SettingsPath() {
    std::string module = ModulePath();
    return module.empty() ? module : ReplaceExtension(module, ".ini", SystemCodePage());
}

// The key's value, or fallback when the file, the section or the key is absent
// or the value is empty. As with the system's integer reader, a value that is
// no number reads as 0; unlike it, a negative value is kept.
int ReadInt(const std::string& path, const char* key, int fallback) {
    char text[64];
    if (GetPrivateProfileStringA(kSection, key, "", text, sizeof text, path.c_str()) == 0) {
        return fallback;
    }
    return static_cast<int>(std::strtol(text, nullptr, 10));
}

void WriteInt(const std::string& path, const char* key, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    WritePrivateProfileStringA(kSection, key, text, path.c_str());
}

} // namespace

void CMainWnd::LoadSettings() {
    const std::string path = SettingsPath();
    if (path.empty()) {
        return;
    }
    m_nWX = ReadInt(path, "WX", m_nWX);
    m_nWY = ReadInt(path, "WY", m_nWY);
    m_nWX = m_nWX < 0 ? 0 : m_nWX;
    m_nWY = m_nWY < 0 ? 0 : m_nWY;
    m_nRestoreX = m_nWX;
    m_nRestoreY = m_nWY;

    const Setting settings[] = {
        {"Width", &m_nWidth},
        {"Height", &m_nHeight},
        {"WindowShade", &m_bWindowShade},
        {"Open", &m_bOpen},
        {"FontSize", &m_nFontSize},
        {"WinampButtonHook", &m_bWinampButtonHook},
        {"AutoShowWindow", &m_bAutoShowWindow},
        {"ShowPicture", &m_bShowPicture},
        {"WinampTime", &m_bWinampTime},
        {"PrintForm", &m_nPrintForm},
        {"PrintForm2", &m_nPrintForm2},
        {"Shuffle", &g_bShuffle},
        {"Repeat", &g_bRepeat},
        {"WinampCursor", &m_bWinampCursor},
    };
    for (const Setting& setting : settings) {
        *setting.value = ReadInt(path, setting.key, *setting.value);
    }
}

void CMainWnd::SaveSettings() {
    const std::string path = SettingsPath();
    if (path.empty()) {
        return;
    }
    m_nWX = m_nWX < 0 ? 0 : m_nWX;
    m_nWY = m_nWY < 0 ? 0 : m_nWY;
    HWND host = HostWindow();
    int iconic = host && IsIconic(host) ? 1 : 0;

    const Setting settings[] = {
        {"WX", &m_nWX},
        {"WY", &m_nWY},
        {"Width", &m_nWidth},
        {"Height", &m_nHeight},
        {"WindowShade", &m_bWindowShade},
        {"Open", &m_bOpen},
        {"FontSize", &m_nFontSize},
        {"WinampButtonHook", &m_bWinampButtonHook},
        {"AutoShowWindow", &m_bAutoShowWindow},
        {"ShowPicture", &m_bShowPicture},
        {"WinampTime", &m_bWinampTime},
        {"PrintForm", &m_nPrintForm},
        {"PrintForm2", &m_nPrintForm2},
        {"Iconic", &iconic},
        {"Shuffle", &g_bShuffle},
        {"Repeat", &g_bRepeat},
        {"WinampCursor", &m_bWinampCursor},
    };
    for (const Setting& setting : settings) {
        WriteInt(path, setting.key, *setting.value);
    }
}
