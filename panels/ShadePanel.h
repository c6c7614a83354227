// The panel of window-shade mode: a one-line bar with the playing track (or
// the caption and version), a width grip, the un-shade and close buttons.
#pragma once

#include "panels/SkinPanel.h"

class CShadePanel : public CSkinPanel {
public:
    CShadePanel();

    void Paint(HDC hdc) override;
    HCURSOR UpdateCursor(int x, int y) override;
    BOOL OnMouseMove(UINT flags, int x, int y) override;
    BOOL OnLButtonDown(UINT flags, int x, int y) override;
    BOOL OnLButtonUp(UINT flags, int x, int y) override;
    void OnCaptureLost() override;

    CSkinRegion m_widthGrip;
};

// The bar's width changes in steps of the filler tile and never goes below
// the host's window width.
constexpr int kShadeWidthStep = 25;
constexpr int kShadeMinWidth = 275;
