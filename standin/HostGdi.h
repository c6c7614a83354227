// Small owners of GDI objects for the host's painting: every object made
// for a paint is released when the paint's scope ends.
#pragma once

#include <windows.h>

namespace standin {

template <typename T> class GdiObject {
public:
    explicit GdiObject(T handle) : handle_(handle) {}
    ~GdiObject() {
        if (handle_)
            DeleteObject(handle_);
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    T get() const { return handle_; }

private:
    T handle_;
};

class SelectInto {
public:
    SelectInto(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
    ~SelectInto() { SelectObject(dc_, old_); }
    SelectInto(const SelectInto&) = delete;
    SelectInto& operator=(const SelectInto&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

// An off-screen image of a window's client area, copied to the window in
// one block when the canvas goes out of scope.
class Canvas {
public:
    Canvas(HDC target, int width, int height)
        : target_(target), width_(width), height_(height), dc_(CreateCompatibleDC(target)),
          bitmap_(CreateCompatibleBitmap(target, width, height)), old_(SelectObject(dc_, bitmap_)) {
    }
    ~Canvas() {
        BitBlt(target_, 0, 0, width_, height_, dc_, 0, 0, SRCCOPY);
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    HDC dc() const { return dc_; }

private:
    HDC target_;
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

} // namespace standin
