// The list panel's mouse handlers, driven with client coordinates: the grip,
// the wheel, the arrows, the scroll track and thumb, the seek bar, the mini
// transport buttons, rows, and the base's title bar and buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "PanelDesk.h"

namespace {

// Drives the list panel by calling its mouse handlers directly, then reads back the panel's
// members, the window's size, the mouse capture and the fake host's log. Tests that depend on
// rows, scrolling or seeking add tracks and paint before the first press, since the scroll range,
// row height and track length are read after a paint. A press, its moves and its release share
// state: the capture, a pressed flag and, for the grip, an anchor point. Jumps to the host are
// absolute times: the durations of the earlier tracks summed, plus 100 for a seek or 200 for
// starting a track.
std::vector<TrackSpec> Tracks(int n, int duration = 100000) {
    return std::vector<TrackSpec>(static_cast<size_t>(n), TrackSpec{"", "t", duration});
}

// The wParam of the last jump (host message 106), -1 when there was none.
int LastJump(const FakeHost& host) {
    // Searched from the newest entry back, so an earlier jump in the same log does not hide the
    // one under test.
    for (auto it = host.log.rbegin(); it != host.log.rend(); ++it) {
        if (it->rfind("msg 106 ", 0) == 0) {
            // The prefix is eight characters long; stoi then reads the first number after it and
            // ignores whatever follows.
            return std::stoi(it->substr(8));
        }
    }
    return -1;
}

// Keeps the order of the log, so comparing the result with a list also checks the sequence and
// that nothing extra was sent.
std::vector<std::string> Commands(const FakeHost& host) {
    std::vector<std::string> out;
    for (const std::string& entry : host.log) {
        if (entry.rfind("cmd ", 0) == 0) {
            out.push_back(entry);
        }
    }
    return out;
}

SIZE ClientSize(const PanelDesk& desk) {
    // A client rectangle starts at 0,0, so its right and bottom are the width and height.
    const RECT rc = desk.ClientRect();
    return SIZE{rc.right, rc.bottom};
}

// One drag from a fresh window: the start size, the pointer's travel and the client size expected
// after a single move.
struct GripCase {
    const char* name;
    SIZE start;
    int dx, dy;
    SIZE expected;
};

// A tile is 25 wide and 29 high, and the travel is rounded up towards growth. One pixel to the
// right already adds a whole tile (275 to 300) and 26 add two (325), but shrinking needs the full
// tile: 24 to the left change nothing, 25 remove one. The width stops at 275 and the height at
// 116, and the two axes are worked out independently.
TEST(ListPanelGrip, StepsOfWholeTilesNeverBelowTheSmallestSize) {
    const GripCase cases[] = {
        {"1 right", {275, 116}, 1, 0, {300, 116}},
        {"25 right", {275, 116}, 25, 0, {300, 116}},
        {"26 right", {275, 116}, 26, 0, {325, 116}},
        {"51 right", {275, 116}, 51, 0, {350, 116}},
        {"24 left", {325, 116}, -24, 0, {325, 116}},
        {"25 left", {325, 116}, -25, 0, {300, 116}},
        {"50 left", {325, 116}, -50, 0, {275, 116}},
        {"far left", {325, 116}, -300, 0, {275, 116}},
        {"1 down", {275, 116}, 0, 1, {275, 145}},
        {"30 down", {275, 116}, 0, 30, {275, 174}},
        {"28 up", {275, 174}, 0, -28, {275, 174}},
        {"29 up", {275, 174}, 0, -29, {275, 145}},
        {"far up", {275, 174}, 0, -300, {275, 116}},
        {"both", {275, 116}, 10, 10, {300, 145}},
        {"right and up", {275, 174}, 10, -29, {300, 145}},
    };
    for (const GripCase& c : cases) {
        PanelDesk desk(c.start.cx, c.start.cy);
        // Ten pixels in from the right and bottom edges lies on the grip at every start size,
        // because the grip moves with the corner.
        const int gx = c.start.cx - 10, gy = c.start.cy - 10;
        EXPECT_TRUE(desk.panel.OnLButtonDown(0, gx, gy)) << c.name;
        EXPECT_EQ(GetCapture(), desk.wnd) << c.name;
        desk.panel.OnMouseMove(MK_LBUTTON, gx + c.dx, gy + c.dy);
        const SIZE size = ClientSize(desk);
        EXPECT_EQ(size.cx, c.expected.cx) << c.name;
        EXPECT_EQ(size.cy, c.expected.cy) << c.name;
        EXPECT_TRUE(desk.panel.OnLButtonUp(0, gx + c.dx, gy + c.dy)) << c.name;
        EXPECT_EQ(GetCapture(), nullptr) << c.name;
    }
}

// The anchor has to move along with the size, or the way back would be measured from the wrong
// point. From 300x145 the move of 50,65 adds two and three tiles, giving 350x232, and the anchor
// goes from 290,135 to 340,222. Going back to 290,135 is then exactly -50,-87, which takes the
// same tiles off again.
TEST(ListPanelGrip, ReturningToThePressPointRestoresTheSize) {
    PanelDesk desk(300, 145);
    const RECT before = desk.WindowRect();
    desk.panel.OnLButtonDown(0, 290, 135);
    desk.panel.OnMouseMove(MK_LBUTTON, 340, 200);
    EXPECT_EQ(ClientSize(desk).cx, 350);
    EXPECT_EQ(ClientSize(desk).cy, 232);
    desk.panel.OnMouseMove(MK_LBUTTON, 290, 135);
    EXPECT_EQ(ClientSize(desk).cx, 300);
    EXPECT_EQ(ClientSize(desk).cy, 145);
    // Shrinking past the limit moves the anchor by the real change only.
    desk.panel.OnMouseMove(MK_LBUTTON, 100, 20);
    EXPECT_EQ(ClientSize(desk).cx, 275);
    EXPECT_EQ(ClientSize(desk).cy, 116);
    // The pointer went 190 left and 115 up, but the size gave way by only 25 and 29, so the anchor
    // goes from 290,135 to 265,106. Had it followed the pointer, a drag back out would start
    // growing the window too early.
    EXPECT_EQ(desk.panel.m_sizeGrip.m_ptDown.x, 265);
    EXPECT_EQ(desk.panel.m_sizeGrip.m_ptDown.y, 106);
    const RECT after = desk.WindowRect();
    EXPECT_EQ(after.left, before.left) << "the window does not move";
    EXPECT_EQ(after.top, before.top);
    // Moves without the button held do not resize.
    desk.panel.OnMouseMove(0, 400, 300);
    EXPECT_EQ(ClientSize(desk).cx, 275);
    desk.panel.OnLButtonUp(0, 400, 300);
}

// A message moves the list by three rows at most, however many notches it carries: -240 gives 3,
// not 6. Deltas short of 120 add up across messages, and after a step only the remainder of the
// division by 120 is kept, with its sign: 130 leaves 10, and -240 leaves 0, so a following -60
// does not step.
TEST(ListPanelScroll, WheelStepsThreeRowsPerWholeNotch) {
    struct Case {
        const char* name;
        // A start beyond the end is cut to the last top row; an expected top of -1 stands for that
        // same row, which depends on the font's row height.
        int startTop;
        std::vector<short> deltas;
        int expectedTop;
        short remainder;
    } cases[] = {
        {"one notch down", 0, {-120}, 3, 0},    {"two half notches", 0, {-60, -60}, 3, 0},
        {"double notch once", 0, {-240}, 3, 0}, {"double notch then half", 0, {-240, -60}, 3, -60},
        {"almost a notch", 0, {-119}, 0, -119}, {"almost and a bit", 0, {-119, -1}, 3, 0},
        {"up from 6", 6, {120}, 3, 0},          {"up from 1", 1, {120}, 0, 0},
        {"up and remainder", 6, {130}, 3, 10},  {"down at the end", 100, {-120}, -1, 0},
    };
    for (const auto& c : cases) {
        PanelDesk desk(275, 116);
        desk.AddTracks(Tracks(30));
        desk.Paint();
        const int maxTop = desk.panel.m_scrollBar.m_nMax;
        // Set directly after the paint, so the case starts from a known top without going through
        // another handler.
        desk.panel.m_scrollBar.m_nPos = std::min(c.startTop, maxTop);
        for (short d : c.deltas) {
            desk.panel.OnMouseWheel(0, d, 0, 0);
        }
        EXPECT_EQ(desk.panel.m_scrollBar.m_nPos, c.expectedTop < 0 ? maxTop : c.expectedTop)
            << c.name;
        EXPECT_EQ(desk.panel.m_nWheelDelta, c.remainder) << c.name;
    }
}

// Both ends must clamp instead of refusing a step that does not fit: the last step down is shorter
// than four rows and still lands on the end.
TEST(ListPanelScroll, ArrowsStepFourRowsWithinTheList) {
    PanelDesk desk(275, 116);
    desk.AddTracks(Tracks(12));
    desk.Paint();
    const int maxTop = desk.panel.m_scrollBar.m_nMax;
    // These bounds make the numbers below meaningful. Above 4, the first press is a full step;
    // below 12, three presses (4, 8, 12) must run into the end.
    ASSERT_GT(maxTop, 4);
    ASSERT_LT(maxTop, 12);
    const int downX = 275 - 11, downY = 116 - 28, upY = 116 - 34;
    EXPECT_TRUE(desk.panel.OnLButtonDown(0, downX, downY));
    EXPECT_EQ(desk.panel.m_scrollBar.m_nPos, 4);
    desk.panel.OnLButtonUp(0, downX, downY);
    EXPECT_EQ(GetCapture(), nullptr) << "an arrow takes no capture";
    desk.panel.OnLButtonDown(0, downX, downY);
    desk.panel.OnLButtonDown(0, downX, downY);
    EXPECT_EQ(desk.panel.m_scrollBar.m_nPos, maxTop);
    desk.panel.OnLButtonDown(0, downX, upY);
    EXPECT_EQ(desk.panel.m_scrollBar.m_nPos, maxTop - 4);
    // Five more steps would take off 20 rows, more than the list can scroll, so the top has to
    // stop at 0.
    for (int i = 0; i < 5; ++i) {
        desk.panel.OnLButtonDown(0, downX, upY);
    }
    EXPECT_EQ(desk.panel.m_scrollBar.m_nPos, 0);
}

// A press on the track and a drag place the thumb differently: the press puts its middle, nine
// pixels down, under the pointer, while a drag puts its top one pixel below the pointer. Both turn
// the pixel back into a whole row, so the checks allow for rounding.
TEST(ListPanelScroll, TrackPressCentresTheThumbAndTheDragFollows) {
    const int w = 275, h = 232;
    PanelDesk desk(w, h);
    desk.AddTracks(Tracks(60));
    desk.Paint();
    CListPanel& p = desk.panel;
    const int maxTop = p.m_scrollBar.m_nMax;
    ASSERT_GT(maxTop, 20);
    // The thumb's top runs from 20 to h - 56, a travel of h - 76, here 156 pixels. This is the
    // position worked out from the top row, not read from the picture.
    auto thumbTop = [&] { return 20 + p.m_scrollBar.m_nPos * (h - 76) / maxTop; };
    // The distance between the thumb's places for two neighbouring rows, rounded up; the thumb
    // cannot come closer to the pointer than this.
    const int rowPixels = (h - 76) / maxTop + 1;

    const int y = 150;
    EXPECT_TRUE(p.OnLButtonDown(0, w - 12, y));
    EXPECT_TRUE(p.m_scrollBar.m_bPressed);
    EXPECT_EQ(GetCapture(), desk.wnd);
    EXPECT_NEAR(thumbTop() + 9, y, rowPixels) << "the thumb's middle under the pointer";

    p.OnMouseMove(MK_LBUTTON, w - 12, 100);
    EXPECT_NEAR(thumbTop(), 101, rowPixels) << "the thumb's top one below the pointer";
    // With the capture held, the drag goes on outside the window. Only y counts, and it is clamped
    // to the ends of the travel.
    p.OnMouseMove(MK_LBUTTON, 500, -300);
    EXPECT_EQ(p.m_scrollBar.m_nPos, 0);
    p.OnMouseMove(MK_LBUTTON, 500, 3000);
    EXPECT_EQ(p.m_scrollBar.m_nPos, maxTop);
    EXPECT_TRUE(p.OnLButtonUp(0, 500, 3000));
    EXPECT_FALSE(p.m_scrollBar.m_bPressed);
    EXPECT_EQ(GetCapture(), nullptr);

    // A press on the thumb itself keeps the position and starts a drag.
    desk.Paint();
    // The drag left the list at its end, so the thumb is at 176 and the press five pixels into it
    // lands at 181. Were this handled as a track press, the thumb would be centred again and the
    // top could change.
    const int top = p.m_scrollBar.m_nPos;
    EXPECT_TRUE(p.OnLButtonDown(0, w - 12, thumbTop() + 5));
    EXPECT_EQ(p.m_scrollBar.m_nPos, top);
    EXPECT_TRUE(p.m_scrollBar.m_bPressed);
    p.OnLButtonUp(0, w - 12, thumbTop() + 5);
}

// The thumb's travel is the height less 76: zero at 76, negative below, and a single pixel at 77.
// Without a guard, turning a pixel into a row would divide by zero or by a negative number.
TEST(ListPanelScroll, TooLowAWindowLeavesTheTopAlone) {
    // Heights of 76 or less come only from a hand-edited settings file: there
    // the press and the drag leave the top where it was. At 77 the drag works.
    struct Case {
        int height;
        bool moves; // to maxTop on a drag to the bottom
    } cases[] = {{60, false}, {70, false}, {75, false}, {76, false}, {77, true}};
    for (const Case& c : cases) {
        PanelDesk desk(275, c.height);
        desk.AddTracks(Tracks(30));
        desk.Paint();
        CListPanel& p = desk.panel;
        const int maxTop = p.m_scrollBar.m_nMax;
        // Row 1 must differ from the last top row, or a drag that moves nothing could not be told
        // from one that reaches the end.
        ASSERT_GT(maxTop, 1) << c.height;
        p.m_scrollBar.m_nPos = 1;
        EXPECT_TRUE(p.OnLButtonDown(0, 275 - 12, 21)) << c.height;
        EXPECT_TRUE(p.m_scrollBar.m_bPressed) << c.height;
        EXPECT_EQ(p.m_scrollBar.m_nPos, 1) << c.height;
        p.OnMouseMove(MK_LBUTTON, 275 - 12, 3000);
        EXPECT_EQ(p.m_scrollBar.m_nPos, c.moves ? maxTop : 1) << c.height;
        p.OnLButtonUp(0, 275 - 12, 3000);
        // Painting once more runs the drawing code on the state the drag left behind, at these
        // heights too.
        desk.Paint();
    }
}

// Shared setup for the seek bar: the second of two tracks plays, so its start, 200000, has to show
// up in every seek target. The knob's left edge runs from x 15 to x 113, 98 pixels for the whole
// track.
class SeekBarTest : public ::testing::Test {
protected:
    SeekBarTest() : desk(275, 116) {}
    void Start(int duration) {
        desk.AddTracks({{"", "a", 200000}, {"", "b", duration}});
        desk.SetPlaying(1, 0);
        desk.Paint(); // learns the track's length
    }
    PanelDesk desk;
};

// The knob may reach the full length, but the seek stays 1000 ms short of it, so the release does
// not land on the start of the next track.
TEST_F(SeekBarTest, ReleaseAtTheFarRightSeeksOneSecondBeforeTheEnd) {
    Start(200000);
    CListPanel& p = desk.panel;
    EXPECT_TRUE(p.OnLButtonDown(0, 18, 116 - 20)); // on the knob at x 15
    EXPECT_TRUE(p.m_seekBar.m_bPressed);
    p.OnMouseMove(MK_LBUTTON, 400, 116 - 20);
    EXPECT_EQ(p.m_seekBar.m_nPos, 200000);
    EXPECT_TRUE(p.OnLButtonUp(0, 400, 116 - 20));
    EXPECT_FALSE(p.m_seekBar.m_bPressed);
    EXPECT_EQ(GetCapture(), nullptr);
    // SeekTo(curStart + 199000); the host is asked for that time + 100.
    EXPECT_EQ(LastJump(desk.host), 200000 + 199000 + 100);
}

TEST_F(SeekBarTest, ReleaseBehindAnInflatedTrackStopsAtTheLargestTime) {
    // A member that claims nearly INT_MAX ms before the playing track: the
    // seek target saturates instead of wrapping round to a negative time.
    desk.AddTracks({{"", "a", INT_MAX - 1000}, {"", "b", 200000}});
    // The playing track starts at INT_MAX - 1000. Adding 199000 and 100 passes INT_MAX by 198100,
    // so the sum has to be limited before it is narrowed to an int.
    desk.SetPlaying(1, 0);
    desk.Paint();
    CListPanel& p = desk.panel;
    EXPECT_TRUE(p.OnLButtonDown(0, 18, 116 - 20));
    p.OnMouseMove(MK_LBUTTON, 400, 116 - 20);
    EXPECT_TRUE(p.OnLButtonUp(0, 400, 116 - 20));
    EXPECT_EQ(LastJump(desk.host), INT_MAX);
}

// At 98000 ms one pixel is worth 1000 ms. A press on the groove counts from x 19, four pixels
// right of where the knob's left edge starts, so x 68 gives 49 pixels and 49000 ms.
TEST_F(SeekBarTest, TrackPressJumpsTheKnobAndReleaseSeeksThere) {
    Start(98000);
    CListPanel& p = desk.panel;
    EXPECT_TRUE(p.OnLButtonDown(0, 19 + 49, 116 - 20));
    EXPECT_EQ(p.m_seekBar.m_nPos, 49000);
    // The release seeks to the stored position and does not work it out again from the pointer.
    // This position is well before the last second, so nothing is taken off.
    p.OnLButtonUp(0, 19 + 49, 116 - 20);
    EXPECT_EQ(LastJump(desk.host), 200000 + 49000 + 100);
}

// A track shorter than a second has no point one second before its end; taking 1000 from 500 would
// land in the track before. The knob's position is used as it is.
TEST_F(SeekBarTest, ShortTrackSeeksToTheKnobItself) {
    Start(500);
    CListPanel& p = desk.panel;
    p.OnLButtonDown(0, 18, 116 - 20);
    p.OnMouseMove(MK_LBUTTON, 400, 116 - 20);
    p.OnLButtonUp(0, 400, 116 - 20);
    EXPECT_EQ(LastJump(desk.host), 200000 + 500 + 100);
}

TEST_F(SeekBarTest, NoCurrentTrackSeeksNothing) {
    Start(200000);
    CListPanel& p = desk.panel;
    p.OnLButtonDown(0, 18, 116 - 20);
    // The list changes between press and release, so the release must check the index again. It
    // sends no jump, yet still clears the pressed flag.
    desk.owner->m_TrackList.curIndex = 7; // past the end: no track
    p.OnLButtonUp(0, 18, 116 - 20);
    EXPECT_EQ(LastJump(desk.host), -1);
    EXPECT_FALSE(p.m_seekBar.m_bPressed);
}

// Turning time into pixels multiplies by 98, and 30,000,000 x 98 is 2,940,000,000, too much for a
// signed 32-bit int. The product needs a wider type, or the knob would be drawn and hit in the
// wrong place.
TEST_F(SeekBarTest, TracksOfManyHoursDoNotOverflowTheKnob) {
    Start(30000000); // over eight hours: 30,000,000 x 98 passes 2^31
    // Painted twice because a paint draws the position stored by the one before: the first stores
    // the new time, the second moves the knob there.
    desk.SetPlaying(1, 30000000);
    desk.Paint();
    desk.Paint();
    CListPanel& p = desk.panel;
    EXPECT_EQ(p.m_seekBar.m_nPos, 30000000);
    // The knob is at the far right (x 113): a press there takes it.
    EXPECT_TRUE(p.OnLButtonDown(0, 116, 116 - 20));
    EXPECT_EQ(p.m_seekBar.m_nPos, 30000000) << "a press on the knob does not move it";
    // A drag counts from x 15, not 19 as a press on the groove does, so x 64 is 49 of 98 pixels,
    // half the track.
    p.OnMouseMove(MK_LBUTTON, 15 + 49, 116 - 20);
    EXPECT_EQ(p.m_seekBar.m_nPos, 15000000);
    p.OnLButtonUp(0, 15 + 49, 116 - 20);
    EXPECT_EQ(LastJump(desk.host), 200000 + 15000000 + 100);
}

// One click on a mini transport button. When a jump is expected only the jump is compared;
// otherwise the commands must match exactly and there must be no jump.
struct TransportCase {
    const char* name;
    int x;                             // from the right edge
    UINT flags;                        // MK_SHIFT, MK_CONTROL
    int playing;                       // curIndex
    std::vector<std::string> commands; // expected host commands (besides PlayTrack's)
    int jumpTrack;                     // track PlayTrack started, -1 for none
};

// Previous and next wrap round: from track 0 back to 2, from 2 on to 0. With nothing playing (-1),
// previous takes the last track and next the first. Shift and Ctrl change the command for play,
// pause and stop, with Shift winning when both are held; the other buttons ignore them.
TEST(ListPanelTransport, ButtonsWithAndWithoutShiftAndCtrl) {
    const int kPrev = 142, kPlay = 132, kPause = 122, kStop = 112, kNext = 104, kEject = 94;
    const TransportCase cases[] = {
        {"previous", kPrev, 0, 1, {}, 0},
        {"previous on the first", kPrev, 0, 0, {}, 2},
        {"previous with nothing playing", kPrev, 0, -1, {}, 2},
        {"previous with Shift", kPrev, MK_SHIFT, 1, {}, 0},
        {"next", kNext, 0, 1, {}, 2},
        {"next on the last", kNext, 0, 2, {}, 0},
        {"next with nothing playing", kNext, 0, -1, {}, 0},
        {"next with Ctrl", kNext, MK_CONTROL, 1, {}, 2},
        {"play restarts the shown track", kPlay, 0, 1, {}, 1},
        {"play with Shift", kPlay, MK_SHIFT, 1, {"cmd 40145"}, -1},
        {"play with Ctrl", kPlay, MK_CONTROL, 1, {"cmd 40155"}, -1},
        {"play with both", kPlay, MK_SHIFT | MK_CONTROL, 1, {"cmd 40145"}, -1},
        {"pause", kPause, 0, 1, {"cmd 40046"}, -1},
        {"pause with Shift", kPause, MK_SHIFT, 1, {"cmd 40146"}, -1},
        {"pause with Ctrl", kPause, MK_CONTROL, 1, {"cmd 40156"}, -1},
        {"stop", kStop, 0, 1, {"cmd 40047"}, -1},
        {"stop with Shift", kStop, MK_SHIFT, 1, {"cmd 40147"}, -1},
        {"stop with Ctrl", kStop, MK_CONTROL, 1, {"cmd 40157"}, -1},
        {"eject", kEject, 0, 1, {"cmd 40029"}, -1},
        {"eject with Shift", kEject, MK_SHIFT, 1, {"cmd 40029"}, -1},
        {"eject with Ctrl", kEject, MK_CONTROL, 1, {"cmd 40029"}, -1},
    };
    // Start times of the three tracks of 100000 ms each. Next from track 1 therefore expects
    // 200000 + 200.
    const int starts[] = {0, 100000, 200000};
    for (const TransportCase& c : cases) {
        PanelDesk desk(275, 116);
        desk.AddTracks(Tracks(3));
        // Playing 5000 ms into the track shows that play goes back to the track's start instead of
        // carrying on from there.
        desk.SetPlaying(c.playing, 5000);
        desk.Paint(); // shows the playing track
        // Drops what the setup sent, so only the click's own messages are checked.
        desk.host.log.clear();
        EXPECT_TRUE(desk.panel.OnLButtonDown(c.flags, 275 - c.x, 116 - 12)) << c.name;
        EXPECT_EQ(GetCapture(), nullptr) << c.name;
        if (c.jumpTrack >= 0) {
            EXPECT_EQ(LastJump(desk.host), starts[c.jumpTrack] + 200) << c.name;
        } else {
            EXPECT_EQ(Commands(desk.host), c.commands) << c.name;
            EXPECT_EQ(LastJump(desk.host), -1) << c.name;
        }
    }
}

// The expected outcome of two quick clicks, so each value is twice the effect of one: the arrow
// goes from 0 by 4 and 4 to 8, or from 10 down to 2.
struct SecondClickCase {
    const char* name;
    int x, y;    // from the right and bottom edges
    int top;     // first visible row before the clicks
    int topThen; // and after both
    std::vector<std::string> commands;
    int jumps;
};

// The class asks for double clicks, so the second of two quick clicks comes
// as down, up, double click, up: away from the rows and the title bar the
// double click is a second press.
TEST(ListPanelMouse, AQuickSecondClickOnAButtonOrArrowActsAgain) {
    const SecondClickCase cases[] = {
        {"scroll down", 11, 28, 0, 8, {}, 0},
        {"scroll up", 11, 34, 10, 2, {}, 0},
        {"pause", 122, 12, 0, 0, {"cmd 40046", "cmd 40046"}, 0},
        {"stop", 112, 12, 0, 0, {"cmd 40047", "cmd 40047"}, 0},
        {"next", 104, 12, 0, 0, {}, 2},
    };
    for (const SecondClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        PanelDesk desk(275, 116);
        desk.AddTracks(Tracks(20));
        desk.SetPlaying(0, 5000);
        desk.Paint();
        CListPanel& p = desk.panel;
        // Set after SetPlaying and the paint, because following the playing track can scroll the
        // list.
        p.m_scrollBar.m_nPos = c.top;
        desk.host.log.clear();
        const int x = 275 - c.x, y = 116 - c.y;
        p.OnLButtonDown(0, x, y);
        p.OnLButtonUp(0, x, y);
        EXPECT_TRUE(p.OnLButtonDblClk(0, x, y));
        p.OnLButtonUp(0, x, y);
        EXPECT_EQ(p.m_scrollBar.m_nPos, c.topThen);
        std::vector<std::string> commands = Commands(desk.host);
        int jumps = 0;
        for (const std::string& entry : desk.host.log) {
            // compare with a length stops at the end of a shorter entry, so entries such as a bare
            // word are simply unequal.
            jumps += entry.compare(0, 8, "msg 106 ") == 0 ? 1 : 0;
        }
        // For next only the number of jumps is checked here; the transport cases check which track
        // it picks.
        if (c.jumps == 0) {
            EXPECT_EQ(commands, c.commands);
        }
        EXPECT_EQ(jumps, c.jumps);
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST(ListPanelRows, DoubleClickPlaysTheRowTheFirstClickSelected) {
    PanelDesk desk(275, 116);
    desk.AddTracks(Tracks(3));
    desk.SetPlaying(0, 0);
    desk.Paint();
    CListPanel& p = desk.panel;
    const int rh = p.m_nRowHeight;
    // Two pixels into the third row, index 2: the rows are laid out from y 22.
    const int y = 22 + 2 * rh + 2;
    p.OnLButtonDown(0, 40, y);
    EXPECT_EQ(p.m_nSelected, 2);
    p.OnLButtonUp(0, 40, y);
    // Cleared after the first click, so the jump can come only from the double click.
    desk.host.log.clear();
    p.OnLButtonDblClk(0, 40, y);
    EXPECT_EQ(LastJump(desk.host), 200000 + 200);
}

TEST(ListPanelRows, DoubleClickBelowTheLastTrackPlaysNothing) {
    PanelDesk desk(275, 145);
    desk.AddTracks(Tracks(2));
    desk.Paint();
    CListPanel& p = desk.panel;
    // The third row slot must be visible, or the click would miss the row area instead of hitting
    // an empty row in it.
    ASSERT_GE(p.m_nVisibleRows, 3);
    const int y = 22 + 2 * p.m_nRowHeight + 2;
    // Start with a selection, so that the press on the empty row is seen to clear it to -1.
    p.m_nSelected = 1;
    p.OnLButtonDown(0, 40, y);
    EXPECT_EQ(p.m_nSelected, -1);
    p.OnLButtonUp(0, 40, y);
    p.OnLButtonDblClk(0, 40, y);
    EXPECT_EQ(LastJump(desk.host), -1);
}

// A hit row is the top row plus the row under the pointer: with the top at 5, y 22 + rh is 6 and y
// 22 + 3 * rh is 8. Across, the area runs from x 12 up to and including 252.
TEST(ListPanelRows, RowHitsAcrossTheRowArea) {
    PanelDesk desk(275, 116);
    desk.AddTracks(Tracks(30));
    desk.Paint();
    CListPanel& p = desk.panel;
    p.m_scrollBar.m_nPos = 5;
    const int rh = p.m_nRowHeight;
    struct Case {
        int x, y, selected;
    } cases[] = {
        {12, 20, 5},                           // y 20 and 21 count as the first row
        {12, 21, 5},        {252, 22 + rh, 6}, // right edge W - 23
        {253, 22 + rh, 99},                    // W - 22: outside, the selection stays
        {11, 30, 99},       {40, 22 + 3 * rh, 8},
    };
    for (const Case& c : cases) {
        // No row hit can give 99 here, so finding it afterwards means that the click left the
        // selection alone.
        p.m_nSelected = 99;
        p.OnLButtonDown(0, c.x, c.y);
        p.OnLButtonUp(0, c.x, c.y);
        EXPECT_EQ(p.m_nSelected, c.selected) << c.x << "," << c.y;
    }
}

TEST(ListPanelRows, RightClickSelectsTheRowAndLeavesTheMenuToTheSystem) {
    PanelDesk desk(275, 116);
    desk.AddTracks(Tracks(3));
    desk.Paint();
    const int y = 22 + desk.panel.m_nRowHeight + 1;
    // FALSE lets the message go on to the default window procedure, which turns a right button
    // release into WM_CONTEXTMENU. Consuming it here would lose the menu.
    EXPECT_FALSE(desk.panel.OnRButtonUp(0, 50, y));
    EXPECT_EQ(desk.panel.m_nSelected, 1);
}

// Pressed and hot are separate: pressed lasts from the press to the release, hot follows whether
// the pointer is inside. The button acts only if the release finds the pointer inside, so dragging
// off it cancels the click.
TEST(SkinPanelBase, CloseButtonReleasedOutsideKeepsTheWindow) {
    PanelDesk desk(275, 116);
    CListPanel& p = desk.panel;
    EXPECT_TRUE(p.OnLButtonDown(0, 268, 5));
    EXPECT_TRUE(p.m_close.m_bHot);
    EXPECT_EQ(GetCapture(), desk.wnd);
    EXPECT_TRUE(p.OnMouseMove(MK_LBUTTON, 200, 50));
    EXPECT_FALSE(p.m_close.m_bHot) << "the pressed picture only while inside";
    EXPECT_TRUE(p.OnMouseMove(MK_LBUTTON, 268, 5));
    EXPECT_TRUE(p.m_close.m_bHot);
    p.OnMouseMove(MK_LBUTTON, 200, 50);
    EXPECT_TRUE(p.OnLButtonUp(0, 200, 50));
    EXPECT_FALSE(p.m_close.m_bPressed);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(IsWindowVisible(desk.wnd));
}

TEST(SkinPanelBase, CloseButtonReleasedInsideHidesAndForgetsAutoShow) {
    PanelDesk desk(275, 116);
    // Switched on first, so that the 0 below shows the close button cleared it.
    desk.owner->m_bAutoShowWindow = 1;
    CListPanel& p = desk.panel;
    p.OnLButtonDown(0, 268, 5);
    EXPECT_TRUE(p.OnLButtonUp(0, 268, 5));
    EXPECT_FALSE(IsWindowVisible(desk.wnd));
    EXPECT_EQ(desk.owner->m_bAutoShowWindow, 0);
    EXPECT_EQ(desk.owner->m_bOpen, 0);
}

TEST(SkinPanelBase, TitleDragMovesTheWindowAndKeepsItsSize) {
    PanelDesk desk(275, 116);
    CListPanel& p = desk.panel;
    const RECT before = desk.WindowRect();
    EXPECT_TRUE(p.OnLButtonDown(0, 50, 5));
    EXPECT_TRUE(p.OnMouseMove(MK_LBUTTON, 80, 45));
    const RECT after = desk.WindowRect();
    EXPECT_EQ(after.left - before.left, 30);
    EXPECT_EQ(after.top - before.top, 40);
    EXPECT_EQ(after.right - after.left, 275);
    // The window moved by 30,40 under the pointer, so in client coordinates the pointer is back at
    // 50,5. A release there must not move the window again.
    EXPECT_TRUE(p.OnLButtonUp(0, 50, 5));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(desk.WindowRect().left, after.left);
}

TEST(SkinPanelBase, DoubleClickOnTheTitleBarShadesTheWindow) {
    PanelDesk desk(300, 145);
    CListPanel& p = desk.panel;
    // The system's order: down, up, double click, up.
    p.OnLButtonDown(0, 60, 6);
    p.OnLButtonUp(0, 60, 6);
    EXPECT_TRUE(p.OnLButtonDblClk(0, 60, 6));
    p.OnLButtonUp(0, 60, 6);
    EXPECT_EQ(desk.owner->m_bWindowShade, 1);
    EXPECT_EQ(desk.owner->m_pActivePanel, &desk.owner->m_ShadePanel);
    EXPECT_EQ(desk.ClientRect().bottom, kShadeHeight);
    EXPECT_EQ(desk.ClientRect().right, 300) << "the width stays";
    // The owner's height keeps the full size while the real window is only kShadeHeight high;
    // storing the shaded height would lose the size to go back to.
    EXPECT_EQ(desk.owner->m_nHeight, 145) << "the height to return to";
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST(SkinPanelBase, ShadeButtonReleasedInsideShadesTheWindow) {
    PanelDesk desk(275, 116);
    CListPanel& p = desk.panel;
    EXPECT_TRUE(p.OnLButtonDown(0, 258, 5));
    EXPECT_TRUE(p.m_shade.m_bHot);
    EXPECT_TRUE(p.OnLButtonUp(0, 258, 5));
    EXPECT_EQ(desk.owner->m_bWindowShade, 1);
    EXPECT_EQ(desk.ClientRect().bottom, kShadeHeight);
}

TEST(SkinPanelBase, BindFindsTheHostWindowsOfThisThread) {
    PanelDesk desk(275, 116);
    // Cleared so that the handle checked below must come from the lookup in Bind.
    desk.panel.m_hWndMain = nullptr;
    desk.panel.Bind(desk.owner.get(), desk.wnd, desk.skin, desk.glyphs);
    EXPECT_EQ(desk.panel.m_hWndMain, desk.host.Window());
    EXPECT_EQ(desk.panel.m_hWndPlaylist, nullptr) << "no playlist editor here";
    EXPECT_EQ(desk.panel.m_hWndBrowser, nullptr);
    EXPECT_EQ(desk.panel.m_hWndEqualizer, nullptr);
    EXPECT_EQ(desk.panel.m_pOwner, desk.owner.get());
    EXPECT_EQ(desk.panel.m_hWnd, desk.wnd);
    EXPECT_EQ(desk.panel.m_hSkinBitmap, desk.skin);
    EXPECT_EQ(desk.panel.m_hTextBitmap, desk.glyphs);
}

TEST(SkinPanelBase, PressOutsideTheBaseRegionsIsNotConsumed) {
    PanelDesk desk(275, 116);
    // The qualified calls bypass the list panel's own overrides and test the base handlers alone.
    // The point lies in the list area, where the base has no region, so they return FALSE.
    EXPECT_FALSE(desk.panel.CSkinPanel::OnLButtonDown(0, 100, 50));
    EXPECT_FALSE(desk.panel.CSkinPanel::OnLButtonUp(0, 100, 50));
    EXPECT_FALSE(desk.panel.CSkinPanel::OnLButtonDblClk(0, 100, 50));
}

TEST(SkinPanelBase, CloseAsksTheHostToClose) {
    PanelDesk desk(275, 116);
    desk.panel.OnClose();
    MSG msg;
    // Delivers posted messages, for any window of this thread, so that the host has logged the
    // request before the check.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&msg);
    }
    EXPECT_EQ(desk.host.log, std::vector<std::string>{"close"});
}

TEST(SkinPanelBase, FontIsTheJapaneseUiFontAtTheAskedHeight) {
    PanelDesk desk(275, 116);
    HFONT font = desk.panel.SetFontSize(14);
    ASSERT_NE(font, nullptr);
    // The returned handle is the very one the panel keeps and draws with, not a second font.
    EXPECT_EQ(font, desk.panel.m_hFont);
    LOGFONTA lf = {};
    GetObjectA(font, sizeof lf, &lf);
    // A positive height in a LOGFONT asks for the cell height; a negative one would ask for the
    // character height and give larger text.
    EXPECT_EQ(lf.lfHeight, 14);
    EXPECT_EQ(lf.lfCharSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(lf.lfPitchAndFamily, FF_MODERN | FIXED_PITCH);
    EXPECT_STREQ(lf.lfFaceName, "MS UI Gothic");
}

} // namespace
