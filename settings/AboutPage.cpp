#include "settings/AboutPage.h"

#include "resource.h"

CAboutPage::CAboutPage() : CTreePropertyPage(IDD_ABOUT, nullptr, 0) {}
int CAboutPage::OnInitDialog() {
    return 1;
}
