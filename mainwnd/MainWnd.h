// The plug-in's one controller object: every setting, the album's archive
// index and track list, the settings dialog with its pages, the two panels of
// the plug-in window and the docking state. One static instance, g_MainWnd.
#pragma once

#include <windows.h>

#include "album/AlbumClock.h"
#include <memory>

#include "album/ArchiveIndex.h"
#include "album/ByteSource.h"
#include "album/TrackList.h"
#include "mainwnd/SettingsHome.h"
#include "common/GdiGuards.h"
#include "panels/ListPanel.h"
#include "panels/PanelOwner.h"
#include "panels/ListPanelLayout.h"
#include "panels/ShadePanel.h"
#include "resources/Version.h"
#include "settings/AboutPage.h"
#include "settings/DisplayPage.h"
#include "settings/OptionsPage.h"
#include "settings/SettingsOwner.h"
#include "settings/TreePropertySheet.h"

// Album shuffle and repeat; kept outside the object.
extern int g_bShuffle;
extern int g_bRepeat;

// Nodes of the docking graph.
enum DockNode : int {
    DOCK_SELF = 0,
    DOCK_PLAYLIST = 1,
    DOCK_EQUALIZER = 2,
    DOCK_BROWSER = 3,
    DOCK_MAIN = 4,
    DOCK_NODE_COUNT = 5,
    DOCK_NONE = 0xFF,
};

// Sides of a docking link record.
enum DockSide : int { DOCK_RIGHT = 0, DOCK_BELOW = 1, DOCK_LEFT = 2, DOCK_ABOVE = 3 };

// The property of the plug-in window that holds the object's address, from the
// end of Create until OnDestroy; the window procedure finds the object by it.
constexpr char kMainWndProperty[] = "CMainWnd";

constexpr UINT_PTR ID_TIMER_POLL = 100;
constexpr int kPollPeriodMs = 200;
constexpr int kShadeHeight = 14;
// Repeat and shuffle act when less than this is left of the current track.
constexpr int kTrackEndMs = 1000;
// A track is started this far into it, so that the time map has it current.
constexpr int kTrackStartOffsetMs = 200;
// How much of a track of lengthMs counts as its end. A track restarted at
// kTrackStartOffsetMs with less than the last second behind that point would
// be at its end at once, and repeat could never play it through again; its
// end narrows to what is left, but not below a poll period and a half, so
// that a tick still falls into it.
int TrackEndWindowMs(int64_t lengthMs);

class CMainWnd : public IPanelOwner, public ISettingsOwner {
public:
    CMainWnd();
    CMainWnd(const CMainWnd&) = delete;
    CMainWnd& operator=(const CMainWnd&) = delete;
    virtual ~CMainWnd();

    // Window (mainwnd/Window.cpp)
    int Create(HWND hostMain);
    void LoadSkin();
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void OnDestroy();
    // Destroys the settings dialog and the window (which saves the settings)
    // if they exist, and unregisters the window class: the quit routine's part.
    void Destroy();
    void Show(int command);
    BOOL IsDocked() const { return m_bDocked; }
    void ChangeFontSize(int height) override;

    // The options the settings pages edit (mainwnd/MainWnd.cpp).
    int GetOption(SettingsOption option) const override;
    void SetOption(SettingsOption option, int value) override;

    // Playback follower (mainwnd/PlaybackFollower.cpp) and navigation
    // (mainwnd/Navigation.cpp)
    void OnTimer();
    void FollowOutputTime();
    void FollowPlaylist();
    // A jump the plug-in sent: the host's clock now reads target, a real
    // time of the album.
    void SetClockAt(int target);
    void ForgetAlbum();
    bool TakeHostPath(const wchar_t* wide, const char* ansi);
    int PlayTrack(int index) override;
    int ShufflePick();
    int SeekTo(int time) override;
    void ResetPlayed();
    void OnPlay();
    void OnPrevious();
    void OnNext();
    void OnFirst();
    void OnLast();

    // Album (mainwnd/ArchiveLoad.cpp, mainwnd/PictureExport.cpp)
    int LoadArchive();
    std::unique_ptr<IByteSource> OpenArchiveFile() const;
    void ExportPicture();

    // Message interface for other plug-ins (mainwnd/MessageInterface.cpp):
    // WM_USER with lParam = code 0..16; *handled is false for other codes.
    LRESULT OnUserMessage(WPARAM wParam, LPARAM code, bool* handled);

    // Settings file (mainwnd/SettingsFile.cpp)
    void LoadSettings();
    void SaveSettings();
    // The settings file's path and the picture's path for an extension such
    // as ".jpg", both in the home found at start (beside the library until
    // then); empty when the library's path is unknown.
    std::string SettingsPath() const;
    std::string HomeFilePath(const char* extension) const;

    // Context menu, commands and keys (mainwnd/ContextMenu.cpp, mainwnd/Commands.cpp)
    void OnContextMenu(int x, int y);
    void TranslateKey(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    int OnCommand(WPARAM wParam);
    void OpenSettings(); // mainwnd/OpenSettings.cpp

    // Docking (mainwnd/Docking.cpp)
    void RebuildDocking(int target);
    void ComputeLinks(int node);
    BOOL IsConnected(int from, int to);
    BOOL IsConnectedNotViaSelf(int from, int to);
    void FollowHost(int moved);
    void MoveDependents(int dx, int dy);

    // What the panels see of the window (mainwnd/MainWnd.cpp; the shade
    // switch in mainwnd/WindowShade.cpp).
    HWND HostWindow() const override;
    const CTrackList& Tracks() const override { return m_TrackList; }
    bool IsAlbumLoaded() const override { return m_bAlbumLoaded != 0; }
    int PrintForm() const override { return m_nPrintForm; }
    int PrintForm2() const override { return m_nPrintForm2; }
    bool UsesHostCursors() const override { return m_bWinampCursor != 0; }
    CSkinPanel* ActivePanel() const override { return m_pActivePanel; }
    bool IsWindowShade() const override { return m_bWindowShade != 0; }
    int ListViewResets() const override { return m_ListPanel.m_nViewResets; }
    void OnWindowClosed() override;
    void ApplyWindowShade(HWND window, BOOL shaded) override;

    char m_szFileName[MAX_PATH] = "";
    // The host's path in UTF-16 when the host answers it (host message 214),
    // empty when it does not; m_szFileName then holds its ANSI form.
    wchar_t m_wszFileName[MAX_PATH] = L"";
    // Where the INI file and the picture live; decided by Create.
    SettingsHome m_Home;
    int m_nFontSize = 12;
    CArchiveIndex m_ArchiveIndex;
    CTrackList m_TrackList;
    int m_bWinampButtonHook = 1;
    int m_bAlbumLoaded = 0;
    int m_bWinampTime = 1;
    int m_bWinampCursor = 0;
    int m_bAutoShowWindow = 0;
    int m_bShowPicture = 0;
    int m_nPrintForm = 0;
    int m_nPrintForm2 = 2;
    int m_nWX = 0;
    int m_nWY = 0;
    int m_nRestoreX = 0;
    int m_nRestoreY = 0;
    int m_nWidth = list_layout::kMinWidth;
    int m_nHeight = list_layout::kMinHeight;
    int m_bOpen = 1;
    int m_bWindowShade = 0;
    HWND m_hWnd = nullptr;
    // The host's current entry is a path that cannot be an album (260 bytes or
    // more, or no path at all) and has been dealt with: it is not looked at
    // again until the host names another path.
    int m_bHostPathUnusable = 0;

    // The follower's clock: where the host's clock was last set, so that the
    // album's real position is known after jumps and seeks. Its wall time
    // comes from m_pfnTickClock (the system's tick count; tests set their
    // own). m_nEndActedTrack is the track whose end repeat or shuffle has
    // acted on (or that a jump landed in the last second of), -1 for none:
    // they act once per arrival at a track's end.
    CAlbumClock m_AlbumClock;
    DWORD(WINAPI* m_pfnTickClock)() = GetTickCount;
    int m_nEndActedTrack = -1;

    // Docking state: a snapshot of who touches whom, taken at each press on
    // the host main window and at each shade toggle.
    BOOL m_bDocked = FALSE;
    BYTE m_dockLinks[DOCK_NODE_COUNT][4] = {};
    HWND m_dockWnd[DOCK_NODE_COUNT] = {};
    BOOL m_dockVisited[DOCK_NODE_COUNT] = {};
    int m_dockDx[DOCK_NODE_COUNT] = {};
    int m_dockDy[DOCK_NODE_COUNT] = {};

    HACCEL m_hAccel = nullptr;
    // The skin, and our copy of the host's bitmap 134 (loaded as a DIB
    // section, which makes a private copy): both ours, released with the
    // object.
    gdi::OwnedBitmap m_hSkin;
    gdi::OwnedBitmap m_hWinampBitmap;
    HCURSOR m_hCursors[7] = {};
    CTreePropertySheet m_Sheet;
    CAboutPage m_AboutPage;
    COptionsPage m_OptionsPage;
    CDisplayPage m_DisplayPage;
    CSkinPanel* m_pActivePanel = nullptr;
    CListPanel m_ListPanel;
    CShadePanel m_ShadePanel;
};

extern CMainWnd g_MainWnd;
