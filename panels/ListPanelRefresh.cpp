// The poll timer's repaint of the list panel: a paint only when something it
// shows has changed. A full paint composes the whole window off screen and
// copies it to the screen, five times a second; most ticks change nothing
// on screen, and under Wine every copy to the window is a server round trip.
#include <algorithm>

#include "album/TrackList.h"
#include "panels/PanelOwner.h"
#include "panels/ListPanel.h"
#include "panels/ListPanelLayout.h"

// Everything Paint reads, as it stands before the paint: the layout (size,
// font, skin), the frame (focus, pressed buttons), the scroll thumb, the
// rows (the album, the print form, selection and playing row), the seek knob
// at the pixel Paint would draw it and the two read-outs (the playing
// track's time, the elapsed seconds).
CListPanel::Shown CListPanel::ShownNow() const {
    Shown shown = {};
    shown.frame = FrameShownNow(*this);
    shown.top = m_scrollBar.m_nPos;
    shown.scrollPressed = m_scrollBar.m_bPressed;
    shown.viewResets = m_nViewResets;
    shown.selected = m_nSelected;
    shown.shownPlaying = m_nShownPlaying;
    shown.seekPressed = m_seekBar.m_bPressed;
    if (!m_pOwner) {
        return shown;
    }
    const CTrackList& tracks = m_pOwner->Tracks();
    shown.trackCount = tracks.GetCount();
    shown.firstTrack = reinterpret_cast<intptr_t>(tracks.head);
    shown.lastTrack = reinterpret_cast<intptr_t>(tracks.tail);
    shown.totalTime = tracks.GetTotalTime();
    shown.mixedArtists = tracks.mixedArtists;
    shown.form = tracks.mixedArtists ? m_pOwner->PrintForm() : m_pOwner->PrintForm2();

    const TrackEntry* track = PlayingTrack();
    shown.playing = reinterpret_cast<intptr_t>(track);
    shown.playingDuration = track ? track->duration : 0;
    shown.elapsedSeconds = INTPTR_MIN; // the blank read-out
    if (PlayState() == 0) {
        return shown;
    }
    shown.elapsedSeconds = tracks.curPos / 1000;
    if (track) {
        // The knob is drawn where the last paint left seekPos (PaintKnobs).
        const int seekLen = track->duration;
        const int seekPos = std::min(m_seekBar.m_nPos, seekLen);
        shown.knobShown = 1;
        shown.knobX = list_layout::KnobX(seekPos, seekLen);
    }
    return shown;
}

void CListPanel::Refresh() {
    if (!m_hWnd) {
        return;
    }
    const Shown now = ShownNow();
    if (m_shown.Changed(now)) {
        Paint(nullptr);
        return;
    }
    // Nothing to draw; the knob still moves on with playback as a paint
    // would have moved it, so that it shows the time of this tick next.
    if (now.knobShown && !m_seekBar.m_bPressed) {
        m_seekBar.m_nPos = std::max(m_pOwner->Tracks().curPos, 0);
    }
}
