#include "settings/DisplayPage.h"

#include "resource.h"

CDisplayPage::CDisplayPage() : CTreePropertyPage(IDD_DISPLAY, nullptr, 0) {}
int CDisplayPage::OnInitDialog() {
    return 1;
}
void CDisplayPage::OnOK() {}
