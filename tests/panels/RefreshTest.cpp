// The poll timer's repaint: a tick paints only when something the panel
// shows has changed, and the off-screen images are kept between paints.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PanelDesk.h"
#include "common/GdiGuards.h"

namespace {

// Ticks until a tick draws nothing (the seek knob follows one paint behind,
// so a change can take two paints); the paints counted stay below 4.
void Settle(CSkinPanel& panel) {
    // Four ticks allow three paints and then a quiet one. The failure is non-fatal, so the calling
    // test runs on.
    for (int i = 0; i < 4; ++i) {
        const int before = panel.m_nPaints;
        panel.Refresh();
        if (panel.m_nPaints == before) {
            return;
        }
    }
    ADD_FAILURE() << "the ticks keep painting with nothing changed";
}

// All tracks are alike, so two albums made with the same arguments differ in nothing that can be
// read on screen. Durations are in milliseconds.
std::vector<TrackSpec> Tracks(int n, int duration) {
    std::vector<TrackSpec> tracks;
    for (int i = 0; i < n; ++i) {
        tracks.push_back({"artist", "title", duration});
    }
    return tracks;
}

TEST(PanelRefresh, ATickWithNothingChangedDrawsNothing) {
    PanelDesk desk(300, 200);
    desk.AddTracks(Tracks(20, 200000));
    desk.SetPlaying(1, 5000);
    desk.panel.Refresh();
    // The desk's window procedure never passes WM_PAINT to the panel, so showing the window adds
    // nothing to the count.
    EXPECT_EQ(desk.panel.m_nPaints, 1) << "the first tick paints";
    Settle(desk.panel);
    const int painted = desk.panel.m_nPaints;
    for (int i = 0; i < 10; ++i) {
        desk.panel.Refresh();
    }
    EXPECT_EQ(desk.panel.m_nPaints, painted);
}

// One change applied to a settled desk; draws says whether the next tick must paint, and what
// labels a failure.
struct ChangeCase {
    const char* what;
    std::function<void(PanelDesk&)> change;
    bool draws;
};

TEST(PanelRefresh, EveryShownChangeDrawsAndNothingElseDoes) {
    // 200 s tracks: the knob moves one pixel in about 2 s of playing.
    const std::vector<ChangeCase> cases = {
        {"a tenth of a second: same second, same knob pixel",
         [](PanelDesk& d) { d.SetPlaying(1, 5100); }, false},
        {"the elapsed time's second", [](PanelDesk& d) { d.SetPlaying(1, 6000); }, true},
        {"the knob's pixel and the second", [](PanelDesk& d) { d.SetPlaying(1, 9000); }, true},
        {"the current track", [](PanelDesk& d) { d.SetPlaying(2, 5000); }, true},
        {"the current track scrolled into view", [](PanelDesk& d) { d.SetPlaying(15, 5000); },
         true},
        {"the selection", [](PanelDesk& d) { d.panel.m_nSelected = 3; }, true},
        {"the scroll position", [](PanelDesk& d) { d.panel.m_scrollBar.m_nPos = 4; }, true},
        {"a pressed close button", [](PanelDesk& d) { d.panel.m_close.m_bHot = TRUE; }, true},
        {"the size", [](PanelDesk& d) { d.Resize(325, 220); }, true},
        {"the font", [](PanelDesk& d) { d.panel.SetFontSize(14); }, true},
        {"the print form",
         [](PanelDesk& d) { d.owner->m_nPrintForm2 = (d.owner->m_nPrintForm2 + 1) % 3; }, true},
        {"playing stopped", [](PanelDesk& d) { d.host.state = 0; }, true},
        {"another album of as many tracks",
         [](PanelDesk& d) {
             // The new album has the same count, texts and durations as the old one, so comparing
             // those alone would miss the change. The tick must paint all the same.
             d.owner->m_TrackList.Clear();
             d.panel.ResetView();
             d.AddTracks(Tracks(20, 200000));
         },
         true},
        {"the host's play state query answers the same", [](PanelDesk& d) { d.host.state = 1; },
         false},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new desk for each case keeps one change from leaking into the next. Settling first
        // uses up the paints owed to the initial state, so the single tick after the change
        // accounts for the whole difference.
        PanelDesk desk(300, 200);
        desk.AddTracks(Tracks(20, 200000));
        desk.SetPlaying(1, 5000);
        Settle(desk.panel);
        const int before = desk.panel.m_nPaints;
        c.change(desk);
        desk.panel.Refresh();
        EXPECT_EQ(desk.panel.m_nPaints - before, c.draws ? 1 : 0);
    }
}

TEST(PanelRefresh, TheKnobKeepsFollowingPlaybackWhileNothingIsDrawn) {
    PanelDesk desk(275, 116);
    desk.AddTracks(Tracks(2, 200000));
    desk.SetPlaying(0, 0);
    Settle(desk.panel);
    // Ten ticks of 100 ms each within one second and one knob pixel.
    for (int pos = 100; pos < 1000; pos += 100) {
        desk.SetPlaying(0, pos);
        desk.panel.Refresh();
    }
    EXPECT_EQ(desk.panel.m_seekBar.m_nPos, 900) << "where the next paint puts the knob";
}

// The counts are absolute and build on each other: 1 for the first tick, then one more for each
// change the bar shows. Moving a step or adding a tick shifts all the later numbers.
TEST(PanelRefresh, TheShadeBarDrawsOnlyForWhatItShows) {
    PanelDesk desk(275, 116);
    desk.AddTracks(Tracks(3, 200000));
    CShadePanel& bar = desk.owner->m_ShadePanel;
    desk.owner->m_pActivePanel = &bar;
    desk.SetPlaying(0, 1000);
    bar.Refresh();
    EXPECT_EQ(bar.m_nPaints, 1);
    // Six seconds would change both the elapsed time and the knob pixel on the list panel, yet
    // here the count must stay at 1.
    desk.SetPlaying(0, 7000); // the bar shows no time
    bar.Refresh();
    EXPECT_EQ(bar.m_nPaints, 1);
    desk.SetPlaying(1, 0);
    bar.Refresh();
    EXPECT_EQ(bar.m_nPaints, 2) << "the current track";
    desk.Resize(300, 116);
    bar.Refresh();
    EXPECT_EQ(bar.m_nPaints, 3) << "the width";
    bar.m_shade.m_bHot = TRUE;
    bar.Refresh();
    EXPECT_EQ(bar.m_nPaints, 4) << "the pressed un-shade button";
    // The button is still pressed, but that state has been painted already, so holding it costs no
    // further paint.
    bar.Refresh();
    EXPECT_EQ(bar.m_nPaints, 4);
}

// Made() counts the images created. An equal size returns the same DC, while a single extra column
// is enough for a new image.
TEST(PanelRefresh, AKeptImageIsMadeAgainOnlyForANewSize) {
    gdi::WindowDC screen(nullptr);
    gdi::KeptImage image;
    const HDC first = image.Fit(screen, 40, 30);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(image.Fit(screen, 40, 30), first);
    EXPECT_EQ(image.Made(), 1);
    EXPECT_NE(image.Fit(screen, 41, 30), nullptr);
    EXPECT_EQ(image.Made(), 2);
    // Both sizes are raised to 1, which makes the third image. The 1 x 1 request after it then
    // fits that image, so the count stays at 3.
    image.Fit(screen, 0, -5); // at least 1 x 1
    image.Fit(screen, 1, 1);
    EXPECT_EQ(image.Made(), 3);
}

TEST(PanelRefresh, RowsOfAnEarlierPaintDoNotShowThroughTheKeptImage) {
    PanelDesk desk(275, 200);
    desk.AddTracks(Tracks(8, 200000));
    // Row 6 lies below the two rows of the second album, so its band falls inside the strip
    // compared later.
    desk.panel.m_nSelected = 6;
    Image full = desk.Paint();
    desk.owner->m_TrackList.Clear();
    desk.panel.ResetView();
    desk.AddTracks(Tracks(2, 200000));
    // Each Paint call starts from a new magenta canvas, so old rows could only come from the image
    // the panel keeps itself.
    Image shorter = desk.Paint();
    const int rowHeight = desk.panel.m_nRowHeight;
    ASSERT_GT(rowHeight, 0);
    // Below the two rows the list area is black again.
    const int top = 22 + 2 * rowHeight;
    // The strip spans rows 2 to 7, with right and bottom exclusive. At a row height of 12, for
    // example, it runs from y = 46 to 118 and holds 243 * 72 = 17496 pixels.
    const int bottom = 22 + 8 * rowHeight;
    // Shows that the first paint did put colour in this strip; without it the black check below
    // could pass with nothing to erase.
    EXPECT_GT(full.Count(Rgb(0, 0, 198), 12, top, 255, bottom), 0) << "the selection band";
    EXPECT_EQ(shorter.Count(Rgb(0, 0, 0), 12, top, 255, bottom), (255 - 12) * (bottom - top));
}

} // namespace
