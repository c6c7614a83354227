// Scope guards for GDI, so that every object a paint makes is released on
// every path out of it, and every object selected into a DC is selected out
// again before the DC or the object goes away.
//
//   gdi::TargetDC target(hdc, hwnd);          // hdc, or the window's DC if null
//   gdi::OffscreenImage frame(target, w, h);  // memory DC + compatible bitmap
//   frame.Select(font);                       // restored when frame goes
//   gdi::MemoryDC skin(target);
//   skin.Select(skinBitmap);                  // borrowed; only deselected
//
// Destruction runs in reverse order of declaration: selections are undone,
// then the DC is deleted, then an owned bitmap is deleted.
#pragma once

#include <windows.h>

#include <memory>

namespace gdi {

// Owns one GDI object (bitmap, font, brush, pen) and deletes it.
template <class T> class Owned {
public:
    Owned() = default;
    explicit Owned(T handle) : m_handle(handle) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    Owned(Owned&& other) noexcept : m_handle(other.Release()) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) {
            Reset(other.Release());
        }
        return *this;
    }
    ~Owned() { Reset(); }

    T Get() const { return m_handle; }
    operator T() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }

    // Deletes the present object and takes ownership of handle.
    void Reset(T handle = nullptr) {
        if (m_handle) {
            DeleteObject(m_handle);
        }
        m_handle = handle;
    }
    T Release() {
        T handle = m_handle;
        m_handle = nullptr;
        return handle;
    }

private:
    T m_handle = nullptr;
};

using OwnedBitmap = Owned<HBITMAP>;
using OwnedFont = Owned<HFONT>;
using OwnedBrush = Owned<HBRUSH>;
using OwnedPen = Owned<HPEN>;

// A window's client-area DC, released at scope exit.
class WindowDC {
public:
    explicit WindowDC(HWND hwnd) : m_hwnd(hwnd), m_hdc(GetDC(hwnd)) {}
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    ~WindowDC() {
        if (m_hdc) {
            ReleaseDC(m_hwnd, m_hdc);
        }
    }
    HDC Get() const { return m_hdc; }
    operator HDC() const { return m_hdc; }

private:
    HWND m_hwnd;
    HDC m_hdc;
};

// BeginPaint/EndPaint for a WM_PAINT handler.
class PaintDC {
public:
    explicit PaintDC(HWND hwnd) : m_hwnd(hwnd), m_hdc(BeginPaint(hwnd, &m_ps)) {}
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    ~PaintDC() { EndPaint(m_hwnd, &m_ps); }
    HDC Get() const { return m_hdc; }
    operator HDC() const { return m_hdc; }

private:
    HWND m_hwnd;
    PAINTSTRUCT m_ps;
    HDC m_hdc;
};

// The DC a painter draws to: the one it was given, or, when it was given
// none, its window's DC, which is then released at scope exit.
class TargetDC {
public:
    TargetDC(HDC hdc, HWND hwnd) : m_hwnd(hwnd), m_hdc(hdc), m_borrowed(hdc == nullptr) {
        if (m_borrowed) {
            m_hdc = GetDC(hwnd);
        }
    }
    TargetDC(const TargetDC&) = delete;
    TargetDC& operator=(const TargetDC&) = delete;
    ~TargetDC() {
        if (m_borrowed && m_hdc) {
            ReleaseDC(m_hwnd, m_hdc);
        }
    }
    HDC Get() const { return m_hdc; }
    operator HDC() const { return m_hdc; }

private:
    HWND m_hwnd;
    HDC m_hdc;
    bool m_borrowed;
};

// Selects an object into a DC for the scope and selects the previous one back.
class ScopedSelect {
public:
    ScopedSelect(HDC hdc, HGDIOBJ object)
        : m_hdc(hdc), m_previous(hdc && object ? SelectObject(hdc, object) : nullptr) {}
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;
    ~ScopedSelect() {
        if (m_previous) {
            SelectObject(m_hdc, m_previous);
        }
    }

private:
    HDC m_hdc;
    HGDIOBJ m_previous;
};

// A memory DC compatible with another. The first bitmap, font and brush
// selected into it are remembered and put back before the DC is deleted, so
// objects selected into it (owned or borrowed) are free again afterwards.
class MemoryDC {
public:
    explicit MemoryDC(HDC compatibleWith) : m_hdc(CreateCompatibleDC(compatibleWith)) {}
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;
    ~MemoryDC() {
        if (m_hdc) {
            Restore(m_oldBitmap);
            Restore(m_oldFont);
            Restore(m_oldBrush);
            DeleteDC(m_hdc);
        }
    }

    HDC Get() const { return m_hdc; }
    operator HDC() const { return m_hdc; }
    explicit operator bool() const { return m_hdc != nullptr; }

    void Select(HBITMAP bitmap) { Remember(m_oldBitmap, bitmap); }
    void Select(HFONT font) { Remember(m_oldFont, font); }
    void Select(HBRUSH brush) { Remember(m_oldBrush, brush); }

private:
    void Remember(HGDIOBJ& original, HGDIOBJ object) {
        if (!m_hdc || !object) {
            return;
        }
        HGDIOBJ previous = SelectObject(m_hdc, object);
        if (!original) {
            original = previous;
        }
    }
    void Restore(HGDIOBJ original) {
        if (original) {
            SelectObject(m_hdc, original);
        }
    }

    HDC m_hdc;
    HGDIOBJ m_oldBitmap = nullptr;
    HGDIOBJ m_oldFont = nullptr;
    HGDIOBJ m_oldBrush = nullptr;
};

// An off-screen image: a memory DC holding its own bitmap of width x height,
// compatible with another DC. The bitmap is deleted after the DC.
class OffscreenImage {
public:
    OffscreenImage(HDC compatibleWith, int width, int height)
        : m_bitmap(CreateCompatibleBitmap(compatibleWith, width > 0 ? width : 1,
                                          height > 0 ? height : 1)),
          m_dc(compatibleWith) {
        m_dc.Select(m_bitmap.Get());
    }

    HDC Get() const { return m_dc.Get(); }
    operator HDC() const { return m_dc.Get(); }
    explicit operator bool() const { return m_dc && m_bitmap; }
    void Select(HFONT font) { m_dc.Select(font); }
    void Select(HBRUSH brush) { m_dc.Select(brush); }

private:
    OwnedBitmap m_bitmap; // declared first: outlives the DC it is selected into
    MemoryDC m_dc;
};

// An off-screen image kept from one paint to the next, so that a repaint
// neither creates nor deletes a DC or a bitmap: made at the first paint and
// made again only when the size asked for changes. Fonts are selected into it
// per paint (ScopedSelect), so it never holds a font its owner deletes.
class KeptImage {
public:
    KeptImage() = default;
    KeptImage(const KeptImage&) = delete;
    KeptImage& operator=(const KeptImage&) = delete;

    // The image's DC at width x height (at least 1 x 1), compatible with dc;
    // null when no image can be made.
    HDC Fit(HDC compatibleWith, int width, int height) {
        width = width > 0 ? width : 1;
        height = height > 0 ? height : 1;
        if (!m_image || width != m_width || height != m_height) {
            m_image.reset();
            auto image = std::make_unique<OffscreenImage>(compatibleWith, width, height);
            if (!*image) {
                return nullptr;
            }
            m_image = std::move(image);
            m_width = width;
            m_height = height;
            ++m_made;
        }
        return m_image->Get();
    }
    // How often an image was made: the tests' check that it is kept.
    int Made() const { return m_made; }

private:
    std::unique_ptr<OffscreenImage> m_image;
    int m_width = 0;
    int m_height = 0;
    int m_made = 0;
};

} // namespace gdi
