// The panel of window-shade mode: a one-line bar with the playing track (or
// the caption and version), a width grip, the un-shade and close buttons.
#pragma once

#include <cstdint>

#include "common/GdiGuards.h"
#include "panels/ShownState.h"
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
    void Refresh() override;

    CSkinRegion m_widthGrip;

private:
    // What a paint of the bar shows, read without drawing
    // (ShadePanelRefresh.cpp); fields of one type, compared byte for byte.
    struct Shown {
        FrameShown frame;
        intptr_t viewResets, firstTrack, lastTrack, mixedArtists, printForm, printForm2;
        intptr_t current, currentTrack;
    };
    Shown ShownNow() const;
    void PaintBar(HDC frame, HDC skin, int width, int height);

    gdi::KeptImage m_frameImage; // kept between paints
    ShownState<Shown> m_shown;
};

// The bar's width changes in steps of the filler tile and never goes below
// the host's window width.
constexpr int kShadeWidthStep = 25;
constexpr int kShadeMinWidth = 275;
