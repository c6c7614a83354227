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

// A region that slides along a groove: m_rc is the slider at the groove's
// start, m_rcTrack the groove; m_nPos is the position, m_nMax its largest value.
class CSliderRegion : public CSkinRegion {
public:
    CSliderRegion() = default;
    CSliderRegion(RECT slider, RECT track)
        : CSkinRegion(slider.left, slider.top, slider.right, slider.bottom), m_rcTrack(track) {}

    int m_nPos = 0;
    int m_nMax = 0;
    RECT m_rcTrack{0, 0, 0, 0};
};

// The list panel's vertical scroll bar: the thumb at its top position; the
// position is the first visible row, the largest the last allowed one.
class CScrollBarRegion : public CSliderRegion {
public:
    using CSliderRegion::CSliderRegion;
};

// The list panel's seek bar: the knob at the start; the position is in ms
// within the playing track, the largest the track's duration.
class CSeekBarRegion : public CSliderRegion {
public:
    using CSliderRegion::CSliderRegion;
};

// The anchored-rectangle rule: negative horizontal values are added to the
// client right edge, negative vertical values to the client bottom edge.
RECT ResolveAnchoredRect(const RECT& anchored, const RECT& client);

// Half-open hit test: left <= x < right and top <= y < bottom.
inline bool RectContains(const RECT& rc, int x, int y) {
    return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
}
