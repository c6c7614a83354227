// The docking state and following: which windows link to which, and where
// the plug-in window (and the host windows hanging on it) go when the host
// moves its main window.
#include <gtest/gtest.h>

#include "CaseName.h"
#include "DockingDesk.h"

namespace {

constexpr unsigned Bit(int node) {
    return 1u << node;
}

// The host main window sits here in every case.
constexpr Box kMain = {400, 300, 275, 116}; // right 675, bottom 416

struct FollowCase {
    const char* name;
    Box boxes[DOCK_NODE_COUNT];
    int dx, dy;     // one step of the host's drag of its main window
    unsigned host;  // windows the host moves along itself (besides its main window)
    unsigned moved; // windows expected to have moved with the main window
    BOOL docked;    // m_bDocked after the press on the main window
};

void PrintTo(const FollowCase& c, std::ostream* os) {
    *os << c.name;
}

const FollowCase kFollowCases[] = {
    {"below, 30 px right of its left edge",
     {{430, 416, 275, 116}, {}, {}, {}, kMain},
     100,
     50,
     0,
     Bit(DOCK_SELF),
     TRUE},
    {"above it", {{450, 184, 275, 116}, {}, {}, {}, kMain}, 40, 30, 0, Bit(DOCK_SELF), TRUE},
    {"on its right, top 20 lower",
     {{675, 320, 275, 116}, {}, {}, {}, kMain},
     10,
     20,
     0,
     Bit(DOCK_SELF),
     TRUE},
    {"on its left, top 20 higher",
     {{125, 280, 275, 116}, {}, {}, {}, kMain},
     -30,
     40,
     0,
     Bit(DOCK_SELF),
     TRUE},
    {"touching only at its bottom-right corner",
     {{675, 416, 275, 116}, {}, {}, {}, kMain},
     20,
     10,
     0,
     Bit(DOCK_SELF),
     TRUE},
    {"below the equaliser, which hangs below the main window",
     {{400, 532, 275, 116}, {}, {400, 416, 275, 116}, {}, kMain},
     50,
     30,
     Bit(DOCK_EQUALIZER),
     Bit(DOCK_SELF) | Bit(DOCK_EQUALIZER),
     TRUE},
    {"below the equaliser, which sits on the main window's right",
     {{700, 416, 275, 116}, {}, {675, 300, 275, 116}, {}, kMain},
     10,
     10,
     Bit(DOCK_EQUALIZER),
     Bit(DOCK_SELF) | Bit(DOCK_EQUALIZER),
     TRUE},
    {"the playlist editor hangs on the main window only through the plug-in window",
     {{400, 416, 275, 116}, {400, 532, 275, 116}, {}, {}, kMain},
     100,
     50,
     0,
     Bit(DOCK_SELF) | Bit(DOCK_PLAYLIST),
     TRUE},
    {"the mini browser on the plug-in window's left is carried along",
     {{400, 416, 275, 116}, {}, {}, {125, 450, 275, 116}, kMain},
     -20,
     30,
     0,
     Bit(DOCK_SELF) | Bit(DOCK_BROWSER),
     TRUE},
    // The playlist editor below the plug-in window also hangs on the
    // equaliser, which hangs below the main window: the host moves it, and
    // the plug-in must not move it a second time.
    {"the playlist editor also hangs on the main window through the equaliser",
     {{400, 416, 275, 116}, {400, 532, 275, 116}, {150, 416, 250, 232}, {}, kMain},
     60,
     40,
     Bit(DOCK_EQUALIZER) | Bit(DOCK_PLAYLIST),
     Bit(DOCK_SELF) | Bit(DOCK_EQUALIZER) | Bit(DOCK_PLAYLIST),
     TRUE},
    // Main window, equaliser, playlist editor, plug-in window and mini
    // browser in one column: the host moves the first three, the plug-in
    // window follows the playlist editor and must carry the browser, which
    // hangs on the main window only through it.
    {"the mini browser below the plug-in window deep in a stack is carried along",
     {{400, 648, 275, 14}, {400, 532, 275, 116}, {400, 416, 275, 116}, {400, 662, 275, 116}, kMain},
     30,
     -20,
     Bit(DOCK_EQUALIZER) | Bit(DOCK_PLAYLIST),
     Bit(DOCK_SELF) | Bit(DOCK_EQUALIZER) | Bit(DOCK_PLAYLIST) | Bit(DOCK_BROWSER),
     TRUE},
    // The mini browser on the plug-in window's right (with the equaliser
    // below it, also on that side) reaches the main window only through the
    // plug-in window, and the host leaves both where they are. The plug-in
    // window hangs below the main window, which is the window that moved: only
    // that contact counts, else the plug-in window would stay with the browser.
    {"the moved window above wins over a side neighbour tried first",
     {{400, 416, 275, 116}, {}, {675, 474, 275, 58}, {675, 417, 275, 57}, kMain},
     40,
     25,
     0,
     Bit(DOCK_SELF) | Bit(DOCK_EQUALIZER) | Bit(DOCK_BROWSER),
     TRUE},
    {"one pixel below the main window",
     {{430, 417, 275, 116}, {}, {}, {}, kMain},
     100,
     50,
     0,
     0,
     FALSE},
    {"above the main window, touching only its top-right corner",
     {{675, 416 - 116, 275, 116}, {}, {}, {}, {400, 416, 275, 116}},
     20,
     20,
     0,
     Bit(DOCK_SELF),
     TRUE},
    {"below the playlist editor, which touches nothing",
     {{400, 532, 275, 116}, {400, 416, 275, 116}, {}, {}, {400, 100, 275, 116}},
     20,
     20,
     0,
     0,
     FALSE},
};

class FollowHostTest : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowHostTest, MovesWithTheHostMainWindow) {
    const FollowCase& c = GetParam();
    DockingDesk desk(c.boxes);
    CMainWnd& owner = *desk.owner;
    RECT before[DOCK_NODE_COUNT];
    for (int node = 0; node < DOCK_NODE_COUNT; ++node) {
        before[node] = desk.Rect(node);
    }

    // The press on the host main window, then two steps of its drag, each
    // followed by the host hook's call after WM_MOVE.
    owner.RebuildDocking(DOCK_MAIN);
    EXPECT_EQ(owner.IsDocked(), c.docked);
    for (int step = 0; step < 2; ++step) {
        desk.MoveBy(DOCK_MAIN, c.dx, c.dy);
        for (int node = 0; node < DOCK_MAIN; ++node) {
            if (c.host & Bit(node)) {
                desk.MoveBy(node, c.dx, c.dy);
            }
        }
        if (owner.IsDocked()) {
            owner.FollowHost(DOCK_MAIN);
        }
    }

    for (int node = 0; node < DOCK_MAIN; ++node) {
        if (!c.boxes[node].Present()) {
            continue;
        }
        RECT expected = before[node];
        if (c.moved & Bit(node)) {
            OffsetRect(&expected, 2 * c.dx, 2 * c.dy);
        }
        EXPECT_EQ(desk.Rect(node), expected) << "node " << node;
    }
}

INSTANTIATE_TEST_SUITE_P(Stacks, FollowHostTest, ::testing::ValuesIn(kFollowCases),
                         CaseName<FollowCase>);

struct LinkCase {
    const char* name;
    Box boxes[DOCK_NODE_COUNT];
    BYTE selfLinks[4]; // right, below, left, above
};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.name;
}

const LinkCase kLinkCases[] = {
    {"equaliser and mini browser both below: the higher node wins",
     {{400, 300, 275, 116}, {}, {400, 416, 100, 50}, {550, 416, 100, 50}, {}},
     {DOCK_NONE, DOCK_BROWSER, DOCK_NONE, DOCK_NONE}},
    {"playlist editor and main window both on the right",
     {{400, 300, 275, 116}, {675, 300, 100, 50}, {}, {}, {675, 360, 100, 50}},
     {DOCK_MAIN, DOCK_NONE, DOCK_NONE, DOCK_NONE}},
    {"a window touching the bottom-right corner counts as below",
     {{400, 300, 275, 116}, {675, 416, 100, 50}, {}, {}, {}},
     {DOCK_NONE, DOCK_PLAYLIST, DOCK_NONE, DOCK_NONE}},
    {"a window touching the top-right corner counts as above",
     {{400, 300, 275, 116}, {675, 250, 100, 50}, {}, {}, {}},
     {DOCK_NONE, DOCK_NONE, DOCK_NONE, DOCK_PLAYLIST}},
    {"a window beside it that ends one row short of its top is no neighbour",
     {{400, 300, 275, 116}, {675, 249, 100, 50}, {}, {}, {}},
     {DOCK_NONE, DOCK_NONE, DOCK_NONE, DOCK_NONE}},
    {"all four sides",
     {{400, 300, 275, 116},
      {675, 300, 100, 50},
      {400, 416, 100, 50},
      {300, 300, 100, 50},
      {400, 250, 100, 50}},
     {DOCK_PLAYLIST, DOCK_EQUALIZER, DOCK_BROWSER, DOCK_MAIN}},
};

class ComputeLinksTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(ComputeLinksTest, LinksThePluginWindowToItsNeighbours) {
    const LinkCase& c = GetParam();
    DockingDesk desk(c.boxes);
    desk.owner->RebuildDocking(DOCK_MAIN);
    for (int side = 0; side < 4; ++side) {
        EXPECT_EQ(desk.owner->m_dockLinks[DOCK_SELF][side], c.selfLinks[side]) << "side " << side;
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, ComputeLinksTest, ::testing::ValuesIn(kLinkCases),
                         CaseName<LinkCase>);

TEST(Docking, RemembersTheOffsetAlongTheSharedEdge) {
    DockingDesk desk({{430, 416, 275, 116}, {}, {}, {675, 340, 100, 50}, kMain});
    CMainWnd& owner = *desk.owner;
    owner.RebuildDocking(DOCK_MAIN);
    EXPECT_EQ(owner.m_dockDx[DOCK_MAIN], 30);
    // The mini browser is not a side neighbour: its horizontal offset is kept.
    EXPECT_EQ(owner.m_dockDx[DOCK_BROWSER], 430 - 675);

    DockingDesk side({{675, 320, 275, 116}, {}, {}, {}, kMain});
    side.owner->RebuildDocking(DOCK_MAIN);
    EXPECT_EQ(side.owner->m_dockDy[DOCK_MAIN], 20);
    EXPECT_EQ(side.owner->m_dockDx[DOCK_MAIN], 0);
}

TEST(Docking, NothingDocksWithNoHostWindowVisible) {
    DockingDesk desk({{430, 416, 275, 116}, {400, 532, 275, 116}, {}, {}, kMain});
    CMainWnd& owner = *desk.owner;
    owner.RebuildDocking(DOCK_MAIN);
    EXPECT_TRUE(owner.IsDocked());

    ShowWindow(desk.Window(DOCK_MAIN), SW_HIDE);
    ShowWindow(desk.Window(DOCK_PLAYLIST), SW_HIDE);
    owner.RebuildDocking(DOCK_MAIN);
    EXPECT_FALSE(owner.IsDocked());
    const RECT self = desk.Rect(DOCK_SELF);
    desk.MoveBy(DOCK_MAIN, 50, 50);
    owner.FollowHost(DOCK_MAIN);
    EXPECT_EQ(desk.Rect(DOCK_SELF), self);
}

// The plug-in window below the main window; the mini browser and under it
// the equaliser on its right, touching nothing else.
TEST(Docking, NotViaSelfBarsOnlyTheFirstStep) {
    DockingDesk desk({{400, 416, 275, 116}, {}, {675, 474, 275, 58}, {675, 417, 275, 57}, kMain});
    CMainWnd& owner = *desk.owner;
    owner.RebuildDocking(DOCK_MAIN);
    // Browser -> equaliser -> plug-in window -> main window: only the first
    // step may not lead into the plug-in window.
    EXPECT_TRUE(owner.IsConnectedNotViaSelf(DOCK_BROWSER, DOCK_MAIN));
    EXPECT_TRUE(owner.IsConnectedNotViaSelf(DOCK_EQUALIZER, DOCK_MAIN));
    // The main window's only neighbour is the plug-in window.
    EXPECT_FALSE(owner.IsConnectedNotViaSelf(DOCK_MAIN, DOCK_BROWSER));
    EXPECT_TRUE(owner.IsConnected(DOCK_MAIN, DOCK_BROWSER));
    for (BOOL visited : owner.m_dockVisited) {
        EXPECT_FALSE(visited);
    }
}

TEST(Docking, SearchesLeaveNoVisitedMarks) {
    DockingDesk desk({{400, 416, 275, 116}, {400, 532, 275, 116}, {}, {}, kMain});
    CMainWnd& owner = *desk.owner;
    owner.RebuildDocking(DOCK_MAIN);
    EXPECT_TRUE(owner.IsConnected(DOCK_MAIN, DOCK_PLAYLIST));
    EXPECT_FALSE(owner.IsConnectedNotViaSelf(DOCK_MAIN, DOCK_PLAYLIST));
    EXPECT_TRUE(owner.IsConnectedNotViaSelf(DOCK_MAIN, DOCK_MAIN));
    // A window that is absent is connected to nothing, itself included.
    EXPECT_FALSE(owner.IsConnected(DOCK_PLAYLIST, DOCK_BROWSER));
    EXPECT_FALSE(owner.IsConnected(DOCK_BROWSER, DOCK_BROWSER));
    // Indices outside the graph are no nodes.
    EXPECT_FALSE(owner.IsConnected(DOCK_NONE, DOCK_MAIN));
    EXPECT_FALSE(owner.IsConnectedNotViaSelf(-1, DOCK_MAIN));
    for (BOOL visited : owner.m_dockVisited) {
        EXPECT_FALSE(visited);
    }
}

} // namespace
