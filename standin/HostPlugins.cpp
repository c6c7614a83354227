// Loading, initialising and unloading general-purpose plug-ins, and the
// host's shutdown in either order of quit routines and window destruction.
#include <windows.h>

#include <algorithm>

#include "HostCore.h"

namespace standin {

// Loads plug-in DLLs, hands each one the main window and its own module handle, and keeps it in a
// list until shutdown. A DLL without the export, a record or an init routine is released again and
// does not count as loaded. The record joins the list before init runs, so the host already knows
// the plug-in if init calls back into it. Shutdown walks the same list to quit and finally unload
// the modules.
bool HostCore::LoadPlugin(const std::string& path) {
    HMODULE module = LoadLibraryA(path.c_str());
    if (!module)
        return false;
    auto get = reinterpret_cast<GetGeneralPurposePluginFn>(
        reinterpret_cast<void*>(GetProcAddress(module, kPluginExport)));
    GeneralPurposePlugin* record = get ? get() : nullptr;
    if (!record || !record->init) {
        FreeLibrary(module);
        return false;
    }
    record->hwndParent = main;
    record->hDllInstance = module;
    plugins.push_back(Plugin{path, module, record});
    record->init();
    RefreshPluginMenu(); // init may have rewritten the description
    return true;
}

int HostCore::LoadFolder(const std::string& dir) {
    std::string folder = dir;
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/')
        folder += '\\';
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "gen_*.dll").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    std::vector<std::string> names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end()); // a stable load order
    int loaded = 0;
    // A plug-in that fails to load is not counted, and the rest are still tried.
    for (const std::string& name : names)
        loaded += LoadPlugin(folder + name) ? 1 : 0;
    return loaded;
}

void HostCore::Shutdown(ShutdownOrder order) {
    if (shutDown)
        return;
    // Set before any work, so a nested call made while windows are being destroyed returns at
    // once.
    shutDown = true;
    auto quitAll = [this] {
        for (const Plugin& plugin : plugins)
            if (plugin.record && plugin.record->quit)
                plugin.record->quit();
    };
    auto destroyMain = [this] {
        if (main && IsWindow(main))
            DestroyWindow(main); // its owned windows, plug-ins' too, go first
    };
    if (order == ShutdownOrder::QuitThenDestroy) {
        quitAll();
        destroyMain();
    } else {
        destroyMain();
        quitAll();
    }
    for (HWND w : {equalizer, playlist, browser})
        if (w && IsWindow(w))
            DestroyWindow(w);
    // Modules go last, in reverse load order, because quit routines and window procedures inside
    // them may run until this point.
    for (auto it = plugins.rbegin(); it != plugins.rend(); ++it)
        FreeLibrary(it->module);
    plugins.clear();
    if (menu) {
        DestroyMenu(menu); // the plug-in submenu with it
        menu = nullptr;
        pluginMenu = nullptr;
    }
    picture.Reset();
}

} // namespace standin
