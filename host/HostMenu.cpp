#include "host/PluginHeader.h"

HMENU g_hPluginMenu = nullptr;

void RebuildHostMenu(HMENU) {}
