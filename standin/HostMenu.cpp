// The host's main popup menu. It is built once and kept, as the host keeps
// its own: plug-ins add their entries to it when it opens.
#include "HostCore.h"

namespace standin {

void HostCore::BuildMenu() {
    if (menu)
        return;
    menu = CreatePopupMenu();
    pluginMenu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, cmd::kAbout, "Stand-in host...");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, cmd::kOpenFile, "Play file...");
    AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(pluginMenu), "Plug-ins");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, cmd::kExit, "Exit");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, cmd::kPlay, "Play");
    AppendMenuA(menu, MF_STRING, cmd::kPause, "Pause");
    AppendMenuA(menu, MF_STRING, cmd::kStop, "Stop");
    AppendMenuA(menu, MF_STRING, cmd::kPrevious, "Previous");
    AppendMenuA(menu, MF_STRING, cmd::kNext, "Next");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, cmd::kToggleRepeat, "Repeat");
    AppendMenuA(menu, MF_STRING, cmd::kToggleShuffle, "Shuffle");
    RefreshPluginMenu();
}

void HostCore::RefreshPluginMenu() {
    if (!pluginMenu)
        return;
    while (GetMenuItemCount(pluginMenu) > 0)
        DeleteMenu(pluginMenu, 0, MF_BYPOSITION);
    for (size_t i = 0; i < plugins.size(); ++i) {
        const char* text = plugins[i].record && plugins[i].record->description
                               ? plugins[i].record->description
                               : plugins[i].path.c_str();
        AppendMenuA(pluginMenu, MF_STRING, cmd::kPluginConfigBase + i, text);
    }
    if (plugins.empty())
        AppendMenuA(pluginMenu, MF_STRING | MF_GRAYED, 0, "(none)");
}

void HostCore::UpdateMenuChecks() {
    CheckMenuItem(menu, cmd::kToggleRepeat, engine.Repeat() ? MF_CHECKED : MF_UNCHECKED);
    CheckMenuItem(menu, cmd::kToggleShuffle, engine.Shuffle() ? MF_CHECKED : MF_UNCHECKED);
}

void HostCore::TrackMenu(POINT screen) {
    if (!main || !menu)
        return;
    // No TPM_RETURNCMD: the choice arrives as WM_COMMAND at the main window,
    // and opening sends it WM_INITMENUPOPUP, both through its procedure.
    SetForegroundWindow(main);
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, 0,
                   main, nullptr);
    PostMessageA(main, WM_NULL, 0, 0);
}

} // namespace standin
