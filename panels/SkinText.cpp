#include "panels/SkinPanel.h"

void CSkinPanel::DrawSkinText(HDC, RECT, const char*, BOOL, BOOL) {}
