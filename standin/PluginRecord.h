// The record a general-purpose plug-in hands to the host, seen from the
// host's side. Seven 32-bit fields in this order; the host writes fields 6
// and 7 before it calls init.
#pragma once

#include <windows.h>
#include <cstdint>

namespace standin {

struct GeneralPurposePlugin {
    int32_t version;        // 0x10
    char* description;      // text shown in the host's plug-in list
    int (*init)();          // called once after fields 6 and 7 are filled
    void (*config)();       // the user asked for the plug-in's settings
    void (*quit)();         // the host is shutting down
    HWND hwndParent;        // host main window
    HINSTANCE hDllInstance; // module instance of the plug-in library
};

static_assert(sizeof(void*) != 4 || sizeof(GeneralPurposePlugin) == 28,
              "the record is seven 32-bit fields on 32-bit Windows");

using GetGeneralPurposePluginFn = GeneralPurposePlugin* (*)();

constexpr const char kPluginExport[] = "winampGetGeneralPurposePlugin";

} // namespace standin
