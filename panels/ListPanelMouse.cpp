// The list panel's mouse handling: cursor choice, the resize grip, the scroll
// bar (thumb, track, arrows, wheel), the seek bar, the mini transport buttons
// and selecting or playing a row. What the list panel does not take goes to
// the base (title-bar drag, close and window-shade buttons).
#include <algorithm>
#include <climits>

#include "album/TrackList.h"
#include "common/HostMessages.h"
#include "panels/PanelOwner.h"
#include "panels/ListPanel.h"
#include "panels/ListPanelLayout.h"

namespace {

using namespace list_layout;

int Clamp(int value, int low, int high) {
    return std::max(low, std::min(value, high));
}

// value * numerator / denominator without overflowing 32 bits.
int Scale(int value, int numerator, int denominator) {
    return static_cast<int>(static_cast<long long>(value) * numerator / denominator);
}

// One axis of a drag of the resize grip: whether the window changes, the
// extent it takes and how far the press point moves with it.
struct GripStep {
    bool changed;
    int extent;
    int moved;
};

// Growing starts one pixel past the press point and takes whole steps up to
// it; shrinking needs a whole step and stops at minimum, the press point
// then moving by what the window really shrank.
GripStep StepGrip(int pointer, int down, int client, int window, int step, int minimum) {
    if (pointer >= down + 1) {
        const int d = ((pointer - down - 1) / step + 1) * step;
        if (client + d >= minimum) {
            return {true, client + d, d};
        }
    } else if (pointer <= down - step) {
        const int d = ((pointer - down + step) / step - 1) * step;
        if (client + d >= minimum) {
            return {true, client + d, d};
        }
        return {true, minimum, minimum - window};
    }
    return {false, client, 0};
}

} // namespace

void CListPanel::Capture(CSkinRegion& region, int x, int y) {
    region.m_ptDown = POINT{x, y};
    region.m_bPressed = TRUE;
    region.m_bHot = TRUE;
    SetCapture(m_hWnd);
}

HCURSOR CListPanel::UpdateCursor(int x, int y) {
    if (m_pOwner && m_pOwner->UsesHostCursors()) {
        const bool onGrip = HitRegion(m_sizeGrip, x, y);
        return SetCursor(LoadCursor(nullptr, onGrip ? IDC_SIZENWSE : IDC_ARROW));
    }
    bool chosen = false;
    HCURSOR cursor = nullptr;
    auto choose = [&](HCURSOR c) {
        chosen = true;
        cursor = c;
    };
    if (HitRegion(m_sizeGrip, x, y)) {
        choose(m_hCursorSize);
    }
    if (RectContains(ResolveRect(m_scrollBar.m_rcTrack), x, y)) {
        choose(m_hCursorScroll);
    }
    if (RectContains(ResolveRect(m_seekBar.m_rcTrack), x, y)) {
        choose(m_hCursorSlider);
    }
    // A drag keeps its cursor wherever the pointer goes.
    if (m_sizeGrip.m_bPressed) {
        choose(m_hCursorSize);
    }
    if (m_scrollBar.m_bPressed) {
        choose(m_hCursorScroll);
    }
    if (m_close.m_bPressed) {
        choose(m_hCursorClose);
    }
    if (m_title.m_bPressed) {
        choose(m_hCursorTitle);
    }
    if (m_shade.m_bPressed) {
        choose(m_hCursorShade);
    }
    if (!chosen) {
        return CSkinPanel::UpdateCursor(x, y);
    }
    return SetCursor(cursor);
}

BOOL CListPanel::OnMouseMove(UINT flags, int x, int y) {
    UpdateCursor(x, y);
    const RECT client = ClientRect();
    if ((flags & MK_LBUTTON) && m_sizeGrip.m_bPressed) {
        Resize(x, y);
        return TRUE;
    }
    if (m_scrollBar.m_bPressed) {
        // The drag spans the track less the thumb. A window of 76 pixels or
        // less (only from a hand-edited settings file) leaves the top alone,
        // as the press on the track does.
        const int span = client.bottom - kThumbDragLess;
        if (client.bottom > kMinScrollHeight) {
            const int t = Clamp(y - kThumbDragOrigin, 0, span);
            const int n = Scale(m_scrollBar.m_nMax, t, span);
            if (n != m_scrollBar.m_nPos) {
                m_scrollBar.m_nPos = std::max(n, 0);
                Paint(nullptr);
            }
        }
        return TRUE;
    }
    if (m_seekBar.m_bPressed) {
        const int seekLen = m_seekBar.m_nMax;
        if (seekLen > 0) {
            const int t = Clamp(x - kSeekLeft, 0, kSeekSpan);
            const int p = Scale(seekLen, t, kSeekSpan);
            if (p != m_seekBar.m_nPos) {
                m_seekBar.m_nPos = std::max(p, 0);
                Paint(nullptr);
            }
        }
        return TRUE;
    }
    return CSkinPanel::OnMouseMove(flags, x, y);
}

// Grows and shrinks the window in whole tiles, never below the smallest
// size; the press point moves along with every step taken.
void CListPanel::Resize(int x, int y) {
    const RECT client = ClientRect();
    RECT window = {};
    GetWindowRect(m_hWnd, &window);
    POINT& down = m_sizeGrip.m_ptDown;
    const GripStep across =
        StepGrip(x, down.x, client.right, window.right - window.left, kStepAcross, kMinWidth);
    const GripStep downward =
        StepGrip(y, down.y, client.bottom, window.bottom - window.top, kStepDown, kMinHeight);
    down.x += across.moved;
    down.y += downward.moved;
    if (across.changed || downward.changed) {
        SetWindowPos(m_hWnd, nullptr, 0, 0, across.extent, downward.extent,
                     SWP_NOMOVE | SWP_NOZORDER);
    }
}

CListPanel::Press CListPanel::HitPress(int x, int y) {
    if (HitRegion(m_sizeGrip, x, y)) {
        return Press::SizeGrip;
    }
    // The thumb and the knob sit where the position puts them on the groove.
    const RECT scrollTrack = ResolveRect(m_scrollBar.m_rcTrack);
    RECT thumb = ResolveRect(m_scrollBar.m_rc);
    if (m_scrollBar.m_nMax != 0) {
        const int span = scrollTrack.bottom - (thumb.bottom - thumb.top) - scrollTrack.top;
        OffsetRect(&thumb, 0, Scale(span, m_scrollBar.m_nPos, m_scrollBar.m_nMax));
    }
    if (RectContains(thumb, x, y)) {
        return Press::ScrollThumb;
    }
    const RECT seekTrack = ResolveRect(m_seekBar.m_rcTrack);
    RECT knob = ResolveRect(m_seekBar.m_rc);
    if (m_seekBar.m_nMax != 0) {
        const int span = seekTrack.right - (knob.right - knob.left) - seekTrack.left;
        OffsetRect(&knob, Scale(span, m_seekBar.m_nPos, m_seekBar.m_nMax), 0);
    }
    if (RectContains(knob, x, y)) {
        return Press::SeekKnob;
    }
    if (HitRegion(m_scrollDown, x, y)) {
        return Press::ScrollDown;
    }
    if (HitRegion(m_scrollUp, x, y)) {
        return Press::ScrollUp;
    }
    if (RectContains(scrollTrack, x, y)) {
        return Press::ScrollTrack;
    }
    if (RectContains(seekTrack, x, y)) {
        return Press::SeekTrack;
    }
    return Press::Nothing;
}

BOOL CListPanel::OnLButtonDown(UINT flags, int x, int y) {
    const int height = ClientRect().bottom;
    int& top = m_scrollBar.m_nPos;
    const int maxTop = m_scrollBar.m_nMax;
    switch (HitPress(x, y)) {
        case Press::SizeGrip:
            Capture(m_sizeGrip, x, y);
            return TRUE;
        case Press::ScrollThumb:
            Capture(m_scrollBar, x, y);
            Paint(nullptr);
            return TRUE;
        case Press::SeekKnob:
            Capture(m_seekBar, x, y);
            Paint(nullptr);
            return TRUE;
        case Press::ScrollDown:
            top = std::max(std::min(top + 4, maxTop), 0);
            Paint(nullptr);
            return TRUE;
        case Press::ScrollUp:
            top = std::max(top - 4, 0);
            Paint(nullptr);
            return TRUE;
        case Press::ScrollTrack:
            // The thumb jumps to centre on the pointer and the drag goes on from
            // there. A window too low for a track span leaves the top alone.
            if (height > kMinScrollHeight) {
                const int span = height - kThumbPaintLess;
                const int n = Scale(maxTop, Clamp(y - kThumbJumpOrigin, 0, span), span);
                if (n != top) {
                    top = std::max(n, 0);
                }
            }
            Capture(m_scrollBar, x, y);
            Paint(nullptr);
            return TRUE;
        case Press::SeekTrack: {
            const int p =
                Scale(m_seekBar.m_nMax, Clamp(x - kSeekJumpOrigin, 0, kSeekSpan), kSeekSpan);
            if (p != m_seekBar.m_nPos) {
                m_seekBar.m_nPos = std::max(p, 0);
            }
            Capture(m_seekBar, x, y);
            Paint(nullptr);
            return TRUE;
        }
        case Press::Nothing:
            break;
    }
    if (OnTransportButton(flags, x, y)) {
        return TRUE;
    }
    if (InRowArea(x, y)) {
        m_nSelected = TrackAt(y);
    }
    return CSkinPanel::OnLButtonDown(flags, x, y);
}

// The six mini transport buttons act at once on the press.
bool CListPanel::OnTransportButton(UINT flags, int x, int y) {
    const bool shift = (flags & MK_SHIFT) != 0;
    const bool control = (flags & MK_CONTROL) != 0;
    // The command for Shift, for Ctrl without Shift, and for neither.
    auto command = [&](WPARAM withShift, WPARAM withControl, WPARAM plain) {
        SendCommand(shift ? withShift : control ? withControl : plain);
    };
    const int current = m_pOwner ? m_pOwner->Tracks().curIndex : -1;
    if (HitRegion(m_prevButton, x, y)) {
        if (m_pOwner && !m_pOwner->PlayTrack(current - 1)) {
            m_pOwner->PlayTrack(TrackCount() - 1);
        }
        return true;
    }
    if (HitRegion(m_playButton, x, y)) {
        if (shift || control) {
            command(HOSTCMD_PLAY_SHIFT, HOSTCMD_PLAY_CTRL, 0);
        } else if (m_pOwner) {
            m_pOwner->PlayTrack(m_nShownPlaying);
        }
        return true;
    }
    if (HitRegion(m_pauseButton, x, y)) {
        command(HOSTCMD_PAUSE_SHIFT, HOSTCMD_PAUSE_CTRL, HOSTCMD_PAUSE);
        return true;
    }
    if (HitRegion(m_stopButton, x, y)) {
        command(HOSTCMD_STOP_SHIFT, HOSTCMD_STOP_CTRL, HOSTCMD_STOP);
        return true;
    }
    if (HitRegion(m_nextButton, x, y)) {
        if (m_pOwner && !m_pOwner->PlayTrack(current + 1)) {
            m_pOwner->PlayTrack(0);
        }
        return true;
    }
    if (HitRegion(m_ejectButton, x, y)) {
        SendCommand(HOSTCMD_OPEN);
        return true;
    }
    return false;
}

BOOL CListPanel::OnLButtonUp(UINT flags, int x, int y) {
    if (m_sizeGrip.m_bPressed) {
        m_sizeGrip.m_bPressed = m_sizeGrip.m_bHot = FALSE;
        ReleaseCapture();
        return TRUE;
    }
    if (m_scrollBar.m_bPressed) {
        m_scrollBar.m_bPressed = m_scrollBar.m_bHot = FALSE;
        ReleaseCapture();
        Paint(nullptr);
        return TRUE;
    }
    if (m_seekBar.m_bPressed) {
        const TrackEntry* track = PlayingTrack();
        if (m_pOwner && m_pOwner->IsAlbumLoaded() && m_seekBar.m_nMax > 0 && track) {
            // Compared unsigned: a track under a second long seeks to the
            // knob's position itself.
            const unsigned offset = std::min(static_cast<unsigned>(m_seekBar.m_nPos),
                                             static_cast<unsigned>(track->duration - 1000));
            // Start times of inflated members reach INT_MAX; the sum stops there.
            const long long target = static_cast<long long>(m_pOwner->Tracks().curStart) + offset;
            m_pOwner->SeekTo(target > INT_MAX ? INT_MAX : static_cast<int>(target));
        }
        m_seekBar.m_bPressed = m_seekBar.m_bHot = FALSE;
        ReleaseCapture();
        return TRUE;
    }
    return CSkinPanel::OnLButtonUp(flags, x, y);
}

BOOL CListPanel::OnLButtonDblClk(UINT flags, int x, int y) {
    // The row is the one the first click of the pair selected.
    if (InRowArea(x, y)) {
        if (m_nSelected != -1 && m_nSelected < TrackCount() && m_pOwner) {
            m_pOwner->PlayTrack(m_nSelected);
        }
        return CSkinPanel::OnLButtonDblClk(flags, x, y);
    }
    // The class asks for double clicks, so a quick second click anywhere
    // else (a mini transport button, a scroll arrow) arrives as one: it is a
    // second press there. The title bar keeps its own double click.
    if (HitRegion(m_title, x, y)) {
        return CSkinPanel::OnLButtonDblClk(flags, x, y);
    }
    return OnLButtonDown(flags, x, y);
}

BOOL CListPanel::OnRButtonUp(UINT, int x, int y) {
    if (InRowArea(x, y)) {
        m_nSelected = TrackAt(y);
    }
    return FALSE;
}

void CListPanel::OnMouseWheel(UINT, short delta, int, int) {
    m_nWheelDelta = static_cast<short>(m_nWheelDelta + delta);
    if (m_nWheelDelta > -WHEEL_DELTA && m_nWheelDelta < WHEEL_DELTA) {
        return;
    }
    int& top = m_scrollBar.m_nPos;
    if (m_nWheelDelta < 0) {
        top = std::max(std::min(top + 3, m_scrollBar.m_nMax), 0);
    } else {
        top = std::max(top - 3, 0);
    }
    Paint(nullptr);
    m_nWheelDelta = static_cast<short>(m_nWheelDelta % WHEEL_DELTA);
}

void CListPanel::OnCaptureLost() {
    // A seek that loses its release seeks nothing: the knob goes back to the
    // playing position at the next paint. The list stays where it was scrolled.
    m_sizeGrip.CancelPress();
    const bool scrolling = m_scrollBar.CancelPress();
    const bool seeking = m_seekBar.CancelPress();
    if (scrolling || seeking) {
        Paint(nullptr);
    }
    CSkinPanel::OnCaptureLost();
}
