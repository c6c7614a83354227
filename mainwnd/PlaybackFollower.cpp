// The 200 ms tick: maps the host's output time onto the album's tracks, lets
// repeat and shuffle act at the end of a track, follows the host's current
// playlist entry and keeps the window shown while an album is loaded.
#include "mainwnd/MainWnd.h"

#include <climits>
#include <cstring>
#include <cwchar>

#include "common/HostMessages.h"

int g_bShuffle = 0;
int g_bRepeat = 0;

namespace {

int SaturateToInt(int64_t value) {
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

constexpr int kShortestTrackEndMs = kPollPeriodMs * 3 / 2;

} // namespace

int TrackEndWindowMs(int64_t lengthMs) {
    const int64_t room = lengthMs - kTrackStartOffsetMs - kShortestTrackEndMs;
    return room >= kTrackEndMs           ? kTrackEndMs
           : room <= kShortestTrackEndMs ? kShortestTrackEndMs
                                         : static_cast<int>(room);
}

void CMainWnd::OnTimer() {
    FollowOutputTime();
    // The list's playing row follows playback whichever panel is shown, so
    // that codes 5 and 11 follow it in window-shade mode too; while the host
    // plays nothing (stopped) it keeps its last value.
    if (m_TrackList.outputTime >= 0) {
        m_ListPanel.FollowPlaying(m_TrackList.curIndex);
    }
    FollowPlaylist();
    if (m_bAutoShowWindow == 1) {
        m_bOpen = m_bAlbumLoaded == 1 ? 1 : 0;
        Show(m_bOpen ? SW_SHOW : SW_HIDE);
    }
    // Only what changed is painted: most ticks leave the window as it is.
    if (m_pActivePanel) {
        m_pActivePanel->Refresh();
    }
}

// The host's clock counts whole milliseconds per frame and reads a jump's
// target after a jump, so the album's real position is worked out from where
// the clock was last set (m_AlbumClock), converted at each track's own rate
// when m_bWinampTime is 1. Tracks, the end test, repeat and shuffle all go by
// that real position and the uncorrected durations.
void CMainWnd::FollowOutputTime() {
    CTrackList& tracks = m_TrackList;
    const int t = static_cast<int>(SendHostMessage(HostWindow(), HOSTMSG_OUTPUTTIME));
    const DWORD now = m_pfnTickClock();
    tracks.outputTime = t;
    tracks.curPos = t == INT_MAX ? INT_MAX : t + 1;
    tracks.curStart = 0;
    if (t < 0 || m_bAlbumLoaded == 0) {
        // Stopped (or no time at all): playing starts from the top again.
        tracks.curIndex = -1;
        m_AlbumClock.Reset(now);
        m_nEndActedTrack = -1;
        return;
    }

    m_AlbumClock.Observe(t, now);
    const AlbumPlace place = LocateHostTime(tracks, m_AlbumClock.Anchor(), t, m_bWinampTime);
    tracks.curIndex = place.index;
    tracks.curPos = SaturateToInt(place.posMs);
    tracks.curStart = SaturateToInt(place.startMs);

    TrackEntry* current = tracks.GetAt(tracks.curIndex);
    if (!current) {
        m_nEndActedTrack = -1; // past the album's end: nothing to act on
        return;
    }
    current->played = 1;
    if (place.lengthMs - place.posMs >= TrackEndWindowMs(place.lengthMs)) {
        m_nEndActedTrack = -1;
        return;
    }
    // At its end: act once, not again at every tick while the position
    // stays there.
    if (m_nEndActedTrack == tracks.curIndex) {
        return;
    }
    if (g_bRepeat == 1) {
        m_nEndActedTrack = tracks.curIndex;
        PlayTrack(tracks.curIndex);
    } else if (g_bShuffle == 1) {
        m_nEndActedTrack = tracks.curIndex;
        ShufflePick();
    }
}

void CMainWnd::SetClockAt(int target) {
    m_AlbumClock.Jumped(target, m_pfnTickClock());
}

void CMainWnd::FollowPlaylist() {
    HWND host = HostWindow();
    if (SendHostMessage(host, HOSTMSG_PLAYLISTLENGTH) == 0) {
        if (m_szFileName[0] || m_wszFileName[0] || m_bHostPathUnusable) {
            m_szFileName[0] = '\0';
            m_wszFileName[0] = L'\0';
            m_bHostPathUnusable = 0;
            ForgetAlbum();
        }
        return;
    }
    WPARAM position = static_cast<WPARAM>(SendHostMessage(host, HOSTMSG_PLAYLISTPOS));
    // The UTF-16 path first: the ANSI path of a file whose name the code page
    // cannot hold has "?" in it and names no file. Hosts without it answer 0.
    const wchar_t* wide =
        reinterpret_cast<const wchar_t*>(SendHostMessage(host, HOSTMSG_PLAYLISTFILEW, position));
    const char* ansi =
        wide ? nullptr
             : reinterpret_cast<const char*>(SendHostMessage(host, HOSTMSG_PLAYLISTFILE, position));
    if (!TakeHostPath(wide, ansi)) {
        return;
    }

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

// Takes the host's path, the UTF-16 one when there is one, else the ANSI one.
// True when it names another file than before, which is then to be read.
bool CMainWnd::TakeHostPath(const wchar_t* wide, const char* ansi) {
    // A path that does not fit the file-name fields, or none at all, is no
    // album. It is dealt with once; cutting it short could name some other
    // file.
    const size_t length = wide   ? wcsnlen(wide, MAX_PATH)
                          : ansi ? strnlen(ansi, MAX_PATH)
                                 : static_cast<size_t>(MAX_PATH);
    if (length >= MAX_PATH) {
        if (!m_bHostPathUnusable) {
            m_bHostPathUnusable = 1;
            m_szFileName[0] = '\0';
            m_wszFileName[0] = L'\0';
            ForgetAlbum();
        }
        return false;
    }
    const bool same =
        !m_bHostPathUnusable &&
        (wide ? std::wmemcmp(wide, m_wszFileName, length + 1) == 0
              : !m_wszFileName[0] && std::memcmp(ansi, m_szFileName, length + 1) == 0);
    if (same) {
        return false;
    }
    m_bHostPathUnusable = 0;
    if (wide) {
        std::wmemcpy(m_wszFileName, wide, length + 1);
        // The ANSI form for whatever still reads it; empty if it does not fit.
        // No best-fit look-alikes ("Café" must not become "Cafe", another
        // file): what the code page lacks becomes "?", which names none.
        if (!WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, m_wszFileName, -1, m_szFileName,
                                 MAX_PATH, nullptr, nullptr)) {
            m_szFileName[0] = '\0';
        }
    } else {
        std::memcpy(m_szFileName, ansi, length + 1);
        m_wszFileName[0] = L'\0';
    }
    return true;
}

void CMainWnd::ForgetAlbum() {
    m_ArchiveIndex.Clear();
    m_TrackList.Clear();
    m_ListPanel.ResetView();
    m_bAlbumLoaded = 0;
    // Another file: its clock starts from 0.
    m_AlbumClock.Reset(m_pfnTickClock());
    m_nEndActedTrack = -1;
}
