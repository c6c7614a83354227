/*
 * Gives drawing code a memory DC over a 32-bit bitmap whose pixels the tests also reach directly.
 * Fill, Capture and At call GdiFlush before touching them, because GDI may still hold batched
 * drawing.
 */
#include "Canvas.h"

#include <algorithm>

Canvas::Canvas(int width, int height) : m_width(width), m_height(height) {
    m_bitmap = CreateDib32(width, height, &m_bits);
    m_dc = CreateCompatibleDC(nullptr);
    m_old = SelectObject(m_dc, m_bitmap);
}

Canvas::~Canvas() {
    // The bitmap must leave the DC before it can be deleted.
    SelectObject(m_dc, m_old);
    DeleteDC(m_dc);
    DeleteObject(m_bitmap);
}

void Canvas::Fill(uint32_t colour) {
    GdiFlush();
    std::fill(m_bits, m_bits + static_cast<size_t>(m_width) * m_height, colour);
}

Image Canvas::Capture() const {
    GdiFlush();
    Image image;
    image.width = m_width;
    image.height = m_height;
    image.pixels.assign(m_bits, m_bits + static_cast<size_t>(m_width) * m_height);
    // Clears the unused top byte so that captures compare by colour alone.
    for (uint32_t& p : image.pixels) {
        p &= 0xFFFFFF;
    }
    return image;
}

COLORREF Canvas::At(int x, int y) const {
    GdiFlush();
    const uint32_t p = m_bits[static_cast<size_t>(y) * m_width + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}
