// The one off-screen canvas of the Windows tests: a 32-bit top-down DIB
// section selected into its own memory DC, painted into through Dc() and
// read back pixel by pixel.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "Image.h"

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return m_dc; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Every pixel set to colour (0xRRGGBB).
    void Fill(uint32_t colour);
    // A copy of the pixels as 0xRRGGBB, after what GDI still holds is drawn.
    Image Capture() const;
    // One pixel as a COLORREF, as GetPixel would answer it.
    COLORREF At(int x, int y) const;
    bool SaveBmp(const std::string& path, int scale = 1) const {
        return Capture().SaveBmp(path, scale);
    }

private:
    int m_width, m_height;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    uint32_t* m_bits = nullptr;
};
