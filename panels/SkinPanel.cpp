#include "panels/SkinPanel.h"

CSkinPanel::~CSkinPanel() {}
HFONT CSkinPanel::SetFontSize(int) {
    return m_hFont;
}
HCURSOR CSkinPanel::UpdateCursor(int, int) {
    return nullptr;
}
BOOL CSkinPanel::OnMouseMove(UINT, int, int) {
    return FALSE;
}
BOOL CSkinPanel::OnLButtonDown(UINT, int, int) {
    return FALSE;
}
BOOL CSkinPanel::OnLButtonUp(UINT, int, int) {
    return FALSE;
}
BOOL CSkinPanel::OnLButtonDblClk(UINT, int, int) {
    return FALSE;
}
void CSkinPanel::OnClose() {}
void CSkinPanel::Bind(CMainWnd* owner, HWND hwnd, HBITMAP skin, HBITMAP textBitmap) {
    m_pOwner = owner;
    m_hWnd = hwnd;
    m_hSkinBitmap = skin;
    m_hTextBitmap = textBitmap;
}
void CSkinPanel::SetCursors(HCURSOR, HCURSOR, HCURSOR, HCURSOR, HCURSOR, HCURSOR, HCURSOR) {}
RECT CSkinPanel::ResolveRect(const RECT& anchored) const {
    return anchored;
}
RECT CSkinPanel::ClientRect() const {
    return RECT{};
}
bool CSkinPanel::HitRegion(CSkinRegion&, int, int) const {
    return false;
}
