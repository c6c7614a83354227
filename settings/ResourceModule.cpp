/*
 * Finds the module holding this code once, then loads string resources from it.
 */
#include "settings/ResourceModule.h"

HINSTANCE ResourceModule() {
    static HINSTANCE module = [] {
        HMODULE self = nullptr;
        // The function's own address identifies the module; with the reference count unchanged, no
        // FreeLibrary is owed.
        GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                               GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCSTR>(&ResourceModule), &self);
        return self;
    }();
    return module;
}

void LoadResourceText(UINT id, char* buffer, int size) {
    if (size <= 0)
        return;
    buffer[0] = '\0';
    if (LoadStringA(ResourceModule(), id, buffer, size) <= 0)
        buffer[0] = '\0';
}
