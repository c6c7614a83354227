// A tiny general-purpose plug-in for the stand-in host's own tests. It
// reports every call it gets, and the main-window messages its subclass
// sees, to a sink function of the test program whose address the test puts
// into the environment variable STANDIN_PROBE_SINK (hexadecimal).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "PluginRecord.h"

namespace {

using Sink = void (*)(const char*);
// Stays null when the variable is not set; Report then does nothing and the plug-in works
// silently.
Sink g_sink = nullptr;
WNDPROC g_oldProc = nullptr;
HWND g_main = nullptr;
// The header points at this buffer, so when Init rewrites it the host finds the new text through
// the same pointer.
char g_description[64] = "Probe";

void Report(const char* event) {
    if (g_sink)
        g_sink(event);
}

// Reports first and then passes each message on to the earlier procedure, so the host's own
// handling still takes place.
LRESULT CALLBACK Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    char line[64];
    switch (message) {
        case WM_LBUTTONDOWN:
            Report("lbuttondown");
            break;
        case WM_MOVE:
            Report("move");
            break;
        case WM_SIZE:
            Report("size");
            break;
        case WM_INITMENUPOPUP: {
            // What a plug-in checks before it adds its entries.
            std::snprintf(line, sizeof line, "initmenupopup first=%u",
                          GetMenuItemID(reinterpret_cast<HMENU>(wParam), 0));
            Report(line);
            break;
        }
        case WM_COMMAND:
            std::snprintf(line, sizeof line, "command %u", static_cast<unsigned>(wParam));
            Report(line);
            break;
        case WM_DESTROY:
            Report("main destroyed");
            break;
        default:
            break;
    }
    return CallWindowProcA(g_oldProc, hwnd, message, wParam, lParam);
}

// Declared ahead because g_header needs its address and Init itself reads g_header.
int Init();
void Config() {
    Report("config");
}
void Quit() {
    // Whether the window still exists shows if the quit routine ran before or after its
    // destruction.
    Report(IsWindow(g_main) ? "quit main=alive" : "quit main=gone");
}

// The two null fields are the window and the module handle; the host has to fill them before it
// calls Init.
standin::GeneralPurposePlugin g_header = {0x10, g_description, Init,   Config,
                                          Quit, nullptr,       nullptr};

int Init() {
    char line[96];
    char path[MAX_PATH] = "";
    GetModuleFileNameA(g_header.hDllInstance, path, sizeof path);
    // Only a handle to this very library leads to the probeMarker export, so this tells whether
    // the host passed the right instance.
    const bool ownModule = GetProcAddress(g_header.hDllInstance, "probeMarker") != nullptr;
    std::snprintf(line, sizeof line, "init main=%s instance=%s",
                  IsWindow(g_header.hwndParent) ? "window" : "none", ownModule ? "self" : "other");
    Report(line);
    g_main = g_header.hwndParent;
    // A path ending in \probe.dll gives "Probe plug-in [probe.dll]"; longer text is cut to fit the
    // buffer.
    std::snprintf(g_description, sizeof g_description, "Probe plug-in [%s]",
                  std::strrchr(path, '\\') ? std::strrchr(path, '\\') + 1 : path);
    g_oldProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(g_main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Subclass)));
    return 0;
}

} // namespace

extern "C" __declspec(dllexport) standin::GeneralPurposePlugin* winampGetGeneralPurposePlugin() {
    Report("get");
    return &g_header;
}

extern "C" __declspec(dllexport) int probeMarker() {
    return 1;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        char text[32] = "";
        // Read once at load, so the test must set the variable before it loads the library.
        if (GetEnvironmentVariableA("STANDIN_PROBE_SINK", text, sizeof text) > 0)
            g_sink = reinterpret_cast<Sink>(std::strtoul(text, nullptr, 16));
        Report("attach");
    } else if (reason == DLL_PROCESS_DETACH) {
        Report("detach");
    }
    return TRUE;
}
