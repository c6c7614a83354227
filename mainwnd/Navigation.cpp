// Moving playback inside the album: play a track, the album shuffle, seeking,
// and the navigation behind message codes 12 to 16.
#include "mainwnd/MainWnd.h"

#include <climits>
#include <cstdlib>

#include "common/HostMessages.h"

namespace {

constexpr int kSeekOffsetMs = 100;

// A stream time plus one of the offsets above. An archive may claim members
// long enough to bring a start time up to INT_MAX (the track list saturates
// its sums there); the jump saturates too instead of wrapping round.
int AddOffset(int time, int offset) {
    return time > INT_MAX - offset ? INT_MAX : time + offset;
}

// Previous and next: a shuffle pick while shuffle is on, else the neighbouring
// track. PlayTrack refuses an index past either end, so neither wraps round,
// and with no track current (-1) next plays the first.
void StepTrack(CMainWnd& wnd, int step) {
    if (wnd.m_bAlbumLoaded == 0) {
        return;
    }
    if (g_bShuffle == 1) {
        wnd.ShufflePick();
    } else {
        wnd.PlayTrack(wnd.m_TrackList.curIndex + step);
    }
}

} // namespace

int CMainWnd::PlayTrack(int index) {
    if (index < 0 || index >= m_TrackList.GetCount()) {
        return 0;
    }
    // Our own commands to the host pass the subclass untouched.
    const int hook = m_bWinampButtonHook;
    m_bWinampButtonHook = 0;

    HWND host = HostWindow();
    const int target = AddOffset(m_TrackList.GetStartTime(index, 0), kTrackStartOffsetMs);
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
    SetClockAt(target);
    // A track too short to leave room for its end behind +200 ms is at its
    // end already: arriving there by this jump counts as the arrival at its
    // end, so repeat does not restart it and shuffle does not skip it at
    // every tick.
    const AlbumPlace landing =
        LocateHostTime(m_TrackList, m_AlbumClock.Anchor(), target, m_bWinampTime);
    m_nEndActedTrack = landing.index == index &&
                               landing.lengthMs - landing.posMs < TrackEndWindowMs(landing.lengthMs)
                           ? index
                           : -1;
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
    const int target = AddOffset(time, kSeekOffsetMs);
    SendHostMessage(host, HOSTMSG_JUMPTOTIME, static_cast<WPARAM>(target));
    SetClockAt(target);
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
    StepTrack(*this, -1);
}

void CMainWnd::OnNext() {
    StepTrack(*this, +1);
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
