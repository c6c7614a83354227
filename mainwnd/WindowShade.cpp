// Entering and leaving window-shade mode, for the panels' shade button and
// title-bar double click. The window keeps its place in a
// vertical stack of windows that touch it: hanging below a window, it keeps
// its top and the windows hanging below it move up (or down again) by the
// height difference; sitting on top of a window, it keeps its bottom edge.
#include "mainwnd/MainWnd.h"

namespace {

// Moves every window of the chain of below links that starts under the
// plug-in window by dy. The chain is walked at most once per node, so even
// windows of zero height, which could link to each other in a loop, end it.
void MoveChainBelow(const CMainWnd& owner, int dy) {
    int node = owner.m_dockLinks[DOCK_SELF][DOCK_BELOW];
    for (int steps = 0; node != DOCK_NONE && steps < DOCK_NODE_COUNT; ++steps) {
        RECT rc;
        HWND hwnd = owner.m_dockWnd[node];
        if (GetWindowRect(hwnd, &rc)) {
            SetWindowPos(hwnd, nullptr, rc.left, rc.top + dy, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        node = owner.m_dockLinks[node][DOCK_BELOW];
    }
}

// The top of the window below the plug-in window, or false when there is none.
bool TopOfWindowBelow(const CMainWnd& owner, int* top) {
    int node = owner.m_dockLinks[DOCK_SELF][DOCK_BELOW];
    RECT rc;
    if (node == DOCK_NONE || !GetWindowRect(owner.m_dockWnd[node], &rc)) {
        return false;
    }
    *top = rc.top;
    return true;
}

} // namespace

void CMainWnd::ApplyWindowShade(HWND window, BOOL shaded) {
    RECT s;
    if (!GetWindowRect(window, &s)) {
        return;
    }
    m_bWindowShade = shaded;
    int left = s.left;
    int top = s.top;
    m_nWidth = s.right - s.left;
    const int presentHeight = s.bottom - s.top;
    int height;
    if (shaded) {
        // The normal height to return to. A window that already is a bar
        // (asked to shade twice) keeps the normal height stored before.
        if (presentHeight != kShadeHeight) {
            m_nHeight = presentHeight;
        }
        height = kShadeHeight;
    } else {
        height = m_nHeight;
    }

    RebuildDocking(DOCK_PLAYLIST);
    int belowTop;
    if (m_dockLinks[DOCK_SELF][DOCK_ABOVE] != DOCK_NONE) {
        // The windows below move by what the height really changes: the
        // normal height less 14 when the modes alternate as they should, and
        // nothing when the window already has the height asked for.
        MoveChainBelow(*this, height - presentHeight);
    } else if (TopOfWindowBelow(*this, &belowTop)) {
        top = belowTop - height;
    }

    m_pActivePanel =
        shaded ? static_cast<CSkinPanel*>(&m_ShadePanel) : static_cast<CSkinPanel*>(&m_ListPanel);
    SetWindowPos(window, nullptr, left, top, m_nWidth, height, SWP_NOZORDER | SWP_NOACTIVATE);
}
