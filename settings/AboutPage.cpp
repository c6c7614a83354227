#include "settings/AboutPage.h"

#include "common/GdiGuards.h"
#include "resource.h"
#include "resources/Version.h"

namespace {

// A bitmap static sizes its window to the bitmap, border included, and then
// stretches the bitmap into the smaller client area. Giving the client area
// the bitmap's size shows the banner pixel for pixel.
void FitPicturesToTheirBitmaps(HWND page) {
    for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        LONG style = GetWindowLongA(child, GWL_STYLE);
        if ((style & SS_TYPEMASK) != SS_BITMAP)
            continue;
        auto bitmap = reinterpret_cast<HBITMAP>(SendMessageA(child, STM_GETIMAGE, IMAGE_BITMAP, 0));
        BITMAP bm;
        if (!bitmap || !GetObjectA(bitmap, sizeof bm, &bm))
            continue;
        RECT frame = {0, 0, bm.bmWidth, bm.bmHeight};
        AdjustWindowRectEx(&frame, style, FALSE, GetWindowLongA(child, GWL_EXSTYLE));
        SetWindowPos(child, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// A static text wraps a line that is wider than its window and shows only
// what fits of the first line: "Version 1.09" in its 37-unit control would
// read "Version". The control grows to the width of its text, in the
// dialog's font, and keeps its place.
void WidenToText(HWND control) {
    if (!control)
        return;
    char text[64];
    const int length = GetWindowTextA(control, text, sizeof text);
    gdi::WindowDC dc(control);
    gdi::ScopedSelect font(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    SIZE extent;
    RECT client;
    if (!dc || !GetTextExtentPoint32A(dc, text, length, &extent) ||
        !GetClientRect(control, &client) || extent.cx <= client.right)
        return;
    RECT window;
    GetWindowRect(control, &window);
    const int frame = (window.right - window.left) - client.right;
    SetWindowPos(control, nullptr, 0, 0, extent.cx + frame, window.bottom - window.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

CAboutPage::CAboutPage() : CTreePropertyPage(IDD_ABOUT, nullptr, 0) {}

int CAboutPage::OnInitDialog() {
    SubclassItem(IDC_HOMEPAGE, CHrefStatic::WindowProc, "CHrefStatic",
                 static_cast<HANDLE>(&m_href));
    SetDlgItemTextA(hwnd, IDC_VERSION, "Version " MVL_VERSION_TEXT);
    WidenToText(GetDlgItem(hwnd, IDC_VERSION));
    FitPicturesToTheirBitmaps(hwnd);
    return 1;
}
