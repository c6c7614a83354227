// A clickable area of a panel: an anchored rectangle with press state.
// Negative coordinates count from the right or bottom edge of the client area
// and are resolved against the present client size at every use.
#pragma once

#include <windows.h>

class CSkinRegion {
public:
    CSkinRegion() = default;
    CSkinRegion(int left, int top, int right, int bottom) : m_rc{left, top, right, bottom} {}
    virtual ~CSkinRegion() = default;

    POINT m_ptDown{0, 0};  // client point of the press that hit the region
    RECT m_rc{0, 0, 0, 0}; // anchored rectangle
    BOOL m_bPressed = FALSE;
    BOOL m_bHot = FALSE; // pressed, and the pointer inside at the last test

    // Ends a press without acting on it; tells whether one was under way.
    bool CancelPress() {
        const bool wasPressed = m_bPressed != FALSE;
        m_bPressed = FALSE;
        m_bHot = FALSE;
        return wasPressed;
    }
};

// The list panel's vertical scroll bar: m_rc is the thumb at its top position,
// m_rcTrack the groove. m_nPos is the first visible row, m_nMax the largest.
class CScrollBarRegion : public CSkinRegion {
public:
    CScrollBarRegion() = default;
    CScrollBarRegion(RECT thumb, RECT track)
        : CSkinRegion(thumb.left, thumb.top, thumb.right, thumb.bottom), m_rcTrack(track) {}

    int m_nPos = 0;
    int m_nMax = 0;
    RECT m_rcTrack{0, 0, 0, 0};
};

// The list panel's seek bar: m_rc is the knob at the start, m_rcTrack the
// groove. m_nPos is the knob position in ms, m_nMax the track's duration.
class CSeekBarRegion : public CSkinRegion {
public:
    CSeekBarRegion() = default;
    CSeekBarRegion(RECT knob, RECT track)
        : CSkinRegion(knob.left, knob.top, knob.right, knob.bottom), m_rcTrack(track) {}

    int m_nPos = 0;
    int m_nMax = 0;
    RECT m_rcTrack{0, 0, 0, 0};
};

// The anchored-rectangle rule: negative horizontal values are added to the
// client right edge, negative vertical values to the client bottom edge.
RECT ResolveAnchoredRect(const RECT& anchored, const RECT& client);

// Half-open hit test: left <= x < right and top <= y < bottom.
inline bool RectContains(const RECT& rc, int x, int y) {
    return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
}
