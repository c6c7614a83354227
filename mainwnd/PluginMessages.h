// The plug-in message interface: WM_USER with lParam = code and wParam =
// argument, sent to the window of class "MorvelList" by other plug-ins in the
// host process (and by the hooked host buttons, codes 12 to 16).
#pragma once

enum PluginMessageCode : long {
    MVLMSG_VERSION = 0,         // kPluginVersion (resources/Version.h)
    MVLMSG_ALBUMLOADED = 1,     // 1 while an album with tracks is current
    MVLMSG_FINDMEMBER = 2,      // wParam: member name; its entry position or -1
    MVLMSG_MEMBEROFFSET = 3,    // wParam: entry position; file position of its data
    MVLMSG_MEMBERSIZE = 4,      // wParam: entry position; stored length
    MVLMSG_SHOWNPLAYING = 5,    // the track the list shows as playing
    MVLMSG_TRACKMEMBER = 6,     // wParam: track; address of its member name
    MVLMSG_TRACKCOUNT = 7,      // number of tracks
    MVLMSG_TRACKSTART = 8,      // wParam: track; start time in the stream, ms
    MVLMSG_TRACKSAMPLERATE = 9, // wParam: track; Hz
    MVLMSG_TRACKBITRATE = 10,   // wParam: track; kbit/s
    MVLMSG_PLAYINGTITLE = 11,   // address of the title of the track of code 5
    MVLMSG_PLAY = 12,
    MVLMSG_PREVIOUS = 13,
    MVLMSG_NEXT = 14,
    MVLMSG_FIRST = 15,
    MVLMSG_LAST = 16,
};

constexpr long kPluginMessageLast = MVLMSG_LAST;
