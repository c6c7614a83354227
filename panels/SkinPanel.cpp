/*
 * Gives the panels their shared mouse handling, font and window bindings. Bind and SetCursors
 * supply the handles; after that a button press marks one region and captures the mouse, moves
 * drag the window or redraw the pressed button, and the release acts on the marked region.
 * HitRegion ties these steps together by testing the point against the present client size and
 * refreshing the hot flag that painting reads. Closing and shade changes are handed to the owner.
 */
#include "panels/SkinPanel.h"

#include <initializer_list>

#include "common/FindThreadWindow.h"
#include "panels/PanelOwner.h"

CSkinPanel::~CSkinPanel() = default;

HFONT CSkinPanel::SetFontSize(int height) {
    // The old font goes before the new one is made, as the panel never
    // holds two.
    m_hFont.Reset();
    LOGFONTA lf = {};
    lf.lfHeight = height;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DRAFT_QUALITY;
    lf.lfPitchAndFamily = FF_MODERN | FIXED_PITCH;
    lstrcpynA(lf.lfFaceName, "MS UI Gothic", LF_FACESIZE);
    m_hFont.Reset(CreateFontIndirectA(&lf));
    ++m_nLooks;
    // m_hFont keeps ownership, so the returned handle is valid only until the next call.
    return m_hFont;
}

void CSkinPanel::Bind(IPanelOwner* owner, HWND hwnd, HBITMAP skin, HBITMAP textBitmap) {
    m_pOwner = owner;
    m_hWnd = hwnd;
    m_hSkinBitmap = skin;
    m_hTextBitmap = textBitmap;
    ++m_nLooks;
    // The host windows are looked up only here; one that is null now stays out of snapping until
    // the next Bind.
    m_hWndMain = FindThreadWindow("Winamp v1.x");
    m_hWndPlaylist = FindThreadWindow("Winamp PE");
    m_hWndBrowser = FindThreadWindow("Winamp MB");
    m_hWndEqualizer = FindThreadWindow("Winamp EQ");
}

void CSkinPanel::SetCursors(HCURSOR title, HCURSOR slider, HCURSOR close, HCURSOR normal,
                            HCURSOR scroll, HCURSOR size, HCURSOR shade) {
    m_hCursorTitle = title;
    m_hCursorSlider = slider;
    m_hCursorClose = close;
    m_hCursorNormal = normal;
    m_hCursorScroll = scroll;
    m_hCursorSize = size;
    m_hCursorShade = shade;
}

RECT CSkinPanel::ClientRect() const {
    // Without a window the rectangle stays empty, and anchored edges then resolve against a size
    // of 0.
    RECT rc = {0, 0, 0, 0};
    if (m_hWnd) {
        GetClientRect(m_hWnd, &rc);
    }
    return rc;
}

// In a client 275 wide, a left edge of -10 resolves to 265.
RECT CSkinPanel::ResolveRect(const RECT& anchored) const {
    return ResolveAnchoredRect(anchored, ClientRect());
}

bool CSkinPanel::HitRegion(CSkinRegion& region, int x, int y) const {
    const bool inside = RectContains(ResolveRect(region.m_rc), x, y);
    // Hovering alone never makes a region hot, so a new press has to set m_bHot itself.
    region.m_bHot = inside && region.m_bPressed;
    return inside;
}

HCURSOR CSkinPanel::UpdateCursor(int x, int y) {
    if (m_pOwner && m_pOwner->UsesHostCursors()) {
        return SetCursor(LoadCursor(nullptr, IDC_ARROW));
    }
    HCURSOR cursor = m_hCursorNormal;
    if (HitRegion(m_title, x, y)) {
        cursor = m_hCursorTitle;
    }
    if (HitRegion(m_close, x, y)) {
        cursor = m_hCursorClose;
    }
    if (HitRegion(m_shade, x, y)) {
        cursor = m_hCursorShade;
    }
    // These tests come after the hover tests so that a pressed region keeps its cursor when the
    // pointer is over another one.
    if (m_close.m_bPressed) {
        cursor = m_hCursorClose;
    }
    if (m_title.m_bPressed) {
        cursor = m_hCursorTitle;
    }
    if (m_shade.m_bPressed) {
        cursor = m_hCursorShade;
    }
    return SetCursor(cursor);
}

BOOL CSkinPanel::OnMouseMove(UINT, int x, int y) {
    UpdateCursor(x, y);
    if (m_title.m_bPressed) {
        RECT rc;
        GetWindowRect(m_hWnd, &rc);
        // The points are relative to the window, so the difference is how far it lags behind the
        // pointer. Pressed at x = 40 and now at 47, it moves by 7, which puts the pointer back at
        // 40; m_ptDown therefore stays as it is.
        OffsetRect(&rc, x - m_title.m_ptDown.x, y - m_title.m_ptDown.y);
        // Fixed partners first, then the windows that come and go, looked up
        // at every move.
        const HWND fixed[] = {m_hWndBrowser, m_hWndEqualizer, m_hWndPlaylist, m_hWndMain};
        // All targets share rc, so each one starts from the rectangle as the earlier ones left it.
        for (HWND target : fixed) {
            if (target) {
                SnapToWindow(target, &rc);
            }
        }
        for (const char* className : {"avswnd", "MorvelLyrics", "Winamp AL"}) {
            if (HWND target = FindThreadWindow(className)) {
                SnapToWindow(target, &rc);
            }
        }
        SetWindowPos(m_hWnd, nullptr, rc.left, rc.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return TRUE;
    }
    if (m_close.m_bPressed) {
        // UpdateCursor skips its hit tests when the host's cursors are used, so the hot flag is
        // refreshed here before the paint.
        HitRegion(m_close, x, y);
        Paint(nullptr);
        return TRUE;
    }
    if (m_shade.m_bPressed) {
        HitRegion(m_shade, x, y);
        Paint(nullptr);
        return TRUE;
    }
    return FALSE;
}

BOOL CSkinPanel::OnLButtonDown(UINT, int x, int y) {
    // The first hit wins, so the buttons come before the title bar in case they overlap it.
    CSkinRegion* const regions[] = {&m_close, &m_shade, &m_title};
    for (CSkinRegion* region : regions) {
        if (!HitRegion(*region, x, y)) {
            continue;
        }
        region->m_ptDown = POINT{x, y};
        region->m_bPressed = TRUE;
        region->m_bHot = TRUE;
        // With the capture, moves and the release arrive even when the pointer has left the
        // window.
        SetCapture(m_hWnd);
        if (region != &m_title) {
            Paint(nullptr);
        }
        return TRUE;
    }
    return FALSE;
}

BOOL CSkinPanel::OnLButtonUp(UINT, int x, int y) {
    if (m_close.m_bPressed) {
        // The flags go first because ReleaseCapture sends WM_CAPTURECHANGED before it returns; an
        // OnCaptureLost call from there then finds no press to cancel.
        m_close.m_bPressed = m_close.m_bHot = FALSE;
        ReleaseCapture();
        // A release outside the button ends the press without closing, which lets the user back
        // out.
        if (HitRegion(m_close, x, y) && m_pOwner) {
            m_pOwner->OnWindowClosed();
            ShowWindow(m_hWnd, SW_HIDE);
        }
        return TRUE;
    }
    if (m_shade.m_bPressed) {
        m_shade.m_bPressed = m_shade.m_bHot = FALSE;
        ReleaseCapture();
        if (HitRegion(m_shade, x, y) && m_pOwner) {
            SetWindowShade(!m_pOwner->IsWindowShade());
            // The shade switch may have changed the active panel.
            if (m_pOwner->ActivePanel()) {
                m_pOwner->ActivePanel()->Paint(nullptr);
            }
        }
        return TRUE;
    }
    if (m_title.m_bPressed) {
        m_title.m_bPressed = m_title.m_bHot = FALSE;
        ReleaseCapture();
        return TRUE;
    }
    return FALSE;
}

BOOL CSkinPanel::OnLButtonDblClk(UINT, int x, int y) {
    if (!HitRegion(m_title, x, y)) {
        return FALSE;
    }
    if (m_pOwner) {
        SetWindowShade(!m_pOwner->IsWindowShade());
        if (m_pOwner->ActivePanel()) {
            m_pOwner->ActivePanel()->Paint(nullptr);
        }
    }
    return TRUE;
}

void CSkinPanel::OnClose() {
    // This asks the host's main window to close, not just the panel's window. The message is
    // posted, so the call returns before the host handles it.
    if (m_hWndMain) {
        PostMessageA(m_hWndMain, WM_CLOSE, 0, 0);
    }
}

void CSkinPanel::OnCaptureLost() {
    // Each result is stored before the test, as joining the calls with || would skip the second
    // cancel. All the flags are clear by the time Paint reads them.
    const bool closing = m_close.CancelPress();
    const bool shading = m_shade.CancelPress();
    m_title.CancelPress();
    if (closing || shading) {
        Paint(nullptr); // the pressed picture goes
    }
}

void CSkinPanel::SetWindowShade(BOOL shaded) {
    if (m_pOwner) {
        m_pOwner->ApplyWindowShade(m_hWnd, shaded);
    }
}
