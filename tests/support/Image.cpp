/*
 * Moves pixels between GDI bitmaps, plain 0xRRGGBB arrays and BMP files. ReadBitmap copies a
 * bitmap into an Image, which Count and SaveBmp then read through At without touching GDI again.
 * CreateDib32 makes the kind of bitmap whose pixels can be reached directly through a pointer.
 */
#include "Image.h"

#include <cstdio>

// At checks no bounds, so the rectangle must lie within the image.
int Image::Count(uint32_t colour, int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            n += At(x, y) == colour;
        }
    }
    return n;
}

bool Image::SaveBmp(const std::string& path, int scale) const {
    const int w = width * scale;
    const int h = height * scale;
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    ih.biSize = sizeof ih;
    ih.biWidth = w;
    // A negative height marks the rows as top-down, the order the loop below writes them in.
    ih.biHeight = -h;
    ih.biPlanes = 1;
    ih.biBitCount = 32;
    const DWORD bytes = static_cast<DWORD>(w) * h * 4;
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + bytes;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        return false;
    }
    std::fwrite(&fh, sizeof fh, 1, f);
    std::fwrite(&ih, sizeof ih, 1, f);
    std::vector<uint32_t> row(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Integer division repeats pixels: at scale 2, columns 0 and 1 take source column 0,
            // columns 2 and 3 take column 1.
            row[x] = At(x / scale, y / scale);
        }
        std::fwrite(row.data(), 4, row.size(), f);
    }
    return std::fclose(f) == 0;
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
    // On failure data stays null, so the caller gets a null bitmap and null bits. Otherwise the
    // caller owns the bitmap.
    HBITMAP bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &data, nullptr, 0);
    *bits = static_cast<uint32_t*>(data);
    return bitmap;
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
        // Clears the unused high byte, so that pixels compare equal to Rgb() values.
        p &= 0xFFFFFF;
    }
    return image;
}
