// The panel of the normal (unshaded) window: the skinned frame, the track
// rows, the running and elapsed times, the scroll bar, the seek bar, the mini
// transport buttons and the resize grip.
#pragma once

#include "panels/SkinPanel.h"

class CListPanel : public CSkinPanel {
public:
    CListPanel();

    void ResetView() override;
    void Paint(HDC hdc) override;
    void PaintItems(HDC hdc) override;
    HCURSOR UpdateCursor(int x, int y) override;
    BOOL OnMouseMove(UINT flags, int x, int y) override;
    BOOL OnLButtonDown(UINT flags, int x, int y) override;
    BOOL OnLButtonUp(UINT flags, int x, int y) override;
    BOOL OnLButtonDblClk(UINT flags, int x, int y) override;
    BOOL OnRButtonUp(UINT flags, int x, int y) override;
    void OnMouseWheel(UINT keys, short delta, int x, int y) override;

    void SelectNext();
    void SelectPrevious();
    void FitTextToWidth(HDC hdc, char* text, int maxWidth);

    CSkinRegion m_sizeGrip;
    CScrollBarRegion m_scrollBar;
    CSeekBarRegion m_seekBar;
    CSkinRegion m_prevButton;
    CSkinRegion m_playButton;
    CSkinRegion m_pauseButton;
    CSkinRegion m_stopButton;
    CSkinRegion m_nextButton;
    CSkinRegion m_ejectButton;
    CSkinRegion m_scrollUp;
    CSkinRegion m_scrollDown;

    int m_nRowHeight = 0;
    int m_nVisibleRows = 0;
    int m_nSelected = -1;
    int m_nShownPlaying = 0;
    short m_nWheelDelta = 0;
};
