// Entering and leaving window-shade mode. The window keeps its place in a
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

void CSkinPanel::SetWindowShade(BOOL shaded) {
    CMainWnd* owner = m_pOwner;
    RECT s;
    if (!owner || !GetWindowRect(m_hWnd, &s)) {
        return;
    }
    owner->m_bWindowShade = shaded;
    int left = s.left;
    int top = s.top;
    owner->m_nWidth = s.right - s.left;
    const int presentHeight = s.bottom - s.top;
    int height;
    if (shaded) {
        // The normal height to return to. A window that already is a bar
        // (asked to shade twice) keeps the normal height stored before.
        if (presentHeight != kShadeHeight) {
            owner->m_nHeight = presentHeight;
        }
        height = kShadeHeight;
    } else {
        height = owner->m_nHeight;
    }

    owner->RebuildDocking(DOCK_PLAYLIST);
    int belowTop;
    if (owner->m_dockLinks[DOCK_SELF][DOCK_ABOVE] != DOCK_NONE) {
        // The windows below move by what the height really changes: the
        // normal height less 14 when the modes alternate as they should, and
        // nothing when the window already has the height asked for.
        MoveChainBelow(*owner, height - presentHeight);
    } else if (TopOfWindowBelow(*owner, &belowTop)) {
        top = belowTop - height;
    }

    owner->m_pActivePanel = shaded ? static_cast<CSkinPanel*>(&owner->m_ShadePanel)
                                   : static_cast<CSkinPanel*>(&owner->m_ListPanel);
    SetWindowPos(m_hWnd, nullptr, left, top, owner->m_nWidth, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}
