/*
 * Stands up a real popup window around the list and shade panels, so tests can drive them with
 * messages, ticks and direct calls. The constructor makes the window, points the owner at it and
 * then binds both panels to shared skin and glyph bitmaps. Tests next add tracks, set the playback
 * state and paint into an image. With the coded bitmaps, a pixel read back decodes to the skin
 * position or glyph cell it was copied from. Messages reach the owner through one global pointer,
 * so only one desk should live at a time.
 */
#include "PanelDesk.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "album/OwnedText.h"

#include "host/PluginHeader.h"
#include "resource.h"

namespace {

CMainWnd* g_deskOwner = nullptr;

// The plug-in window of the tests: commands and keys go to the window
// object as its own window procedure would send them.
LRESULT CALLBACK PanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (g_deskOwner) {
        switch (message) {
            case WM_COMMAND:
                return g_deskOwner->OnCommand(wParam);
            case WM_KEYDOWN:
            case WM_SYSKEYDOWN:
                // The result is dropped, so a key the owner has handled still goes on to
                // DefWindowProcA.
                g_deskOwner->TranslateKey(hwnd, message, wParam, lParam);
                break;
            case WM_ERASEBKGND:
                return 1;
            default:
                break;
        }
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void RegisterClasses() {
    static bool done = false;
    if (done) {
        return;
    }
    WNDCLASSA wc = {};
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpfnWndProc = PanelProc;
    wc.style = CS_DBLCLKS;
    wc.lpszClassName = "MvlPanelTest";
    RegisterClassA(&wc);
    done = true;
}

} // namespace

HBITMAP CreateCodedSkin() {
    uint32_t* bits = nullptr;
    HBITMAP bitmap = CreateDib32(280, 186, &bits);
    for (int y = 0; y < 186; ++y) {
        for (int x = 0; x < 280; ++x) {
            // x runs past 255, so its high bit goes into blue: x = 275, y = 10 gives R = 19, G =
            // 10, B = 0x41.
            bits[y * 280 + x] = Rgb(x & 0xFF, y, 0x40 | (x >> 8));
        }
    }
    return bitmap;
}

// Reverses the skin coding: R = 19 with B = 0x41 gives 19 | 1 << 8 = 275. The outputs stay
// untouched on false.
bool DecodeSkin(uint32_t pixel, int* x, int* y) {
    const int b = pixel & 0xFF;
    if ((b & 0xF0) != 0x40) {
        return false;
    }
    *x = static_cast<int>((pixel >> 16) & 0xFF) | ((b & 0x0F) << 8);
    *y = static_cast<int>((pixel >> 8) & 0xFF);
    return true;
}

HBITMAP CreateCodedGlyphs() {
    uint32_t* bits = nullptr;
    HBITMAP bitmap = CreateDib32(155, 18, &bits);
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 155; ++x) {
            // The last column, 30, gives R = 240, so the factor of 8 still fits a byte.
            bits[y * 155 + x] = Rgb(8 * (x / 5), 0xEE, 0xC0 + y / 6);
        }
    }
    return bitmap;
}

bool DecodeGlyph(uint32_t pixel, int* column, int* row) {
    if (((pixel >> 8) & 0xFF) != 0xEE || (pixel & 0xF0) != 0xC0) {
        return false;
    }
    *column = static_cast<int>(pixel >> 16) / 8;
    *row = static_cast<int>(pixel & 0x0F);
    return true;
}

PanelDesk::PanelDesk(int width, int height, bool codedSkin)
    : owner(new CMainWnd), panel(owner->m_ListPanel), entries(new CArchiveIndex) {
    RegisterClasses();
    g_PluginHeader.hwndParent = host.Window();
    g_PluginHeader.hDllInstance = GetModuleHandleA(nullptr);
    wnd = CreateWindowExA(WS_EX_TOOLWINDOW, "MvlPanelTest", "MorvelList", WS_POPUP, 40, 40, width,
                          height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ShowWindow(wnd, SW_SHOWNOACTIVATE);
    owner->m_hWnd = wnd;
    owner->m_pActivePanel = &panel;
    // Set only once the handle and active panel are in place; messages sent during creation get
    // default handling.
    g_deskOwner = owner.get();
    if (codedSkin) {
        skin = CreateCodedSkin();
    } else {
        skin =
            static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_SKIN),
                                            IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    }
    glyphs = CreateCodedGlyphs();
    panel.SetFontSize(12);
    panel.Bind(owner.get(), wnd, skin, glyphs);
    owner->m_ShadePanel.SetFontSize(10);
    owner->m_ShadePanel.Bind(owner.get(), wnd, skin, glyphs);
    panel.m_hWndMain = host.Window(); // whatever the thread's window lookup finds
    owner->m_hAccel = LoadAcceleratorsA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_ACCEL));
}

// The global is cleared before DestroyWindow, so messages sent while the window dies miss the
// owner. The owner is reset by hand because entries is declared after it and would otherwise be
// destroyed first, while the track list was filled with a pointer to it.
PanelDesk::~PanelDesk() {
    if (GetCapture() == wnd) {
        ReleaseCapture();
    }
    g_deskOwner = nullptr;
    DestroyWindow(wnd);
    owner->m_TrackList.Clear();
    owner.reset();
    DeleteObject(skin);
    DeleteObject(glyphs);
    g_PluginHeader.hwndParent = nullptr;
}

void PanelDesk::AddTracks(const std::vector<TrackSpec>& tracks) {
    ::AddTracks(owner->m_TrackList, entries.get(), tracks);
    owner->m_bAlbumLoaded = owner->m_TrackList.GetCount() > 0;
}

void PanelDesk::SetPlaying(int index, int pos, int state) {
    CTrackList& list = owner->m_TrackList;
    list.curIndex = index;
    list.curPos = pos;
    list.curStart = list.GetStartTime(index, 0);
    host.state = state;
    // The tick hands the list its playing track while the host plays or is paused.
    if (state != 0) {
        panel.FollowPlaying(index);
    }
}

Image PanelDesk::Paint() {
    const RECT rc = ClientRect();
    Canvas canvas(rc.right, rc.bottom);
    // Magenta marks what the panel leaves unpainted; neither decoder accepts it.
    canvas.Fill(Rgb(255, 0, 255));
    panel.Paint(canvas.Dc());
    return canvas.Capture();
}

void PanelDesk::Resize(int width, int height) {
    SetWindowPos(wnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT PanelDesk::WindowRect() const {
    RECT rc = {};
    GetWindowRect(wnd, &rc);
    return rc;
}

RECT PanelDesk::ClientRect() const {
    RECT rc = {};
    GetClientRect(wnd, &rc);
    return rc;
}
