// Pixels read back from a bitmap, in the 0xRRGGBB order tests write colours
// in, and the one BMP writer the tests save their screenshots with.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// 0xRRGGBB, the order tests write colours in.
constexpr uint32_t Rgb(int r, int g, int b) {
    return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
           static_cast<uint32_t>(b);
}

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels; // top-down rows of 0xRRGGBB

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // The number of pixels of colour in x0..x1 (exclusive), y0..y1 (exclusive).
    int Count(uint32_t colour, int x0, int y0, int x1, int y1) const;
    // A 32-bit BMP file of the image, each pixel drawn scale x scale; false
    // when the file cannot be written.
    bool SaveBmp(const std::string& path, int scale = 1) const;
};

// A 32-bit top-down DIB section; *bits receives its pixels.
HBITMAP CreateDib32(int width, int height, uint32_t** bits);

// Reads a bitmap's pixels (any bit depth) top-down.
Image ReadBitmap(HBITMAP bitmap);
