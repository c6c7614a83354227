// Everything the plug-in asks of the host travels as a window message to the
// host main window: a host message N is WM_USER with lParam N, a host command N
// is WM_COMMAND with wParam N.
#pragma once

#include <windows.h>

enum HostMessage : LPARAM {
    HOSTMSG_PLAYSTATE = 104,      // 0 stopped, 1 playing, 3 paused
    HOSTMSG_OUTPUTTIME = 105,     // ms into the current entry, -1 when nothing plays
    HOSTMSG_JUMPTOTIME = 106,     // wParam: ms
    HOSTMSG_PLAYLISTLENGTH = 124, // number of entries
    HOSTMSG_PLAYLISTPOS = 125,    // index of the current entry
    HOSTMSG_PLAYLISTFILE = 211,   // wParam: entry index; answers the address of its path
    HOSTMSG_PLAYLISTFILEW = 214,  // the same path in UTF-16; 0 from hosts that have none
    HOSTMSG_MINIBROWSER = 241,    // wParam 0 opens the browser, then the address of a path
    HOSTMSG_GETSHUFFLE = 250,
    HOSTMSG_GETREPEAT = 251,
    HOSTMSG_SETSHUFFLE = 252,  // wParam: 0 or 1
    HOSTMSG_SETREPEAT = 253,   // wParam: 0 or 1
    HOSTMSG_SETTINGSDIR = 335, // answers the address of the host's settings folder path, or 0
};

enum HostPlayState : int {
    HOST_STOPPED = 0,
    HOST_PLAYING = 1,
    HOST_PAUSED = 3,
};

enum HostCommand : WPARAM {
    HOSTCMD_MENU_ANCHOR = 40001, // the plug-in submenu goes just above this item
    HOSTCMD_TOGGLE_REPEAT = 40022,
    HOSTCMD_TOGGLE_SHUFFLE = 40023,
    HOSTCMD_OPEN = 40029,
    HOSTCMD_MENU_FIRST = 40041, // first item of the host menu the submenu goes into
    HOSTCMD_PREVIOUS = 40044,
    HOSTCMD_PLAY = 40045,
    HOSTCMD_PAUSE = 40046,
    HOSTCMD_STOP = 40047,
    HOSTCMD_NEXT = 40048,
    HOSTCMD_PLAY_SHIFT = 40145,
    HOSTCMD_PAUSE_SHIFT = 40146,
    HOSTCMD_STOP_SHIFT = 40147,
    HOSTCMD_FIRST = 40154,
    HOSTCMD_PLAY_CTRL = 40155,
    HOSTCMD_PAUSE_CTRL = 40156,
    HOSTCMD_STOP_CTRL = 40157,
    HOSTCMD_LAST = 40158,
};

inline LRESULT SendHostMessage(HWND host, LPARAM n, WPARAM wParam = 0) {
    return SendMessageA(host, WM_USER, wParam, n);
}

inline LRESULT SendHostCommand(HWND host, WPARAM n) {
    return SendMessageA(host, WM_COMMAND, n, 0);
}
