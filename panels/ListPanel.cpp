// The list panel's regions, its view state and the selection moves.
#include "panels/ListPanel.h"

#include <algorithm>

#include "album/TrackList.h"
#include "common/HostMessages.h"
#include "panels/ListPanelLayout.h"
#include "panels/PanelOwner.h"

// Keeps the list's selection, scroll position and playing row, and answers which track lies under
// a point. The constructor places the regions, with negative coordinates counted from the right or
// bottom edge. Selection moves and a change of playing track both go through ScrollIntoView, which
// only shifts the top row; painting is a separate step. Track data comes through the owner, and
// without one the queries report an empty, stopped list.
CListPanel::CListPanel()
    : m_sizeGrip(-20, -20, -1, -1), m_scrollBar(RECT{-16, 20, -8, 37}, RECT{-16, 20, -8, -38}),
      m_seekBar(RECT{15, -29, 23, -12}, RECT{15, -29, 121, -12}), m_prevButton(-145, -15, -139, -9),
      m_playButton(-136, -15, -128, -9), m_pauseButton(-126, -15, -118, -9),
      m_stopButton(-116, -15, -109, -9), m_nextButton(-107, -15, -101, -9),
      m_ejectButton(-98, -15, -91, -9), m_scrollUp(-15, -36, -7, -32),
      m_scrollDown(-15, -30, -7, -26) {
    m_close = CSkinRegion(-10, 3, -3, 10);
    m_shade = CSkinRegion(-20, 3, -13, 10);
    m_title = CSkinRegion(0, 0, -20, 14);
}

// The row height and visible row count stay, as they describe the last layout and not the album.
void CListPanel::ResetView() {
    ++m_nViewResets;
    m_nSelected = -1;
    m_nShownPlaying = 0;
    m_scrollBar.m_nPos = 0;
    m_scrollBar.m_nMax = 0;
}

// With nothing selected (-1) the first step lands on row 0; on the last track the selection stays
// put.
void CListPanel::SelectNext() {
    if (m_nSelected < TrackCount() - 1) {
        ++m_nSelected;
    }
    ScrollIntoView(m_nSelected);
    PaintActivePanel();
}

void CListPanel::SelectPrevious() {
    m_nSelected = std::max(m_nSelected - 1, 0);
    ScrollIntoView(m_nSelected);
    PaintActivePanel();
}

// Scrolls only when the track changes, so the ticks in between leave the user's own scrolling
// alone.
void CListPanel::FollowPlaying(int playing) {
    if (playing == m_nShownPlaying) {
        return;
    }
    m_nShownPlaying = playing;
    ScrollIntoView(playing);
}

// m_nVisibleRows is measured only when the list is painted, so while the
// window is shaded it keeps the count of the list's last real layout.
void CListPanel::ScrollIntoView(int index) {
    int& top = m_scrollBar.m_nPos;
    const int rows = std::max(m_nVisibleRows, 1);
    if (index < top) {
        top = std::max(index, 0);
    } else if (index > top + rows - 1) {
        // Puts index on the last visible row: with 5 rows and top 0, index 7 gives top 3, showing
        // 3 to 7.
        top = std::max(index - rows + 1, 0);
    }
}

void CListPanel::PaintActivePanel() {
    CSkinPanel* active = m_pOwner ? m_pOwner->ActivePanel() : nullptr;
    (active ? active : this)->Paint(nullptr);
}

bool CListPanel::InRowArea(int x, int y) const {
    const RECT client = ClientRect();
    using namespace list_layout;
    return RectContains(RECT{kRowsLeft, kRowAreaTop, client.right - kRowAreaLessRight,
                             client.bottom - kRowAreaLessBottom},
                        x, y);
}

int CListPanel::TrackAt(int y) const {
    if (m_nRowHeight <= 0) {
        return -1; // not painted yet: no rows laid out
    }
    // With rows 10 pixels high, y 45 gives (45 - 22) / 10 = row 2, which is track 5 when the top
    // is 3.
    const int row = (y - list_layout::kRowsTop) / m_nRowHeight;
    if (row < m_nVisibleRows && row < TrackCount()) {
        return m_scrollBar.m_nPos + row;
    }
    return -1;
}

int CListPanel::TrackCount() const {
    return m_pOwner ? m_pOwner->Tracks().GetCount() : 0;
}

TrackEntry* CListPanel::PlayingTrack() const {
    return m_pOwner ? m_pOwner->Tracks().GetAt(m_pOwner->Tracks().curIndex) : nullptr;
}

int CListPanel::PlayState() const {
    return m_pOwner ? static_cast<int>(SendHostMessage(m_pOwner->HostWindow(), HOSTMSG_PLAYSTATE))
                    : 0;
}

void CListPanel::SendCommand(WPARAM id) const {
    if (m_hWndMain) {
        SendHostCommand(m_hWndMain, id);
    }
}
