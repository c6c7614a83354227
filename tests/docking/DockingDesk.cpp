/*
 * Builds the desktop layout for a docking test from real windows, so that positions are read from
 * and written to the system. The constructor creates a window for each box that is present, then
 * hands the handles to both panels of a new CMainWnd. Tests then shift windows with MoveBy and
 * compare the results through Rect. The node number is the common index for boxes, class names and
 * handles.
 */
#include "DockingDesk.h"

namespace {

// Indexed by docking node, so the order must match the DOCK_ constants that BindPanel uses.
const char* const kClassNames[DOCK_NODE_COUNT] = {"MvlDockingTestSelf", "Winamp PE", "Winamp EQ",
                                                  "Winamp MB", "Winamp v1.x"};

void RegisterDeskClasses() {
    static bool registered = false;
    if (registered) {
        return;
    }
    for (const char* name : kClassNames) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
        wc.lpszClassName = name;
        RegisterClassA(&wc);
    }
    registered = true;
}

void BindPanel(CSkinPanel& panel, CMainWnd* owner, const HWND (&wnd)[DOCK_NODE_COUNT]) {
    panel.m_pOwner = owner;
    panel.m_hWnd = wnd[DOCK_SELF];
    panel.m_hWndPlaylist = wnd[DOCK_PLAYLIST];
    panel.m_hWndEqualizer = wnd[DOCK_EQUALIZER];
    panel.m_hWndBrowser = wnd[DOCK_BROWSER];
    panel.m_hWndMain = wnd[DOCK_MAIN];
}

} // namespace

HWND CreateDeskWindow(const char* className, const RECT& rc) {
    // Registration happens here rather than in DockingDesk, so this function also works without a
    // desk.
    RegisterDeskClasses();
    HWND hwnd = CreateWindowExA(WS_EX_TOOLWINDOW, className, className, WS_POPUP, rc.left, rc.top,
                                rc.right - rc.left, rc.bottom - rc.top, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    return hwnd;
}

DockingDesk::DockingDesk(const Box (&boxes)[DOCK_NODE_COUNT]) : owner(new CMainWnd) {
    for (int node = 0; node < DOCK_NODE_COUNT; ++node) {
        if (boxes[node].Present()) {
            m_wnd[node] = CreateDeskWindow(kClassNames[node], boxes[node].Rect());
        }
    }
    // Must come after the loop, because the panels receive the handle values as they are now;
    // absent nodes are passed on as null.
    BindPanel(owner->m_ListPanel, owner.get(), m_wnd);
    BindPanel(owner->m_ShadePanel, owner.get(), m_wnd);
    owner->m_pActivePanel = &owner->m_ListPanel;
}

DockingDesk::~DockingDesk() {
    for (HWND hwnd : m_wnd) {
        if (hwnd) {
            DestroyWindow(hwnd);
        }
    }
}

RECT DockingDesk::Rect(int node) const {
    // Zeroed first, so an absent node yields an empty rectangle; the follow tests read every node
    // before checking which are present.
    RECT rc = {};
    GetWindowRect(m_wnd[node], &rc);
    return rc;
}

void DockingDesk::MoveBy(int node, int dx, int dy) {
    RECT rc = Rect(node);
    // SWP_NOSIZE makes the two zero sizes ignored, and the other flags keep stacking order and
    // activation unchanged.
    SetWindowPos(m_wnd[node], nullptr, rc.left + dx, rc.top + dy, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
