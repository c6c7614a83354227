// The record through which the host finds the plug-in. The host reads and
// writes it in place, so its layout (seven 32-bit fields on 32-bit Windows)
// is binding. host/ defines the one instance and hands it out; the window
// reads from it the two fields the host fills in before init.
#pragma once

#include <windows.h>

struct PluginHeader {
    int version;            // 0x10
    char* description;      // g_szDescription
    int (*init)();          // PluginInit
    void (*config)();       // PluginConfig
    void (*quit)();         // PluginQuit
    HWND hwndParent;        // host main window, written by the host before init
    HINSTANCE hDllInstance; // this library's instance, written by the host before init
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(PluginHeader) == 28, "the host expects seven 32-bit fields");
#endif

constexpr int PLUGIN_HEADER_VERSION = 0x10;

extern PluginHeader g_PluginHeader;
