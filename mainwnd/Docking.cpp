// The docking state: a snapshot of which of the five windows (the plug-in
// window and the host's playlist editor, equaliser, mini browser and main
// window) touch which, taken when the user presses the button on the host main
// window. While the host then drags its main window, the plug-in window follows
// it when it hangs on it, directly or through a chain of the host's windows,
// and carries along the host windows that hang on the main window only
// through it (the host moves the others itself).
#include "mainwnd/MainWnd.h"

namespace {

constexpr UINT kMoveFlags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;

// The order in which the connection searches take a node's links.
constexpr int kSearchOrder[4] = {DOCK_RIGHT, DOCK_LEFT, DOCK_BELOW, DOCK_ABOVE};

bool IsNode(int node) {
    return node >= 0 && node < DOCK_NODE_COUNT;
}

// Vertical contact (one window on top of the other) counts windows that
// share only a corner; side-by-side contact needs a real overlap.
bool OverlapsHorizontally(const RECT& s, const RECT& b) {
    return b.right >= s.left && b.left <= s.right;
}
bool OverlapsVertically(const RECT& s, const RECT& b) {
    return b.bottom > s.top && b.top < s.bottom;
}

void MoveWindowBy(HWND hwnd, int dx, int dy) {
    RECT rc;
    if (GetWindowRect(hwnd, &rc)) {
        SetWindowPos(hwnd, nullptr, rc.left + dx, rc.top + dy, 0, 0, kMoveFlags);
    }
}

// Whether a chain of links leads from `from` to `to` without passing the
// node `avoid`: the host moves exactly the windows it reaches from its main
// window this way, since a window it does not know breaks its chains.
bool IsReachableAvoiding(const BYTE (&links)[DOCK_NODE_COUNT][4], int from, int to, int avoid,
                         bool (&visited)[DOCK_NODE_COUNT]) {
    if (!IsNode(from) || from == avoid || visited[from]) {
        return false;
    }
    if (from == to) {
        return true;
    }
    visited[from] = true;
    for (int side : kSearchOrder) {
        if (IsReachableAvoiding(links, links[from][side], to, avoid, visited)) {
            return true;
        }
    }
    return false;
}

} // namespace

void CMainWnd::RebuildDocking(int target) {
    for (int i = 0; i < DOCK_NODE_COUNT; ++i) {
        for (BYTE& link : m_dockLinks[i]) {
            link = DOCK_NONE;
        }
        m_dockWnd[i] = nullptr;
        m_dockVisited[i] = FALSE;
        m_dockDx[i] = 0;
        m_dockDy[i] = 0;
    }
    if (const CSkinPanel* panel = m_pActivePanel) {
        m_dockWnd[DOCK_SELF] = panel->m_hWnd;
        m_dockWnd[DOCK_PLAYLIST] = panel->m_hWndPlaylist;
        m_dockWnd[DOCK_EQUALIZER] = panel->m_hWndEqualizer;
        m_dockWnd[DOCK_BROWSER] = panel->m_hWndBrowser;
        m_dockWnd[DOCK_MAIN] = panel->m_hWndMain;
    }
    for (int node = 0; node < DOCK_NODE_COUNT; ++node) {
        ComputeLinks(node);
    }
    m_bDocked = IsConnected(DOCK_SELF, target);
}

void CMainWnd::ComputeLinks(int a) {
    if (!IsNode(a)) {
        return;
    }
    BYTE* links = m_dockLinks[a];
    for (int side = 0; side < 4; ++side) {
        links[side] = DOCK_NONE;
    }
    RECT s;
    if (!m_dockWnd[a] || !GetWindowRect(m_dockWnd[a], &s)) {
        return; // a missing window touches nothing
    }
    for (int i = 0; i < DOCK_NODE_COUNT; ++i) {
        RECT b;
        if (i == a || !IsWindowVisible(m_dockWnd[i]) || !GetWindowRect(m_dockWnd[i], &b)) {
            continue;
        }
        bool sideLink = false;
        if (s.bottom == b.top) {
            if (OverlapsHorizontally(s, b)) {
                links[DOCK_BELOW] = static_cast<BYTE>(i);
            }
        } else if (s.top == b.bottom) {
            if (OverlapsHorizontally(s, b)) {
                links[DOCK_ABOVE] = static_cast<BYTE>(i);
            }
        } else if (s.left == b.right) {
            if (OverlapsVertically(s, b)) {
                links[DOCK_LEFT] = static_cast<BYTE>(i);
                sideLink = true;
            }
        } else if (s.right == b.left) {
            if (OverlapsVertically(s, b)) {
                links[DOCK_RIGHT] = static_cast<BYTE>(i);
                sideLink = true;
            }
        }
        // The plug-in window remembers its offset along the edge it shares
        // with each neighbour, so following keeps it where the user put it.
        if (a == DOCK_SELF) {
            if (sideLink) {
                m_dockDy[i] = s.top - b.top;
            } else {
                m_dockDx[i] = s.left - b.left;
            }
        }
    }
}

BOOL CMainWnd::IsConnected(int from, int to) {
    if (!IsNode(from) || m_dockVisited[from]) {
        return FALSE;
    }
    m_dockVisited[from] = TRUE;
    const BYTE* links = m_dockLinks[from];
    BOOL found = FALSE;
    for (int side : kSearchOrder) {
        if (links[side] == to) {
            found = TRUE;
            break;
        }
    }
    for (int k = 0; !found && k < 4; ++k) {
        int next = links[kSearchOrder[k]];
        if (next != DOCK_NONE) {
            found = IsConnected(next, to);
        }
    }
    m_dockVisited[from] = FALSE;
    return found;
}

BOOL CMainWnd::IsConnectedNotViaSelf(int from, int to) {
    if (from == to) {
        return TRUE;
    }
    if (!IsNode(from) || m_dockVisited[from]) {
        return FALSE;
    }
    m_dockVisited[from] = TRUE;
    // Only the first step may not lead into the plug-in window.
    int links[4];
    for (int k = 0; k < 4; ++k) {
        int link = m_dockLinks[from][kSearchOrder[k]];
        links[k] = link == DOCK_SELF ? DOCK_NONE : link;
    }
    BOOL found = FALSE;
    for (int link : links) {
        if (link == to) {
            found = TRUE;
            break;
        }
    }
    for (int k = 0; !found && k < 4; ++k) {
        if (links[k] != DOCK_NONE) {
            found = IsConnected(links[k], to);
        }
    }
    m_dockVisited[from] = FALSE;
    return found;
}

void CMainWnd::FollowHost(int moved) {
    if (!m_bDocked) {
        return;
    }
    const BYTE* links = m_dockLinks[DOCK_SELF];
    int r = links[DOCK_RIGHT];
    int b = links[DOCK_BELOW];
    int l = links[DOCK_LEFT];
    int u = links[DOCK_ABOVE];
    // When the moved window touches the plug-in window directly, only that
    // contact counts.
    if (r == moved) {
        b = l = u = DOCK_NONE;
    }
    if (l == moved) {
        r = b = u = DOCK_NONE;
    }
    if (b == moved) {
        r = l = u = DOCK_NONE;
    }
    if (u == moved) {
        r = l = b = DOCK_NONE;
    }

    HWND self = m_dockWnd[DOCK_SELF];
    RECT s;
    if (!self || !GetWindowRect(self, &s)) {
        return;
    }
    const int candidates[4] = {r, l, u, b};
    for (int k = 0; k < 4; ++k) {
        int node = candidates[k];
        RECT n;
        if (node == DOCK_NONE || !IsConnectedNotViaSelf(node, DOCK_MAIN) ||
            !GetWindowRect(m_dockWnd[node], &n)) {
            continue;
        }
        POINT to;
        switch (k) {
            case 0: // neighbour on the right
                to = {n.left - (s.right - s.left), n.top + m_dockDy[node]};
                break;
            case 1: // on the left
                to = {n.right, n.top + m_dockDy[node]};
                break;
            case 2: // above
                to = {n.left + m_dockDx[node], n.bottom};
                break;
            default: // below
                to = {n.left + m_dockDx[node], n.top - (s.bottom - s.top)};
                break;
        }
        SetWindowPos(self, nullptr, to.x, to.y, 0, 0, kMoveFlags);
        MoveDependents(to.x - s.left, to.y - s.top);
        return;
    }
}

void CMainWnd::MoveDependents(int dx, int dy) {
    for (int node : {DOCK_PLAYLIST, DOCK_EQUALIZER, DOCK_BROWSER}) {
        // Connected to the main window, but only through the plug-in window:
        // the host does not know to move it, so the plug-in does. Any chain
        // that passes the plug-in window counts as through it, also one whose
        // first step does not (the plug-in window may hang deep in a stack).
        bool visited[DOCK_NODE_COUNT] = {};
        if (IsConnected(DOCK_MAIN, node) &&
            !IsReachableAvoiding(m_dockLinks, DOCK_MAIN, node, DOCK_SELF, visited)) {
            MoveWindowBy(m_dockWnd[node], dx, dy);
        }
    }
}
