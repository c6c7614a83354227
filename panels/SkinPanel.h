// The abstract base of the plug-in window's two panels: the bitmaps, cursors,
// font and host windows they share, the three regions every panel has (close,
// window shade, title bar) and the default mouse behaviour (cursor choice,
// title-bar drag with snapping, the two title-bar buttons, double click).
#pragma once

#include <windows.h>

#include "common/GdiGuards.h"
#include "panels/SkinRegion.h"

class IPanelOwner;

class CSkinPanel {
public:
    CSkinPanel() = default;
    CSkinPanel(const CSkinPanel&) = delete;
    CSkinPanel& operator=(const CSkinPanel&) = delete;

    // Virtual operations in slot order.
    virtual ~CSkinPanel();
    virtual void ResetView() {}
    virtual HFONT SetFontSize(int height);
    virtual void Paint(HDC hdc) = 0;
    virtual void PaintItems(HDC) {}
    virtual HCURSOR UpdateCursor(int x, int y);
    virtual BOOL OnMouseMove(UINT flags, int x, int y);
    virtual BOOL OnLButtonDown(UINT flags, int x, int y);
    virtual BOOL OnLButtonUp(UINT flags, int x, int y);
    virtual BOOL OnLButtonDblClk(UINT flags, int x, int y);
    virtual BOOL OnRButtonUp(UINT, int, int) { return FALSE; }
    virtual void OnMouseWheel(UINT, short, int, int) {}
    virtual void SetWindowShade(BOOL shaded);
    virtual void OnClose();
    virtual BOOL SnapToWindow(HWND target, RECT* rc);
    // The window lost the mouse capture to another window (Alt+Tab, a menu, a
    // dialog) while a region was pressed: the release will never come, so the
    // press ends here without acting, and no drag goes on with no button held.
    virtual void OnCaptureLost();
    // The poll timer's repaint: paints only when something the panel shows
    // has changed since its last paint (the base: always).
    virtual void Refresh() { Paint(nullptr); }

    void Bind(IPanelOwner* owner, HWND hwnd, HBITMAP skin, HBITMAP textBitmap);
    void SetCursors(HCURSOR title, HCURSOR slider, HCURSOR close, HCURSOR normal, HCURSOR scroll,
                    HCURSOR size, HCURSOR shade);
    RECT ResolveRect(const RECT& anchored) const;
    RECT ClientRect() const;
    // Resolves a region's rectangle, updates its hot state and tells whether
    // the point is inside it.
    bool HitRegion(CSkinRegion& region, int x, int y) const;

    // Draws text glyph by glyph from the host's glyph bitmap.
    void DrawSkinText(HDC hdc, RECT rc, const char* text, BOOL leftAligned, BOOL fill);

    IPanelOwner* m_pOwner = nullptr;
    HBITMAP m_hSkinBitmap = nullptr;
    HBITMAP m_hTextBitmap = nullptr;
    HCURSOR m_hCursorTitle = nullptr;
    HCURSOR m_hCursorSlider = nullptr;
    HCURSOR m_hCursorClose = nullptr;
    HCURSOR m_hCursorNormal = nullptr;
    HCURSOR m_hCursorScroll = nullptr;
    HCURSOR m_hCursorSize = nullptr;
    HCURSOR m_hCursorShade = nullptr;
    gdi::OwnedFont m_hFont; // made by SetFontSize; the bitmaps and cursors are borrowed
    HWND m_hWnd = nullptr;
    HWND m_hWndMain = nullptr;
    HWND m_hWndPlaylist = nullptr;
    HWND m_hWndBrowser = nullptr;
    HWND m_hWndEqualizer = nullptr;
    CSkinRegion m_close;
    CSkinRegion m_shade;
    CSkinRegion m_title;
    // Frames composed and copied to the window: the tests' paint counter.
    int m_nPaints = 0;
    // Counts changes of the font or the bitmaps (SetFontSize, Bind): a new
    // handle may have the value of one just deleted.
    int m_nLooks = 0;
};
