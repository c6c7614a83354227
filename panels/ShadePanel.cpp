// The shade bar: left end, filler tiles, right end (focused or not) with the
// width grip and the un-shade and close buttons, and the black text box with
// one line of green text. The width grip widens or narrows the bar in whole
// filler tiles.
#include "panels/ShadePanel.h"

#include <algorithm>

#include "panels/PanelOwner.h"
#include "panels/ComposeOffScreen.h"
#include "common/GdiGuards.h"
#include "panels/ShadeText.h"

namespace {

// Pieces of the skin bitmap (x, y, width, height).
struct Piece {
    int x, y, w, h;
};
constexpr Piece kLeftEnd = {72, 42, 25, 14};
constexpr Piece kFiller = {72, 57, 25, 14};
constexpr Piece kRightEndFocused = {99, 42, 50, 14};
constexpr Piece kRightEndUnfocused = {99, 57, 50, 14};
constexpr Piece kClosePressed = {52, 42, 9, 9};
constexpr Piece kUnshadePressed = {150, 42, 9, 9};

void Copy(HDC to, int x, int y, HDC skin, const Piece& piece, int width) {
    BitBlt(to, x, y, width, piece.h, skin, piece.x, piece.y, SRCCOPY);
}
void Copy(HDC to, int x, int y, HDC skin, const Piece& piece) {
    Copy(to, x, y, skin, piece, piece.w);
}

} // namespace

CShadePanel::CShadePanel() : m_widthGrip(-30, 3, -23, 10) {
    m_close = CSkinRegion(-10, 3, -3, 10);
    m_shade = CSkinRegion(-20, 3, -13, 10);
    m_title = CSkinRegion(0, 0, -30, 14);
}

void CShadePanel::Paint(HDC hdc) {
    const Shown shown = ShownNow();
    const RECT client = ClientRect();
    const int width = client.right;
    const int height = client.bottom;
    const bool painted =
        ComposeOffScreen(hdc, m_hWnd, m_frameImage, m_hSkinBitmap, m_hFont, width, height,
                         [&](HDC frame, HDC skin) { PaintBar(frame, skin, width, height); });
    if (painted) {
        m_shown.Painted(shown);
        ++m_nPaints;
    }
}

void CShadePanel::PaintBar(HDC frame, HDC skin, int width, int height) {
    const bool focused = m_hWnd && GetFocus() == m_hWnd;
    Copy(frame, 0, 0, skin, kLeftEnd);
    // Whole tiles from the left; the last one cut short to what is left.
    for (int x = kLeftEnd.w; x < width - kRightEndFocused.w; x += kFiller.w) {
        Copy(frame, x, 0, skin, kFiller, std::min(kFiller.w, width - kRightEndFocused.w - x));
    }
    Copy(frame, width - kRightEndFocused.w, 0, skin,
         focused ? kRightEndFocused : kRightEndUnfocused);
    if (m_close.m_bHot) {
        Copy(frame, width - 11, 3, skin, kClosePressed);
    }
    if (m_shade.m_bHot) {
        Copy(frame, width - 21, 3, skin, kUnshadePressed);
    }

    const RECT textBox = {5, 4, width - 30, height - 4};
    gdi::OwnedBrush black(CreateSolidBrush(RGB(0, 0, 0)));
    FillRect(frame, &textBox, black);

    SetBkMode(frame, OPAQUE);
    SetBkColor(frame, RGB(0, 0, 0));
    SetTextColor(frame, RGB(0, 255, 0));
    if (m_pOwner) {
        // The UTF-16 forms, as the list draws them.
        wchar_t text[kShadeTextSize];
        const size_t length = ComposeShadeText(text, m_pOwner->Tracks(), m_pOwner->PrintForm(),
                                               m_pOwner->PrintForm2());
        if (length > 0) {
            // Clipped at the text box's right edge, so that a long text
            // never paints over the width grip and the two buttons.
            const RECT clip = {0, 0, textBox.right, height};
            ExtTextOutW(frame, 4, 2, ETO_CLIPPED, &clip, text, static_cast<UINT>(length), nullptr);
        }
    }
}

HCURSOR CShadePanel::UpdateCursor(int x, int y) {
    if (m_pOwner && m_pOwner->UsesHostCursors()) {
        return SetCursor(LoadCursor(nullptr, IDC_ARROW));
    }
    bool chosen = false;
    HCURSOR cursor = nullptr;
    auto choose = [&](HCURSOR c) {
        cursor = c;
        chosen = true;
    };
    if (HitRegion(m_widthGrip, x, y)) {
        choose(m_hCursorSlider);
    }
    // A pressed region keeps its cursor wherever the pointer goes.
    if (m_widthGrip.m_bPressed) {
        choose(m_hCursorSlider);
    }
    if (m_close.m_bPressed) {
        choose(m_hCursorClose);
    }
    if (m_title.m_bPressed) {
        choose(m_hCursorTitle);
    }
    if (m_shade.m_bPressed) {
        choose(m_hCursorNormal);
    }
    if (!chosen) {
        return CSkinPanel::UpdateCursor(x, y);
    }
    return SetCursor(cursor);
}

BOOL CShadePanel::OnMouseMove(UINT flags, int x, int y) {
    UpdateCursor(x, y);
    RECT window;
    RECT client;
    if (!m_widthGrip.m_bPressed || !(flags & MK_LBUTTON) || !GetWindowRect(m_hWnd, &window) ||
        !GetClientRect(m_hWnd, &client)) {
        return CSkinPanel::OnMouseMove(flags, x, y);
    }
    const int d = m_widthGrip.m_ptDown.x;
    const int clientWidth = client.right;
    int newWidth;
    int newDown;
    if (x > d) {
        // Growing starts one pixel past the press point and takes the
        // distance up to the next whole step.
        const int step = kShadeWidthStep * ((x - d + kShadeWidthStep - 1) / kShadeWidthStep);
        if (clientWidth + step < kShadeMinWidth) {
            return TRUE;
        }
        newWidth = clientWidth + step;
        newDown = d + step;
    } else {
        // Shrinking needs a whole step and takes the distance down to one.
        if (x > d - kShadeWidthStep) {
            return TRUE;
        }
        const int step = -kShadeWidthStep * ((d - x) / kShadeWidthStep);
        if (clientWidth + step >= kShadeMinWidth) {
            newWidth = clientWidth + step;
            newDown = d + step;
        } else {
            newWidth = kShadeMinWidth;
            newDown = d + kShadeMinWidth - (window.right - window.left);
        }
    }
    // The press point moves with the window edge, so the grip stays under
    // the pointer and the next step is measured from the new edge.
    m_widthGrip.m_ptDown.x = newDown;
    SetWindowPos(m_hWnd, nullptr, 0, 0, newWidth, client.bottom, SWP_NOMOVE | SWP_NOZORDER);
    return TRUE;
}

BOOL CShadePanel::OnLButtonDown(UINT flags, int x, int y) {
    if (!HitRegion(m_widthGrip, x, y)) {
        return CSkinPanel::OnLButtonDown(flags, x, y);
    }
    m_widthGrip.m_ptDown = POINT{x, y};
    m_widthGrip.m_bPressed = TRUE;
    m_widthGrip.m_bHot = TRUE;
    SetCapture(m_hWnd);
    return TRUE;
}

BOOL CShadePanel::OnLButtonUp(UINT flags, int x, int y) {
    if (!m_widthGrip.m_bPressed) {
        return CSkinPanel::OnLButtonUp(flags, x, y);
    }
    m_widthGrip.m_bPressed = FALSE;
    m_widthGrip.m_bHot = FALSE;
    ReleaseCapture();
    return TRUE;
}

void CShadePanel::OnCaptureLost() {
    m_widthGrip.CancelPress();
    CSkinPanel::OnCaptureLost();
}
