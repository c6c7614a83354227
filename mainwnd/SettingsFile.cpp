// The INI file beside the library: window geometry and every option, section
// "MorvelList", all values signed decimal integers.
#include "mainwnd/MainWnd.h"

#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "album/PathParts.h"
#include "common/ModulePath.h"
#include "common/PluginRecord.h"
#include "panels/ListPanelLayout.h"

namespace {

const char kSection[] = "MorvelList";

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

struct Setting {
    const char* key;
    int* value;
};

constexpr size_t kKeyCount = 17;

// Every key of the file with the field it keeps, in the order they are
// written. "Iconic" has no field: it is written from *iconic and never read
// back, so it is null when loading.
std::array<Setting, kKeyCount> Keys(CMainWnd& wnd, int* iconic) {
    return {{
        {"WX", &wnd.m_nWX},
        {"WY", &wnd.m_nWY},
        {"Width", &wnd.m_nWidth},
        {"Height", &wnd.m_nHeight},
        {"WindowShade", &wnd.m_bWindowShade},
        {"Open", &wnd.m_bOpen},
        {"FontSize", &wnd.m_nFontSize},
        {"WinampButtonHook", &wnd.m_bWinampButtonHook},
        {"AutoShowWindow", &wnd.m_bAutoShowWindow},
        {"ShowPicture", &wnd.m_bShowPicture},
        {"WinampTime", &wnd.m_bWinampTime},
        {"PrintForm", &wnd.m_nPrintForm},
        {"PrintForm2", &wnd.m_nPrintForm2},
        {"Iconic", iconic},
        {"Shuffle", &g_bShuffle},
        {"Repeat", &g_bRepeat},
        {"WinampCursor", &wnd.m_bWinampCursor},
    }};
}

// The window position is never negative, in the file or in the fields.
void ClampPosition(CMainWnd& wnd) {
    wnd.m_nWX = wnd.m_nWX < 0 ? 0 : wnd.m_nWX;
    wnd.m_nWY = wnd.m_nWY < 0 ? 0 : wnd.m_nWY;
}

// The smallest window the list panel lays out (its grip stops there too),
// and the font heights a window can show.
constexpr int kMinWidth = list_layout::kMinWidth;
constexpr int kMinHeight = list_layout::kMinHeight;
constexpr int kMinFontSize = 1;
constexpr int kMaxFontSize = 72;
constexpr int kDefaultFontSize = 12;

struct MonitorSearch {
    RECT window;
    bool found;
};

BOOL CALLBACK FindWorkAreaTouching(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    MonitorSearch& search = *reinterpret_cast<MonitorSearch*>(data);
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    RECT common;
    if (GetMonitorInfoA(monitor, &info) && IntersectRect(&common, &info.rcWork, &search.window)) {
        search.found = true;
        return FALSE;
    }
    return TRUE;
}

// True when a window at (x, y) of this size shows on some monitor's work area.
bool OnSomeWorkArea(int x, int y, int width, int height) {
    auto edge = [](int from, int size) {
        const long long end = static_cast<long long>(from) + size;
        return static_cast<LONG>(end > INT_MAX ? INT_MAX : end);
    };
    MonitorSearch search = {{x, y, edge(x, width), edge(y, height)}, false};
    EnumDisplayMonitors(nullptr, nullptr, FindWorkAreaTouching, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A hand-edited or damaged file must not leave the window unusable for good
// (each save would write the bad values back): a size below the smallest
// becomes the smallest, a font height outside 1 to 72 the default, and a
// window that would show on no monitor goes back to (0, 0). Every value in
// range reads as it stands.
void RepairUnusableValues(CMainWnd& wnd) {
    wnd.m_nWidth = wnd.m_nWidth < kMinWidth ? kMinWidth : wnd.m_nWidth;
    wnd.m_nHeight = wnd.m_nHeight < kMinHeight ? kMinHeight : wnd.m_nHeight;
    if (wnd.m_nFontSize < kMinFontSize || wnd.m_nFontSize > kMaxFontSize) {
        wnd.m_nFontSize = kDefaultFontSize;
    }
    const int height = wnd.m_bWindowShade == 1 ? kShadeHeight : wnd.m_nHeight;
    if (!OnSomeWorkArea(wnd.m_nWX, wnd.m_nWY, wnd.m_nWidth, height)) {
        wnd.m_nWX = 0;
        wnd.m_nWY = 0;
    }
}

} // namespace

std::string CMainWnd::HomeFilePath(const char* extension) const {
    const std::string base =
        m_Home.base.empty() ? ModulePath(g_PluginHeader.hDllInstance) : m_Home.base;
    return base.empty() ? base : ReplaceExtension(base, extension, SystemCodePage());
}

// The home's file: the library's path with "ini" behind its last dot when the
// home is the library's folder.
std::string CMainWnd::SettingsPath() const {
    return HomeFilePath(".ini");
}

// Each key is read with the field's present value (its default) as the
// fallback. The reads are independent of each other, so the position is
// repaired once all are in.
void CMainWnd::LoadSettings() {
    const std::string path = SettingsPath();
    if (path.empty()) {
        return;
    }
    // Settings left in an INI beside the library that can no longer be
    // written there are the defaults for the home's own file.
    for (const std::string& file : {m_Home.defaults, path}) {
        if (file.empty()) {
            continue;
        }
        for (const Setting& setting : Keys(*this, nullptr)) {
            if (setting.value) {
                *setting.value = ReadInt(file, setting.key, *setting.value);
            }
        }
    }
    ClampPosition(*this);
    RepairUnusableValues(*this);
    m_nRestoreX = m_nWX;
    m_nRestoreY = m_nWY;
}

void CMainWnd::SaveSettings() {
    const std::string path = SettingsPath();
    if (path.empty()) {
        return;
    }
    ClampPosition(*this);
    HWND host = HostWindow();
    int iconic = host && IsIconic(host) ? 1 : 0;
    for (const Setting& setting : Keys(*this, &iconic)) {
        WriteInt(path, setting.key, *setting.value);
    }
}
