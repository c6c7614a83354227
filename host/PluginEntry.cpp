// The export, the header record and the three routines the host calls.
#include "host/PluginHeader.h"

#include "common/FindThreadWindow.h"
#include "common/HostMessages.h"
#include "album/PathParts.h"
#include "host/PluginDescription.h"
#include "mainwnd/MainWnd.h"
#include "resources/Version.h"

#include <string>

PluginHeader g_PluginHeader = {
    PLUGIN_HEADER_VERSION, g_szDescription, PluginInit, PluginConfig, PluginQuit, nullptr, nullptr};
char g_szDescription[256] = MVL_PRODUCT_NAME "-plugin";

extern "C" __declspec(dllexport) PluginHeader* winampGetGeneralPurposePlugin() {
    return &g_PluginHeader;
}

namespace {

// The library's path as far as the system reports it; a path too long for
// MAX_PATH still names the library in the description, cut short.
std::string ModulePathForDescription() {
    char path[MAX_PATH + 1] = "";
    DWORD length = GetModuleFileNameA(g_PluginHeader.hDllInstance, path, MAX_PATH);
    return std::string(path, length < MAX_PATH ? length : MAX_PATH);
}

} // namespace

int PluginInit() {
    const CodePage& cp = SystemCodePage();
    FormatDescription(FileNamePart(ModulePathForDescription(), cp), g_szDescription,
                      sizeof g_szDescription, cp);

    HWND host = FindThreadWindow("Winamp v1.x");
    if (!host) {
        return 0;
    }
    HookHostWindow(host);
    g_MainWnd.Create(host);
    if (g_MainWnd.m_bWinampButtonHook) {
        g_bShuffle = static_cast<int>(SendHostMessage(host, HOSTMSG_GETSHUFFLE));
        g_bRepeat = static_cast<int>(SendHostMessage(host, HOSTMSG_GETREPEAT));
    }
    return 0;
}

void PluginConfig() {
    g_MainWnd.m_bOpen = 1;
    g_MainWnd.Show(SW_SHOW);
    g_MainWnd.OpenSettings();
}

// The host unloads the library right after this returns, so nothing of ours may
// stay reachable: the window (whose destruction saves the settings), its timer,
// the settings dialog, the window class, the subclass on the host window and
// the submenu in the host's menu. When the host has destroyed its main window
// first, the window and the subclass are gone already.
void PluginQuit() {
    g_MainWnd.Destroy();
    UnhookHostWindow();
    RemoveHostMenu();
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
