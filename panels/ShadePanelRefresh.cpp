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
    const RECT client = ClientRect();
    shown.width = client.right;
    shown.height = client.bottom;
    shown.focused = m_hWnd && GetFocus() == m_hWnd;
    shown.closeHot = m_close.m_bHot;
    shown.shadeHot = m_shade.m_bHot;
    shown.looks = m_nLooks;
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
    if (!m_hWnd) {
        return;
    }
    const Shown now = ShownNow();
    if (m_shown.Changed(now)) {
        Paint(nullptr);
    }
}
