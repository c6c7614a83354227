// A panel's paint composed off screen: the frame image (kept between paints)
// with the panel's font selected, a memory DC holding the skin bitmap, and
// one copy of the finished frame to the window, so that a paint never
// flickers and costs one round trip to the window.
#pragma once

#include <windows.h>

#include "common/GdiGuards.h"

// Calls compose(frame, skin) and copies width x height of the frame to hdc
// (or, when hdc is null, to window's DC). False, and nothing drawn, when a
// DC or the image cannot be had.
template <class Compose>
bool ComposeOffScreen(HDC hdc, HWND window, gdi::KeptImage& image, HBITMAP skinBitmap, HFONT font,
                      int width, int height, Compose compose) {
    gdi::TargetDC target(hdc, window);
    if (!target.Get()) {
        return false;
    }
    const HDC frame = image.Fit(target, width, height);
    gdi::MemoryDC skin(target);
    if (!frame || !skin) {
        return false;
    }
    skin.Select(skinBitmap);
    gdi::ScopedSelect selectedFont(frame, font);
    compose(frame, skin.Get());
    BitBlt(target, 0, 0, width, height, frame, 0, 0, SRCCOPY);
    return true;
}
