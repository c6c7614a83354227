#include "panels/SkinPanel.h"

void CSkinPanel::SetWindowShade(BOOL) {}
