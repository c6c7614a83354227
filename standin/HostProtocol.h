// Numbers of the host's window-message interface: a host message N is
// WM_USER with lParam N, a host command N is WM_COMMAND with wParam N.
#pragma once

namespace standin {

namespace msg {
constexpr int kPlayState = 104;     // 0 stopped, 1 playing, 3 paused
constexpr int kOutputTime = 105;    // ms into the current entry, -1 while stopped
constexpr int kJumpTo = 106;        // wParam: ms
constexpr int kPlaylistCount = 124; // number of entries
constexpr int kPlaylistPos = 125;   // index of the current entry
constexpr int kEntryPath = 211;     // wParam: index; answers const char* or null
constexpr int kEntryPathW = 214;    // wParam: index; answers const wchar_t* or null
constexpr int kMiniBrowser = 241;   // wParam 0: open the browser; else const char* file
constexpr int kGetShuffle = 250;
constexpr int kGetRepeat = 251;
constexpr int kSetShuffle = 252;     // wParam 0 or 1
constexpr int kSetRepeat = 253;      // wParam 0 or 1
constexpr int kSettingsFolder = 335; // answers const char* folder path, or 0 without one
} // namespace msg

namespace cmd {
constexpr unsigned kExit = 40001;
constexpr unsigned kToggleRepeat = 40022;
constexpr unsigned kToggleShuffle = 40023;
constexpr unsigned kOpenFile = 40029;
constexpr unsigned kAbout = 40041;
constexpr unsigned kPrevious = 40044;
constexpr unsigned kPlay = 40045;
constexpr unsigned kPause = 40046;
constexpr unsigned kStop = 40047;
constexpr unsigned kNext = 40048;
constexpr unsigned kPlayShift = 40145;
constexpr unsigned kPauseShift = 40146;
constexpr unsigned kStopShift = 40147;
constexpr unsigned kFirst = 40154;
constexpr unsigned kPlayCtrl = 40155;
constexpr unsigned kPauseCtrl = 40156;
constexpr unsigned kStopCtrl = 40157;
constexpr unsigned kLast = 40158;
// Items of the host's "Plug-ins" submenu: kPluginConfigBase + plug-in index.
constexpr unsigned kPluginConfigBase = 41000;
} // namespace cmd

} // namespace standin
