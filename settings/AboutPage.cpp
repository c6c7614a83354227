#include "settings/AboutPage.h"

#include <cstdio>

#include "mainwnd/MainWnd.h"
#include "resource.h"

CAboutPage::CAboutPage() : CTreePropertyPage(IDD_ABOUT, nullptr, 0) {}

int CAboutPage::OnInitDialog() {
    SubclassItem(IDC_HOMEPAGE, CHrefStatic::WindowProc, "CHrefStatic",
                 static_cast<HANDLE>(&m_href));
    char version[32];
    std::snprintf(version, sizeof version, "Version %d.%02d", kVersionMajor, kVersionMinor);
    SetDlgItemTextA(hwnd, IDC_VERSION, version);
    return 1;
}
