// The poll timer's repaint of the shade bar: a paint only when something it
// shows has changed (see ListPanelRefresh.cpp).
#include "album/TrackList.h"
#include "panels/PanelOwner.h"
#include "panels/ShadePanel.h"

// Everything Paint reads: the size, font and skin, focus, the pressed
// buttons, and what the bar's text is made of (the album, the print forms,
// the current track).
CShadePanel::Shown CShadePanel::ShownNow() const {
    Shown shown = {};
    shown.frame = FrameShownNow(*this);
    if (!m_pOwner) {
        return shown;
    }
    const CTrackList& tracks = m_pOwner->Tracks();
    shown.viewResets = m_pOwner->ListViewResets();
    shown.firstTrack = reinterpret_cast<intptr_t>(tracks.head);
    shown.lastTrack = reinterpret_cast<intptr_t>(tracks.tail);
    shown.mixedArtists = tracks.mixedArtists;
    shown.printForm = m_pOwner->PrintForm();
    shown.printForm2 = m_pOwner->PrintForm2();
    shown.current = tracks.curIndex;
    shown.currentTrack = reinterpret_cast<intptr_t>(tracks.GetAt(tracks.curIndex));
    return shown;
}

void CShadePanel::Refresh() {
    if (m_hWnd && m_shown.Changed(ShownNow())) {
        Paint(nullptr);
    }
}
