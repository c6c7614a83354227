#include "panels/SkinPanel.h"

BOOL CSkinPanel::SnapToWindow(HWND, RECT*) {
    return FALSE;
}
