#include "settings/AboutPage.h"

#include <cstdio>

#include "mainwnd/MainWnd.h"
#include "resource.h"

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

} // namespace

CAboutPage::CAboutPage() : CTreePropertyPage(IDD_ABOUT, nullptr, 0) {}

int CAboutPage::OnInitDialog() {
    SubclassItem(IDC_HOMEPAGE, CHrefStatic::WindowProc, "CHrefStatic",
                 static_cast<HANDLE>(&m_href));
    char version[32];
    std::snprintf(version, sizeof version, "Version %d.%02d", kVersionMajor, kVersionMinor);
    SetDlgItemTextA(hwnd, IDC_VERSION, version);
    FitPicturesToTheirBitmaps(hwnd);
    return 1;
}
