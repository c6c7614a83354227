// The panel of the normal (unshaded) window: the skinned frame, the track
// rows, the running and elapsed times, the scroll bar, the seek bar, the mini
// transport buttons and the resize grip.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/GdiGuards.h"
#include "panels/ShownState.h"
#include "panels/SkinPanel.h"

struct TrackEntry;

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
    void OnCaptureLost() override;
    void Refresh() override;

    void SelectNext();
    void SelectPrevious();
    // The follower's playing track at each tick (while the host plays or is
    // paused): it becomes the row shown as playing and is scrolled into view.
    void FollowPlaying(int playing);
    // Shortens text in place so that it fits maxWidth pixels with the font of
    // hdc, ending it in "..."; never splits a double-byte character. The
    // buffer must have room for two more bytes than the text holds.
    void FitTextToWidth(HDC hdc, char* text, int maxWidth);
    // The same for UTF-16 text: never splits a surrogate pair.
    void FitTextToWidth(HDC hdc, wchar_t* text, int maxWidth);

    // The row text of a track ("%2d. artist - title" and its other forms),
    // artist and title cut at character boundaries so that the result plus
    // the "..." of FitTextToWidth fits a buffer of size bytes.
    static void ComposeRowText(char* buffer, size_t size, int number, const char* artist,
                               const char* title, int form);
    // The same for UTF-16 texts (size in units), cut between characters so
    // that no surrogate pair is split. The painter draws this form.
    static void ComposeRowText(wchar_t* buffer, size_t size, int number, const wchar_t* artist,
                               const wchar_t* title, int form);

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
    // Counts ResetView calls: an album change, even to one whose tracks sit
    // at the addresses of the last one's.
    int m_nViewResets = 0;

private:
    // What a paint shows, read without drawing (ListPanelRefresh.cpp): the
    // tick compares it with the last paint's and paints only if it differs.
    // All fields one type, so that two states compare byte for byte.
    struct Shown {
        FrameShown frame;
        intptr_t top, scrollPressed, trackCount, viewResets, firstTrack, lastTrack;
        intptr_t totalTime, mixedArtists, form, selected, shownPlaying;
        intptr_t playing, playingDuration, knobShown, knobX, seekPressed, elapsedSeconds;
    };
    Shown ShownNow() const;

    // The fixed rectangle (12, 20) to (W - 22, H - 38) that rows are hit in.
    bool InRowArea(int x, int y) const;
    // Moves the top so that index is among the visible rows of the last
    // layout (at least one row).
    void ScrollIntoView(int index);
    // The panel the window shows: keys act on the list while it is shaded
    // and only the bar is painted.
    void PaintActivePanel();
    // The track shown at a y of the row area, -1 when the row shows none.
    int TrackAt(int y) const;
    int TrackCount() const;
    TrackEntry* PlayingTrack() const;
    // The host's play state (0 stopped, 1 playing, 3 paused).
    int PlayState() const;
    void SendCommand(WPARAM id) const;
    void Resize(int x, int y);
    // What a press of the left button at (x, y) lands on among the grip and
    // the two bars, tested in this order; the buttons and rows come after.
    enum class Press {
        Nothing,
        SizeGrip,
        ScrollThumb,
        SeekKnob,
        ScrollDown,
        ScrollUp,
        ScrollTrack,
        SeekTrack
    };
    Press HitPress(int x, int y);
    // Presses a region and takes the mouse capture for its drag.
    void Capture(CSkinRegion& region, int x, int y);
    bool OnTransportButton(UINT flags, int x, int y);
    void PaintFrame(HDC frame, HDC skin, int width, int height);
    void PaintKnobs(HDC frame, HDC skin, int width, int height);
    void PaintRows(HDC list, int width);
    void PaintReadouts(HDC hdc, int width, int height);

    // The frame and list images, kept between paints.
    gdi::KeptImage m_frameImage;
    gdi::KeptImage m_listImage;
    ShownState<Shown> m_shown;
};
