#include "settings/TreePropertyPage.h"

#include <cstring>

CTreePropertyPage::CTreePropertyPage(WORD id, const char* name, int child)
    : isChild(child), templateId(id) {
    std::strcpy(pageName, name ? name : "UnknowPagename");
}
int CTreePropertyPage::OnMessage(CTreePropertyPage*, HWND, UINT, WPARAM, LPARAM) {
    return 0;
}
int CTreePropertyPage::OnInitDialog() {
    return 0;
}
void CTreePropertyPage::OnDestroy() {}
void CTreePropertyPage::SetName(const char*, int) {}
int CTreePropertyPage::Create(HWND) {
    return 0;
}
int CTreePropertyPage::SubclassItem(int, WNDPROC, const char*, HANDLE) {
    return 0;
}
