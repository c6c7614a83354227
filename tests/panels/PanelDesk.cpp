#include "PanelDesk.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "album/OwnedText.h"

#include "host/PluginHeader.h"
#include "resource.h"

namespace {

CMainWnd* g_deskOwner = nullptr;

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* host = reinterpret_cast<FakeHost*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (host && message == WM_COMMAND) {
        host->log.push_back("cmd " + std::to_string(wParam));
        return 0;
    }
    if (host && message == WM_CLOSE) {
        host->log.push_back("close");
        return 0;
    }
    if (host && message == WM_USER) {
        if (lParam == 104) {
            return host->playState;
        }
        host->log.push_back("msg " + std::to_string(lParam) + " " + std::to_string(wParam));
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// The plug-in window of the tests: commands and keys go to the window
// object as its own window procedure would send them.
LRESULT CALLBACK PanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (g_deskOwner) {
        switch (message) {
            case WM_COMMAND:
                return g_deskOwner->OnCommand(wParam);
            case WM_KEYDOWN:
            case WM_SYSKEYDOWN:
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
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "Winamp v1.x";
    RegisterClassA(&wc);
    wc.lpfnWndProc = PanelProc;
    wc.style = CS_DBLCLKS;
    wc.lpszClassName = "MvlPanelTest";
    RegisterClassA(&wc);
    done = true;
}

HBITMAP CreateDib32(int width, int height, uint32_t** bits) {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* data = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &data, nullptr, 0);
    *bits = static_cast<uint32_t*>(data);
    return bitmap;
}

} // namespace

int Image::Count(uint32_t colour, int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            n += At(x, y) == colour;
        }
    }
    return n;
}

void Image::SaveBmp(const std::string& path) const {
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    ih.biSize = sizeof ih;
    ih.biWidth = width;
    ih.biHeight = -height;
    ih.biPlanes = 1;
    ih.biBitCount = 32;
    const DWORD bytes = static_cast<DWORD>(pixels.size() * 4);
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + bytes;
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(&fh, sizeof fh, 1, f);
        std::fwrite(&ih, sizeof ih, 1, f);
        std::fwrite(pixels.data(), 4, pixels.size(), f);
        std::fclose(f);
    }
}

Canvas::Canvas(int width, int height) : m_width(width), m_height(height) {
    m_bitmap = CreateDib32(width, height, &m_bits);
    m_dc = CreateCompatibleDC(nullptr);
    m_old = SelectObject(m_dc, m_bitmap);
}

Canvas::~Canvas() {
    SelectObject(m_dc, m_old);
    DeleteDC(m_dc);
    DeleteObject(m_bitmap);
}

Image Canvas::Capture() const {
    GdiFlush();
    Image image;
    image.width = m_width;
    image.height = m_height;
    image.pixels.assign(m_bits, m_bits + static_cast<size_t>(m_width) * m_height);
    for (uint32_t& p : image.pixels) {
        p &= 0xFFFFFF;
    }
    return image;
}

void Canvas::Fill(uint32_t colour) {
    std::fill(m_bits, m_bits + static_cast<size_t>(m_width) * m_height, colour);
}

HBITMAP CreateCodedSkin() {
    uint32_t* bits = nullptr;
    HBITMAP bitmap = CreateDib32(280, 186, &bits);
    for (int y = 0; y < 186; ++y) {
        for (int x = 0; x < 280; ++x) {
            bits[y * 280 + x] = Rgb(x & 0xFF, y, 0x40 | (x >> 8));
        }
    }
    return bitmap;
}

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

Image ReadBitmap(HBITMAP bitmap) {
    BITMAP bm = {};
    GetObjectA(bitmap, sizeof bm, &bm);
    Image image;
    image.width = bm.bmWidth;
    image.height = bm.bmHeight;
    image.pixels.resize(static_cast<size_t>(bm.bmWidth) * bm.bmHeight);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = bm.bmWidth;
    bi.bmiHeader.biHeight = -bm.bmHeight;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    HDC dc = GetDC(nullptr);
    GetDIBits(dc, bitmap, 0, bm.bmHeight, image.pixels.data(), &bi, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    for (uint32_t& p : image.pixels) {
        p &= 0xFFFFFF;
    }
    return image;
}

FakeHost::FakeHost() {
    RegisterClasses();
    hwnd = CreateWindowExA(WS_EX_TOOLWINDOW, "Winamp v1.x", "host", WS_POPUP, 600, 600, 275, 116,
                           nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    g_PluginHeader.hwndParent = hwnd;
    g_PluginHeader.hDllInstance = GetModuleHandleA(nullptr);
}

FakeHost::~FakeHost() {
    DestroyWindow(hwnd);
    g_PluginHeader.hwndParent = nullptr;
}

PanelDesk::PanelDesk(int width, int height, bool codedSkin)
    : owner(new CMainWnd), panel(owner->m_ListPanel), entries(new CArchiveIndex) {
    RegisterClasses();
    wnd = CreateWindowExA(WS_EX_TOOLWINDOW, "MvlPanelTest", "MorvelList", WS_POPUP, 40, 40, width,
                          height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ShowWindow(wnd, SW_SHOWNOACTIVATE);
    owner->m_hWnd = wnd;
    owner->m_pActivePanel = &panel;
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
    panel.m_hWndMain = host.hwnd; // whatever the thread's window lookup finds
    owner->m_hAccel = LoadAcceleratorsA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_ACCEL));
}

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
}

void PanelDesk::AddTracks(const std::vector<TrackSpec>& tracks) {
    const CodePage& cp = SystemCodePage();
    for (const TrackSpec& t : tracks) {
        entries->Add("track.mp3", 0, 0);
        TrackInfo info;
        info.duration = t.duration;
        // Texts of any length go straight into the track once it is added.
        owner->m_TrackList.AddTrack(entries->tail, info, cp);
        TrackEntry* added = owner->m_TrackList.tail;
        delete[] added->artist;
        delete[] added->title;
        added->artist = CopyText(t.artist);
        added->title = CopyText(t.title);
        added->artistText =
            t.artistText ? t.artistText : cp.toUtf16(t.artist, std::strlen(t.artist));
        added->titleText = t.titleText ? t.titleText : cp.toUtf16(t.title, std::strlen(t.title));
    }
    // mixedArtists as the list would have found it.
    owner->m_TrackList.mixedArtists = 0;
    for (TrackEntry* t = owner->m_TrackList.head; t && t->next; t = t->next) {
        if (std::strcmp(t->artist, t->next->artist) != 0 || t->artistText != t->next->artistText) {
            owner->m_TrackList.mixedArtists = 1;
        }
    }
    owner->m_bAlbumLoaded = owner->m_TrackList.GetCount() > 0;
}

void PanelDesk::SetPlaying(int index, int pos, int state) {
    CTrackList& list = owner->m_TrackList;
    list.curIndex = index;
    list.curPos = pos;
    list.curStart = list.GetStartTime(index, 0);
    host.playState = state;
    // The tick hands the list its playing track while the host plays or is paused.
    if (state != 0) {
        panel.FollowPlaying(index);
    }
}

Image PanelDesk::Paint() {
    const RECT rc = ClientRect();
    Canvas canvas(rc.right, rc.bottom);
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
