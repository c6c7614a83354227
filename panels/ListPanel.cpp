#include "panels/ListPanel.h"

CListPanel::CListPanel() {}
void CListPanel::ResetView() {}
void CListPanel::Paint(HDC) {}
void CListPanel::PaintItems(HDC) {}
HCURSOR CListPanel::UpdateCursor(int x, int y) {
    return CSkinPanel::UpdateCursor(x, y);
}
BOOL CListPanel::OnMouseMove(UINT f, int x, int y) {
    return CSkinPanel::OnMouseMove(f, x, y);
}
BOOL CListPanel::OnLButtonDown(UINT f, int x, int y) {
    return CSkinPanel::OnLButtonDown(f, x, y);
}
BOOL CListPanel::OnLButtonUp(UINT f, int x, int y) {
    return CSkinPanel::OnLButtonUp(f, x, y);
}
BOOL CListPanel::OnLButtonDblClk(UINT f, int x, int y) {
    return CSkinPanel::OnLButtonDblClk(f, x, y);
}
BOOL CListPanel::OnRButtonUp(UINT, int, int) {
    return FALSE;
}
void CListPanel::OnMouseWheel(UINT, short, int, int) {}
void CListPanel::SelectNext() {}
void CListPanel::SelectPrevious() {}
void CListPanel::FitTextToWidth(HDC, char*, int) {}
