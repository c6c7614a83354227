#include "host/PluginHeader.h"

PluginHeader g_PluginHeader = {
    PLUGIN_HEADER_VERSION, g_szDescription, PluginInit, PluginConfig, PluginQuit, nullptr, nullptr};
char g_szDescription[256] = "Morvel List-plugin";

extern "C" __declspec(dllexport) PluginHeader* winampGetGeneralPurposePlugin() {
    return &g_PluginHeader;
}

int PluginInit() {
    return 0;
}
void PluginConfig() {}
void PluginQuit() {}
