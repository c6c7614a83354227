// Moving playback inside the album: play a track, the album shuffle, seeking,
// and the navigation behind message codes 12 to 16.
#include "mainwnd/MainWnd.h"

#include <cstdlib>

#include "host/HostMessages.h"

namespace {

// A track is started this far into it, so that the time map has it current.
constexpr int kTrackStartOffsetMs = 200;
constexpr int kSeekOffsetMs = 100;

} // namespace

int CMainWnd::PlayTrack(int index) {
    if (index < 0 || index >= m_TrackList.GetCount()) {
        return 0;
    }
    // Our own commands to the host pass the subclass untouched.
    const int hook = m_bWinampButtonHook;
    m_bWinampButtonHook = 0;

    HWND host = HostWindow();
    const int target = m_TrackList.GetStartTime(index, 0) + kTrackStartOffsetMs;
    switch (SendHostMessage(host, HOSTMSG_PLAYSTATE)) {
        case HOST_STOPPED:
            ResetPlayed();
            SendHostCommand(host, HOSTCMD_PLAY);
            SendHostCommand(host, HOSTCMD_PAUSE);
            break;
        case HOST_PLAYING:
            SendHostCommand(host, HOSTCMD_PAUSE);
            break;
        default: // paused
            break;
    }
    SendHostMessage(host, HOSTMSG_JUMPTOTIME, static_cast<WPARAM>(target));
    SendHostCommand(host, HOSTCMD_PAUSE);

    m_bWinampButtonHook = hook;
    return 1;
}

int CMainWnd::ShufflePick() {
    if (m_bAlbumLoaded == 0) {
        return 0;
    }
    int unplayed = 0;
    for (TrackEntry* track = m_TrackList.head; track; track = track->next) {
        unplayed += track->played == 0 ? 1 : 0;
    }
    if (unplayed == 0) {
        SendHostCommand(HostWindow(), HOSTCMD_STOP);
        return 1;
    }
    int pick = std::rand() % unplayed;
    int index = 0;
    for (TrackEntry* track = m_TrackList.head; track; track = track->next, ++index) {
        if (track->played == 0 && pick-- == 0) {
            return PlayTrack(index);
        }
    }
    return 0;
}

int CMainWnd::SeekTo(int time) {
    if (time < 0) {
        return 0;
    }
    HWND host = HostWindow();
    if (SendHostMessage(host, HOSTMSG_PLAYSTATE) == HOST_STOPPED) {
        return 0;
    }
    SendHostMessage(host, HOSTMSG_JUMPTOTIME, static_cast<WPARAM>(time + kSeekOffsetMs));
    return 1;
}

void CMainWnd::ResetPlayed() {
    for (TrackEntry* track = m_TrackList.head; track; track = track->next) {
        track->played = 0;
    }
}

void CMainWnd::OnPlay() {
    if (m_bAlbumLoaded == 0) {
        return;
    }
    LRESULT state = SendHostMessage(HostWindow(), HOSTMSG_PLAYSTATE);
    if (state == HOST_PAUSED) {
        return;
    }
    if (state == HOST_STOPPED) {
        ResetPlayed();
    }
    if (g_bShuffle != 1 || ShufflePick() == 0) {
        PlayTrack(0);
    }
}

void CMainWnd::OnPrevious() {
    if (m_bAlbumLoaded == 0) {
        return;
    }
    if (g_bShuffle == 1) {
        ShufflePick();
    } else {
        PlayTrack(m_TrackList.curIndex - 1);
    }
}

void CMainWnd::OnNext() {
    if (m_bAlbumLoaded == 0) {
        return;
    }
    if (g_bShuffle == 1) {
        ShufflePick();
    } else {
        PlayTrack(m_TrackList.curIndex + 1);
    }
}

void CMainWnd::OnFirst() {
    if (m_bAlbumLoaded == 0) {
        return;
    }
    PlayTrack(0);
}

void CMainWnd::OnLast() {
    if (m_bAlbumLoaded == 0) {
        return;
    }
    PlayTrack(m_TrackList.GetCount() - 1);
}
