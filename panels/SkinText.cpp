// Text drawn cell by cell from the host's glyph bitmap, for the two small
// read-outs of the list panel.
#include "common/GdiGuards.h"
#include "panels/SkinPanel.h"

namespace {

constexpr int kCellWidth = 5;
constexpr int kCellHeight = 6;
constexpr int kGlyphEllipsis = 40;
constexpr int kGlyphSpace = 66;
constexpr int kGlyphFallback = 29;
constexpr int kGlyphCount = 67;

// Glyph number -> top-left corner of its cell in the glyph bitmap.
struct Cell {
    int left, top;
};

constexpr Cell GlyphCell(int glyph) {
    return glyph < 30   ? Cell{kCellWidth * glyph, 0}
           : glyph < 61 ? Cell{kCellWidth * (glyph - 30), kCellHeight}
           : glyph < 66 ? Cell{kCellWidth * (glyph - 61), 2 * kCellHeight}
                        : Cell{kCellWidth * 30, 0};
}

// Characters with a glyph of their own besides digits and letters.
struct Symbol {
    char ch;
    unsigned char glyph;
};
constexpr Symbol kSymbols[] = {
    {' ', 66}, {'"', 26},  {'@', 27}, {'.', 41}, {':', 42}, {'(', 43}, {')', 44},
    {'-', 45}, {'\'', 46}, {'`', 46}, {'!', 47}, {'_', 48}, {'+', 49}, {'\\', 50},
    {'/', 51}, {'[', 52},  {']', 53}, {'^', 54}, {'&', 55}, {'%', 56}, {',', 57},
    {'=', 58}, {'$', 59},  {'#', 60}, {'?', 64}, {'*', 65},
};

int GlyphOf(unsigned char c) {
    if (c >= '0' && c <= '9') {
        return 30 + (c - '0');
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a';
    }
    for (const Symbol& symbol : kSymbols) {
        if (static_cast<unsigned char>(symbol.ch) == c) {
            return symbol.glyph;
        }
    }
    return kGlyphFallback;
}

void DrawGlyph(HDC to, int x, int y, HDC glyphs, int glyph) {
    if (glyph < 0 || glyph >= kGlyphCount) {
        glyph = kGlyphFallback;
    }
    const Cell cell = GlyphCell(glyph);
    BitBlt(to, x, y, kCellWidth, kCellHeight, glyphs, cell.left, cell.top, SRCCOPY);
}

} // namespace

void CSkinPanel::DrawSkinText(HDC hdc, RECT rc, const char* text, BOOL leftAligned, BOOL fill) {
    if (!hdc || !m_hTextBitmap || !text) {
        return;
    }
    gdi::MemoryDC glyphs(hdc);
    if (!glyphs) {
        return;
    }
    glyphs.Select(m_hTextBitmap);

    int remaining = lstrlenA(text);
    int x = leftAligned ? rc.left : rc.right - kCellWidth * remaining;
    const int top = rc.top;
    const int right = rc.right;
    for (const char* p = text; *p; ++p) {
        // Not enough room for this character and what follows: an ellipsis
        // and a space end the line, three cells in all.
        if (x + 3 * kCellWidth >= right && remaining > 3) {
            DrawGlyph(hdc, x, top, glyphs, kGlyphEllipsis);
            DrawGlyph(hdc, x + kCellWidth, top, glyphs, kGlyphSpace);
            x += 3 * kCellWidth;
            break;
        }
        DrawGlyph(hdc, x, top, glyphs, GlyphOf(static_cast<unsigned char>(*p)));
        x += kCellWidth;
        --remaining;
    }
    if (leftAligned && fill) {
        for (; x < right; x += kCellWidth) {
            DrawGlyph(hdc, x, top, glyphs, kGlyphSpace);
        }
    }
}
