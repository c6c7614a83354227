#include "settings/OptionsPage.h"

#include "resource.h"

COptionsPage::COptionsPage() : CTreePropertyPage(IDD_OPTIONS, nullptr, 0) {}
int COptionsPage::OnInitDialog() {
    return 1;
}
void COptionsPage::OnOK() {}
