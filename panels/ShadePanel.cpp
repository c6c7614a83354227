#include "panels/ShadePanel.h"

CShadePanel::CShadePanel() {}
void CShadePanel::Paint(HDC) {}
HCURSOR CShadePanel::UpdateCursor(int x, int y) {
    return CSkinPanel::UpdateCursor(x, y);
}
BOOL CShadePanel::OnMouseMove(UINT f, int x, int y) {
    return CSkinPanel::OnMouseMove(f, x, y);
}
BOOL CShadePanel::OnLButtonDown(UINT f, int x, int y) {
    return CSkinPanel::OnLButtonDown(f, x, y);
}
BOOL CShadePanel::OnLButtonUp(UINT f, int x, int y) {
    return CSkinPanel::OnLButtonUp(f, x, y);
}
