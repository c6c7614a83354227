#include "BarWindow.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

void Canvas::SaveBmp(const std::string& path, int scale) const {
    const int w = m_width * scale;
    const int h = m_height * scale;
    const int stride = (w * 3 + 3) & ~3;
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + stride * h;
    ih.biSize = sizeof ih;
    ih.biWidth = w;
    ih.biHeight = -h;
    ih.biPlanes = 1;
    ih.biBitCount = 24;
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(&fh, sizeof fh, 1, f);
    std::fwrite(&ih, sizeof ih, 1, f);
    std::string row(stride, '\0');
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            COLORREF c = At(x / scale, y / scale);
            row[x * 3] = static_cast<char>(GetBValue(c));
            row[x * 3 + 1] = static_cast<char>(GetGValue(c));
            row[x * 3 + 2] = static_cast<char>(GetRValue(c));
        }
        std::fwrite(row.data(), 1, row.size(), f);
    }
    std::fclose(f);
}

namespace {

LRESULT CALLBACK BarWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

} // namespace

HWND CreateBarWindow(int x, int y, int width, int height) {
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = BarWindowProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "MvlShadeBarTest";
        RegisterClassA(&wc);
        registered = true;
    }
    HWND hwnd = CreateWindowExA(WS_EX_TOOLWINDOW, "MvlShadeBarTest", "", WS_POPUP, x, y, width,
                                height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    return hwnd;
}

void AppendTrack(CTrackList& list, const std::string& artist, const std::string& title) {
    auto copy = [](const std::string& s) {
        char* p = new char[s.size() + 1];
        std::memcpy(p, s.c_str(), s.size() + 1);
        return p;
    };
    const CodePage& cp = SystemCodePage();
    TrackEntry* t = new TrackEntry{list.tail,
                                   nullptr,
                                   nullptr,
                                   copy(artist),
                                   copy(title),
                                   0,
                                   0,
                                   0,
                                   0,
                                   cp.toUtf16(artist.data(), artist.size()),
                                   cp.toUtf16(title.data(), title.size())};
    if (list.tail) {
        list.tail->next = t;
    } else {
        list.head = t;
    }
    list.tail = t;
}
