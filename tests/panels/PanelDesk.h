// A desk for the panel tests: a fake host main window that logs what it is
// sent, a plain popup as the plug-in window, a window object whose list panel
// is bound to it, and off-screen painting into a 32-bit image whose pixels the
// tests read.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"
#include "FakeHost.h"
#include "TrackFixture.h"
#include "mainwnd/MainWnd.h"

// Skin bitmaps whose every pixel tells where it came from.
// Skin: R = x & 0xFF, G = y, B = 0x40 | x >> 8.
HBITMAP CreateCodedSkin();
bool DecodeSkin(uint32_t pixel, int* x, int* y);
// Glyphs: 155 x 18, every 5 x 6 cell filled with R = 8 * column,
// G = 0xEE, B = 0xC0 + row.
HBITMAP CreateCodedGlyphs();
bool DecodeGlyph(uint32_t pixel, int* column, int* row);

class PanelDesk {
public:
    // codedSkin: the skin and glyphs of the coded kinds above; otherwise the
    // real skin bitmap 105 of the test executable and the coded glyphs.
    PanelDesk(int width, int height, bool codedSkin = true);
    ~PanelDesk();
    PanelDesk(const PanelDesk&) = delete;
    PanelDesk& operator=(const PanelDesk&) = delete;

    void AddTracks(const std::vector<TrackSpec>& tracks);
    // As the follower leaves it: track index playing at pos ms into it.
    void SetPlaying(int index, int pos, int state = 1);
    Image Paint();
    void Resize(int width, int height);
    RECT WindowRect() const;
    RECT ClientRect() const;

    FakeHost host;
    std::unique_ptr<CMainWnd> owner;
    CListPanel& panel;
    HWND wnd = nullptr;
    HBITMAP skin = nullptr;
    HBITMAP glyphs = nullptr;
    std::unique_ptr<CArchiveIndex> entries;
};
