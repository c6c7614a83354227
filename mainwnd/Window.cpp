// The plug-in window: its class, creation, skin and destruction.
#include "mainwnd/MainWnd.h"

#include <cstdlib>
#include <ctime>
#include <utility>

#include "common/PluginRecord.h"
#include "resource.h"
#include "resources/StringTable.h"
#include "settings/ResourceModule.h"

namespace {

// Brings the plug-in window up, gives it its bitmaps and cursors, and takes it down again. Create
// settles the settings home, loads the settings and opens the window with the host as its owner;
// LoadSkin then hands the shared handles to both panels. Only after that does the window property
// point to the object, so WindowProc routes nothing to a panel that is not yet bound. OnDestroy
// runs inside WM_DESTROY and saves the final placement, and Destroy sets it off if the window
// still exists.
const char kWindowClass[] = "MorvelList";
const char kWindowCaption[] = "MorvelList";

// The host's cursors, in the order of m_hCursors: title, slider, close,
// normal, scroll, size, and the normal one again for the shade button.
constexpr WORD kHostCursorIds[7] = {205, 206, 207, 208, 209, 210, 208};
constexpr WORD kHostTextBitmapId = 134;

void RegisterWindowClass(HINSTANCE instance) {
    WNDCLASSA wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = CMainWnd::WindowProc;
    wc.hInstance = instance;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW));
    wc.lpszClassName = kWindowClass;
    RegisterClassA(&wc);
}

HBITMAP LoadDibSection(HINSTANCE module, WORD id) {
    return static_cast<HBITMAP>(
        LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

} // namespace

int CMainWnd::Create(HWND hostMain) {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    m_Home = FindSettingsHome(hostMain);
    LoadSettings();
    HINSTANCE instance = g_PluginHeader.hDllInstance;
    RegisterWindowClass(instance);
    m_hAccel = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(IDR_ACCEL));
    m_pActivePanel = m_bWindowShade == 1 ? static_cast<CSkinPanel*>(&m_ShadePanel) : &m_ListPanel;

    // A shaded start opens at bar height, while m_nHeight keeps the normal height to return to.
    m_hWnd = CreateWindowExA(0, kWindowClass, kWindowCaption, WS_POPUP, m_nWX, m_nWY, m_nWidth,
                             m_bWindowShade == 1 ? kShadeHeight : m_nHeight, hostMain, nullptr,
                             instance, nullptr);
    if (!m_hWnd) {
        return 0;
    }
    m_ListPanel.SetFontSize(m_nFontSize);
    m_ShadePanel.SetFontSize(10);
    Show(SW_SHOW);
    if (IsIconic(hostMain)) {
        Show(SW_HIDE);
    }
    LoadSkin();
    SetPropA(m_hWnd, kMainWndProperty, this);

    // The page names from the string table (resources/StringTable.h).
    const std::pair<CTreePropertyPage*, UINT> pages[] = {
        {&m_DisplayPage, IDS_PAGE_DISPLAY},
        {&m_OptionsPage, IDS_PAGE_OPTIONS},
        {&m_AboutPage, IDS_PAGE_ABOUT},
    };
    for (const auto& page : pages) {
        char name[64];
        LoadResourceText(page.second, name, sizeof name);
        m_Sheet.AddPage(page.first, name, 0);
    }
    SetTimer(m_hWnd, ID_TIMER_POLL, kPollPeriodMs, nullptr);
    return 1;
}

// Loads only what is still missing, so a repeated call just binds and paints again, and a bitmap
// that failed to load is tried anew. Both panels are bound though one is painted, so a change of
// mode needs no loading.
void CMainWnd::LoadSkin() {
    HINSTANCE host = GetModuleHandleA(nullptr);
    if (!m_hSkin) {
        m_hSkin.Reset(LoadDibSection(g_PluginHeader.hDllInstance, IDB_SKIN));
    }
    if (!m_hWinampBitmap) {
        m_hWinampBitmap.Reset(LoadDibSection(host, kHostTextBitmapId));
    }
    for (int i = 0; i < 7; ++i) {
        if (!m_hCursors[i]) {
            m_hCursors[i] = LoadCursorA(host, MAKEINTRESOURCEA(kHostCursorIds[i]));
        }
    }
    for (CSkinPanel* panel :
         {static_cast<CSkinPanel*>(&m_ListPanel), static_cast<CSkinPanel*>(&m_ShadePanel)}) {
        panel->Bind(this, m_hWnd, m_hSkin, m_hWinampBitmap);
        panel->SetCursors(m_hCursors[0], m_hCursors[1], m_hCursors[2], m_hCursors[3], m_hCursors[4],
                          m_hCursors[5], m_hCursors[6]);
    }
    m_pActivePanel->Paint(nullptr);
}

void CMainWnd::OnDestroy() {
    KillTimer(m_hWnd, ID_TIMER_POLL);
    RECT rc = {};
    GetWindowRect(m_hWnd, &rc);
    HWND host = HostWindow();
    // With the host minimised, the position WindowProc noted when the host hid this window is kept
    // instead of the present one.
    if (host && IsIconic(host)) {
        m_nWX = m_nRestoreX;
        m_nWY = m_nRestoreY;
    } else {
        m_nWX = rc.left;
        m_nWY = rc.top;
    }
    // A shaded window has the bar's height, which must not replace the normal height in m_nHeight.
    if (m_pActivePanel == &m_ListPanel) {
        m_nWidth = rc.right - rc.left;
        m_nHeight = rc.bottom - rc.top;
    }
    SaveSettings();
    // Later messages, such as WM_NCDESTROY, then go straight to the default procedure.
    RemovePropA(m_hWnd, kMainWndProperty);
    m_hWnd = nullptr;
}

void CMainWnd::Destroy() {
    if (m_Sheet.hwnd && IsWindow(m_Sheet.hwnd)) {
        DestroyWindow(m_Sheet.hwnd);
    }
    if (m_hWnd && IsWindow(m_hWnd)) {
        DestroyWindow(m_hWnd); // WM_DESTROY runs OnDestroy
    }
    m_hWnd = nullptr;
    // Comes last because Windows does not unregister a class that still has a window.
    UnregisterClassA(kWindowClass, g_PluginHeader.hDllInstance);
}
