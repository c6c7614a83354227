/*
 * Handles the messages of a subclassed static control so that it looks and acts like a link.
 * WindowProc finds the control's former procedure in a window property, answers painting, hit
 * testing and cursor requests itself, and passes the rest on to that procedure. Paint and Open
 * both read the control's current window text, so the address shown is also the one opened.
 */
#include "settings/HrefStatic.h"

#include <shellapi.h>

#include "resource.h"
#include "settings/ResourceModule.h"
#include "common/GdiGuards.h"

namespace {

const char kHrefProperty[] = "CHrefStatic";
const char kOldWndProcProperty[] = "OldWndProc";
constexpr int kMaxLinkText = 1024; // 1023 characters and the NUL
constexpr COLORREF kLinkColour = RGB(0, 0, 255);

bool StartsWithNoCase(const char* text, const char* prefix) {
    for (; *prefix; ++text, ++prefix) {
        char c = *text;
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != *prefix)
            return false;
    }
    return true;
}

HCURSOR LinkCursor() {
    return LoadCursorA(ResourceModule(), MAKEINTRESOURCEA(IDC_LINKHAND));
}

} // namespace

CHrefStatic::OpenDocumentFn CHrefStatic::s_openDocument = ShellExecuteA;

bool CHrefStatic::IsWebAddress(const char* text) {
    return StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://");
}

void CHrefStatic::Paint(HWND hwnd) {
    gdi::PaintDC paint(hwnd);
    char text[kMaxLinkText];
    int length = GetWindowTextA(hwnd, text, sizeof text);

    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    metrics.lfMessageFont.lfUnderline = TRUE;
    gdi::OwnedFont font(CreateFontIndirectA(&metrics.lfMessageFont));
    // Declared after font, so it is destroyed first: a font must not be deleted while still
    // selected into a DC.
    gdi::ScopedSelect select(paint, font);

    SetBkColor(paint, GetSysColor(COLOR_BTNFACE));
    SetTextColor(paint, kLinkColour);
    TextOutA(paint, 0, 0, text, length);
}

void CHrefStatic::Open(HWND hwnd) {
    char text[kMaxLinkText];
    GetWindowTextA(hwnd, text, sizeof text);
    if (IsWebAddress(text) && s_openDocument)
        s_openDocument(nullptr, nullptr, text, nullptr, nullptr, SW_SHOWNORMAL);
}

LRESULT CALLBACK CHrefStatic::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto old = reinterpret_cast<WNDPROC>(GetPropA(hwnd, kOldWndProcProperty));
    // Covers messages that arrive before both properties are set or after WM_NCDESTROY took them
    // off.
    if (!old || !GetPropA(hwnd, kHrefProperty))
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    switch (msg) {
        case WM_PAINT:
            Paint(hwnd);
            return 1;
        case WM_NCHITTEST:
            return HTCLIENT; // a static is transparent to the mouse otherwise
        case WM_SETCURSOR:
            // Answered here too, so that the static's class arrow never flickers
            // in before the mouse move sets the hand.
            SetCursor(LinkCursor());
            return TRUE;
        case WM_MOUSEMOVE:
            SetCursor(LinkCursor());
            break;
        case WM_LBUTTONDOWN:
            Open(hwnd);
            break;
        case WM_NCDESTROY:
            // The control goes: give it back its own procedure and take our
            // properties off, so nothing is left behind.
            SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
            // The former procedure was read at the top, so the call after the switch still reaches
            // it once the properties are gone.
            RemovePropA(hwnd, kHrefProperty);
            RemovePropA(hwnd, kOldWndProcProperty);
            break;
        default:
            break;
    }
    return CallWindowProcA(old, hwnd, msg, wParam, lParam);
}
