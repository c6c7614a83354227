#include "settings/TreePropertySheet.h"

int CTreePropertySheet::OnMessage(CTreePropertySheet*, HWND, UINT, WPARAM, LPARAM) {
    return 0;
}
int CTreePropertySheet::OnInitDialog() {
    return 1;
}
void CTreePropertySheet::OnDestroy() {}
void CTreePropertySheet::OnOK() {}
void CTreePropertySheet::OnCancel() {}
void CTreePropertySheet::OnSelChanged(const NMTREEVIEWA*) {}
void CTreePropertySheet::AddPage(CTreePropertyPage*, const char*, int) {}
int CTreePropertySheet::Create(WORD, HWND) {
    return 0;
}
void CTreePropertySheet::SelectPage(int) {}
