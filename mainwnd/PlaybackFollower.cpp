// The 200 ms tick: maps the host's output time onto the album's tracks, lets
// repeat and shuffle act at the end of a track, follows the host's current
// playlist entry and keeps the window shown while an album is loaded.
#include "mainwnd/MainWnd.h"

#include <cstring>

#include "host/HostMessages.h"

int g_bShuffle = 0;
int g_bRepeat = 0;

namespace {

// Repeat and shuffle act when less than this is left of the current track.
constexpr int kTrackEndMs = 1000;

} // namespace

void CMainWnd::OnTimer() {
    FollowOutputTime();
    FollowPlaylist();
    if (m_bAutoShowWindow == 1) {
        m_bOpen = m_bAlbumLoaded == 1 ? 1 : 0;
        Show(m_bOpen ? SW_SHOW : SW_HIDE);
    }
    if (m_pActivePanel) {
        m_pActivePanel->Paint(nullptr);
    }
}

void CMainWnd::FollowOutputTime() {
    CTrackList& tracks = m_TrackList;
    int t = static_cast<int>(SendHostMessage(HostWindow(), HOSTMSG_OUTPUTTIME));
    tracks.outputTime = t;
    tracks.curPos = t + 1;
    tracks.curStart = 0;
    if (t == -1 || m_bAlbumLoaded == 0) {
        tracks.curIndex = -1;
        return;
    }

    // curPos counts with the durations as the host counts them (corrected when
    // m_bWinampTime is 1), so the track end below is measured the same way.
    const int count = tracks.GetCount();
    int duration = 0;
    tracks.curIndex = 0;
    while (tracks.curIndex < count) {
        duration = tracks.GetDuration(tracks.curIndex, m_bWinampTime);
        if (tracks.curPos < duration) {
            break;
        }
        tracks.curPos -= duration;
        ++tracks.curIndex;
    }
    tracks.curStart = tracks.GetStartTime(tracks.curIndex, 0);

    TrackEntry* current = tracks.GetAt(tracks.curIndex);
    if (!current) {
        return;
    }
    current->played = 1;
    if (duration - tracks.curPos < kTrackEndMs) {
        if (g_bRepeat == 1) {
            PlayTrack(tracks.curIndex);
        } else if (g_bShuffle == 1) {
            ShufflePick();
        }
    }
}

void CMainWnd::FollowPlaylist() {
    HWND host = HostWindow();
    if (SendHostMessage(host, HOSTMSG_PLAYLISTLENGTH) == 0) {
        if (m_szFileName[0] || m_bHostPathUnusable) {
            m_szFileName[0] = '\0';
            m_bHostPathUnusable = 0;
            ForgetAlbum();
        }
        return;
    }
    WPARAM position = static_cast<WPARAM>(SendHostMessage(host, HOSTMSG_PLAYLISTPOS));
    const char* path =
        reinterpret_cast<const char*>(SendHostMessage(host, HOSTMSG_PLAYLISTFILE, position));

    // A path that does not fit m_szFileName, or none at all, is no album. It is
    // dealt with once; cutting it short could name some other file.
    size_t length = path ? strnlen(path, sizeof m_szFileName) : sizeof m_szFileName;
    if (length >= sizeof m_szFileName) {
        if (!m_bHostPathUnusable) {
            m_bHostPathUnusable = 1;
            m_szFileName[0] = '\0';
            ForgetAlbum();
        }
        return;
    }
    if (!m_bHostPathUnusable && std::memcmp(path, m_szFileName, length + 1) == 0) {
        return;
    }

    m_bHostPathUnusable = 0;
    std::memcpy(m_szFileName, path, length + 1);
    ForgetAlbum();
    LoadArchive();
    ResetPlayed();
    if (m_bShowPicture == 1 && m_bAlbumLoaded == 1) {
        ExportPicture();
    }
    if (g_bShuffle == 1 && SendHostMessage(host, HOSTMSG_PLAYSTATE) != HOST_STOPPED) {
        ShufflePick();
    }
}

void CMainWnd::ForgetAlbum() {
    m_ArchiveIndex.Clear();
    m_TrackList.Clear();
    m_ListPanel.ResetView();
    m_bAlbumLoaded = 0;
}
