// A desk of real windows for the docking tests: the plug-in window and the
// host's four windows (registered here under the host's class names as plain
// popups), placed where each case wants them, with a window object whose
// panels are bound to them.
#pragma once

#include <windows.h>

#include <memory>
#include <ostream>

#include "mainwnd/MainWnd.h"

// A rectangle given as left, top, width, height; empty width means "absent".
struct Box {
    int x, y, w, h;
    RECT Rect() const { return RECT{x, y, x + w, y + h}; }
    bool Present() const { return w > 0; }
};

inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline std::ostream& operator<<(std::ostream& os, const RECT& r) {
    return os << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

class DockingDesk {
public:
    // boxes: one per docking node (DOCK_SELF .. DOCK_MAIN); absent boxes get
    // no window.
    explicit DockingDesk(const Box (&boxes)[DOCK_NODE_COUNT]);
    ~DockingDesk();
    DockingDesk(const DockingDesk&) = delete;
    DockingDesk& operator=(const DockingDesk&) = delete;

    HWND Window(int node) const { return m_wnd[node]; }
    RECT Rect(int node) const;
    void MoveBy(int node, int dx, int dy);

    std::unique_ptr<CMainWnd> owner;

private:
    HWND m_wnd[DOCK_NODE_COUNT] = {};
};

// Creates a visible, non-activated popup of the given class at rc.
HWND CreateDeskWindow(const char* className, const RECT& rc);
