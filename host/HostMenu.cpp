// The plug-in's submenu in the host's main popup menu. Its texts come from
// the string table (resources/StringTable.h says why).
#include "host/PluginHeader.h"

#include "common/HostMessages.h"
#include "mainwnd/MainWnd.h"
#include "resources/StringTable.h"
#include "resources/Version.h"
#include "settings/ResourceModule.h"

HMENU g_hPluginMenu = nullptr;

namespace {

// The host menu the submenu was last put into.
HMENU g_hHostMenu = nullptr;

void AppendTextItem(HMENU menu, UINT_PTR id, UINT textId) {
    char text[64];
    LoadResourceText(textId, text, sizeof text);
    AppendMenuA(menu, MF_STRING, id, text);
}

int FindItemPosition(HMENU menu, UINT id) {
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (GetMenuItemID(menu, i) == id) {
            return i;
        }
    }
    return -1;
}

// Removes the submenu inserted last time from menu, searching from position
// `from` down to 1; returns its position, or -1 when it is not there.
int RemoveOldSubmenu(HMENU menu, int from) {
    for (int i = from; i >= 1; --i) {
        if (GetSubMenu(menu, i) == g_hPluginMenu) {
            RemoveMenu(menu, i, MF_BYPOSITION);
            return i;
        }
    }
    return -1;
}

} // namespace

void RebuildHostMenu(HMENU menu) {
    // Just above the item before 40001 (a separator in the host's menu); a menu
    // without 40001 gets the submenu at its end. Position 0 stays 40041, so
    // the menu is recognised again the next time it opens.
    int anchor = FindItemPosition(menu, HOSTCMD_MENU_ANCHOR);
    int insertAt = anchor >= 0 ? anchor - 1 : GetMenuItemCount(menu);
    int searchFrom = anchor >= 0 ? anchor - 1 : insertAt - 1;
    if (g_hPluginMenu) {
        int old = RemoveOldSubmenu(menu, searchFrom);
        if (old >= 0) {
            insertAt = old;
        } else if (g_hHostMenu != menu && IsMenu(g_hHostMenu)) {
            // Last put into another of the host's menus: no dead item stays there.
            RemoveOldSubmenu(g_hHostMenu, GetMenuItemCount(g_hHostMenu) - 1);
        }
        DestroyMenu(g_hPluginMenu);
    }
    if (insertAt < 1) {
        insertAt = 1;
    }

    g_hPluginMenu = CreatePopupMenu();
    if (g_MainWnd.m_hWnd && IsWindowVisible(g_MainWnd.m_hWnd)) {
        AppendTextItem(g_hPluginMenu, ID_HOSTMENU_HIDE, IDS_HOSTMENU_HIDE);
    } else {
        AppendTextItem(g_hPluginMenu, ID_HOSTMENU_SHOW, IDS_HOSTMENU_SHOW);
    }
    AppendTextItem(g_hPluginMenu, ID_HOSTMENU_CONFIG, IDS_HOSTMENU_CONFIG);
    InsertMenuA(menu, static_cast<UINT>(insertAt), MF_BYPOSITION | MF_POPUP,
                reinterpret_cast<UINT_PTR>(g_hPluginMenu), MVL_PRODUCT_NAME);
    g_hHostMenu = menu;
}

void RemoveHostMenu() {
    if (g_hPluginMenu && g_hHostMenu && IsMenu(g_hHostMenu)) {
        int old = RemoveOldSubmenu(g_hHostMenu, GetMenuItemCount(g_hHostMenu) - 1);
        if (old >= 0) {
            DestroyMenu(g_hPluginMenu);
        }
    }
    g_hPluginMenu = nullptr;
    g_hHostMenu = nullptr;
}
