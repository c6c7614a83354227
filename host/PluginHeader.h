// The host's side of the plug-in: the export that hands out the header record,
// the routines the record points to, and the globals of the host hook.
#pragma once

#include <windows.h>

#include "common/PluginRecord.h"

// The plug-in's entries in the host's popup menu. They travel to the host main
// window as WM_COMMAND and come back through the subclass.
constexpr UINT ID_HOSTMENU_SHOW = 25723;
constexpr UINT ID_HOSTMENU_HIDE = 25724;
constexpr UINT ID_HOSTMENU_CONFIG = 25725;

extern char g_szDescription[256];
extern WNDPROC g_pfnOldWinampProc;
extern HMENU g_hPluginMenu;
// The host main window that HostWindowProc is installed on; null while none is.
extern HWND g_hWndHooked;

extern "C" __declspec(dllexport) PluginHeader* winampGetGeneralPurposePlugin();

int PluginInit();
void PluginConfig();
void PluginQuit();

// The subclass procedure installed on the host main window, and the insertion
// of the plug-in's submenu into the host menu that starts with item 40041.
LRESULT CALLBACK HostWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void RebuildHostMenu(HMENU menu);
// Takes the submenu out of the host menu it was last put into, if it is there.
void RemoveHostMenu();

// Installs HostWindowProc on the host main window, and takes it off again when
// it is still the procedure installed there (a later subclass by someone else
// stays, and ours with it, since removing ours would cut theirs off).
void HookHostWindow(HWND host);
void UnhookHostWindow();
