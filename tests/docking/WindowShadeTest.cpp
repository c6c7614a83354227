// Entering and leaving window-shade mode inside a stack of windows: the
// plug-in window keeps its place, and the windows hanging below it move up
// and back down by the height difference.
#include <gtest/gtest.h>

#include "CaseName.h"
#include "DockingDesk.h"

namespace {

// Each test lays out a desk of boxes, toggles shade mode through the active panel, and compares
// the real window rectangles with the layout. The parameterised test takes its layouts from
// kShadeCases and checks both directions, so each row has to describe the shaded state only; the
// unshaded state must equal the rectangles saved at the start. The single tests cover a width
// changed while shaded, a mode set twice, and the docked state afterwards.
RECT BoxRect(int x, int y, int w, int h) {
    return RECT{x, y, x + w, y + h};
}

struct ShadeCase {
    const char* name;
    // Indexed by node: the plug-in window comes first, then the playlist editor, the equaliser, a
    // slot left empty here, and the main window. An empty box means the window is absent, and its
    // rectangle is not compared.
    Box boxes[DOCK_NODE_COUNT];
    // The docked edge stays put. Below the main window the top remains 416; on top of it the
    // bottom remains 300, so the top becomes 300 - 14 = 286.
    RECT shadedSelf;  // the plug-in window in shade mode
    // A mask built with Bit(); 102 is the normal height 116 less the bar's 14.
    unsigned movedUp; // windows moved up by 102 while shaded
};

// GoogleTest finds this by argument lookup and prints the case name on a failure instead of the
// raw bytes.
void PrintTo(const ShadeCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr unsigned Bit(int node) {
    return 1u << node;
}

const ShadeCase kShadeCases[] = {
    {"hanging below the main window, the equaliser below it",
     {{400, 416, 275, 116}, {}, {400, 532, 275, 116}, {}, {400, 300, 275, 116}},
     BoxRect(400, 416, 275, 14),
     Bit(DOCK_EQUALIZER)},
    {"hanging below the main window, equaliser and playlist editor below it",
     {{400, 416, 275, 116}, {400, 648, 275, 116}, {400, 532, 275, 116}, {}, {400, 300, 275, 116}},
     BoxRect(400, 416, 275, 14),
     Bit(DOCK_EQUALIZER) | Bit(DOCK_PLAYLIST)},
    {"sitting on top of the main window with nothing above it",
     {{400, 184, 275, 116}, {}, {}, {}, {400, 300, 275, 116}},
     BoxRect(400, 286, 275, 14),
     0},
    {"free-standing",
     {{100, 100, 300, 116}, {}, {}, {}, {400, 300, 275, 116}},
     BoxRect(100, 100, 300, 14),
     0},
};

class WindowShadeTest : public ::testing::TestWithParam<ShadeCase> {};

TEST_P(WindowShadeTest, KeepsThePlaceInTheStack) {
    const ShadeCase& c = GetParam();
    DockingDesk desk(c.boxes);
    CMainWnd& owner = *desk.owner;
    RECT before[DOCK_NODE_COUNT];
    for (int node = 0; node < DOCK_NODE_COUNT; ++node) {
        before[node] = desk.Rect(node);
    }

    owner.m_pActivePanel->SetWindowShade(TRUE);
    EXPECT_EQ(owner.m_bWindowShade, TRUE);
    EXPECT_EQ(owner.m_pActivePanel, &owner.m_ShadePanel);
    EXPECT_EQ(owner.m_nHeight, c.boxes[DOCK_SELF].h);
    EXPECT_EQ(owner.m_nWidth, c.boxes[DOCK_SELF].w);
    EXPECT_EQ(desk.Rect(DOCK_SELF), c.shadedSelf);
    // Starts at 1 because the plug-in window, node 0, changes its height and was compared with
    // shadedSelf above.
    for (int node = 1; node < DOCK_NODE_COUNT; ++node) {
        if (!c.boxes[node].Present()) {
            continue;
        }
        RECT expected = before[node];
        if (c.movedUp & Bit(node)) {
            OffsetRect(&expected, 0, -102);
        }
        EXPECT_EQ(desk.Rect(node), expected) << "shaded, node " << node;
    }

    // The first toggle swapped the active panel, so this call goes to the shade panel and must
    // hand control back to the list panel.
    owner.m_pActivePanel->SetWindowShade(FALSE);
    EXPECT_EQ(owner.m_bWindowShade, FALSE);
    EXPECT_EQ(owner.m_pActivePanel, &owner.m_ListPanel);
    // Node 0 is included now: the plug-in window must return to its own starting rectangle too,
    // for example from top 286 to 184.
    for (int node = 0; node < DOCK_NODE_COUNT; ++node) {
        if (c.boxes[node].Present()) {
            EXPECT_EQ(desk.Rect(node), before[node]) << "unshaded, node " << node;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stacks, WindowShadeTest, ::testing::ValuesIn(kShadeCases),
                         CaseName<ShadeCase>);

TEST(WindowShade, TheShadedWidthCarriesOverToTheNormalWindow) {
    DockingDesk desk({{100, 100, 275, 116}, {}, {}, {}, {}});
    CMainWnd& owner = *desk.owner;
    owner.m_pActivePanel->SetWindowShade(TRUE);
    // The width grip widens the bar by two steps.
    SetWindowPos(desk.Window(DOCK_SELF), nullptr, 0, 0, 325, 14,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    owner.m_pActivePanel->SetWindowShade(FALSE);
    EXPECT_EQ(desk.Rect(DOCK_SELF), BoxRect(100, 100, 325, 116));
    EXPECT_EQ(owner.m_nWidth, 325);
    EXPECT_EQ(owner.m_nHeight, 116);
}

// The stored mode and the window can disagree (a hand-edited settings file
// with "WindowShade" 2 makes the first toggle a "leave shade mode" on a
// normal window): the stack then stays together and the normal height is
// not lost.
TEST(WindowShade, ARepeatedModeMovesNothingAndKeepsTheNormalHeight) {
    const Box stack[DOCK_NODE_COUNT] = {
        {400, 416, 275, 116}, {}, {400, 532, 275, 116}, {}, {400, 300, 275, 116}};
    DockingDesk desk(stack);
    CMainWnd& owner = *desk.owner;
    owner.m_pActivePanel->SetWindowShade(FALSE);
    EXPECT_EQ(desk.Rect(DOCK_SELF), BoxRect(400, 416, 275, 116));
    EXPECT_EQ(desk.Rect(DOCK_EQUALIZER), BoxRect(400, 532, 275, 116));

    owner.m_pActivePanel->SetWindowShade(TRUE);
    // The window is already 14 high here. Storing the current height again would leave 14 in
    // m_nHeight, and moving the stack again would put the equaliser at 328 instead of 430.
    owner.m_pActivePanel->SetWindowShade(TRUE);
    EXPECT_EQ(owner.m_nHeight, 116);
    EXPECT_EQ(desk.Rect(DOCK_SELF), BoxRect(400, 416, 275, 14));
    EXPECT_EQ(desk.Rect(DOCK_EQUALIZER), BoxRect(400, 430, 275, 116));

    owner.m_pActivePanel->SetWindowShade(FALSE);
    EXPECT_EQ(desk.Rect(DOCK_SELF), BoxRect(400, 416, 275, 116));
    EXPECT_EQ(desk.Rect(DOCK_EQUALIZER), BoxRect(400, 532, 275, 116));
}

TEST(WindowShade, AfterwardsDockedSaysWhetherThePlaylistEditorIsConnected) {
    DockingDesk desk({{400, 416, 275, 116}, {400, 532, 275, 116}, {}, {}, {400, 300, 275, 116}});
    CMainWnd& owner = *desk.owner;
    owner.m_pActivePanel->SetWindowShade(TRUE);
    EXPECT_TRUE(owner.IsDocked());

    // The main window touches the plug-in window in both layouts, so only the playlist editor's
    // distance can make the answer differ.
    DockingDesk apart({{400, 416, 275, 116}, {800, 800, 275, 116}, {}, {}, {400, 300, 275, 116}});
    apart.owner->m_pActivePanel->SetWindowShade(TRUE);
    EXPECT_FALSE(apart.owner->IsDocked());
}

} // namespace
