#!/usr/bin/env python3
"""Draws the plug-in's skin bitmap (resource 105): 280 x 186 pixels.

    tools/artgen/skin_art.py [OUTPUT.bmp]          (default: resources/skin.bmp)
    tools/artgen/skin_art.py --preview W H OUT.bmp  (the normal window composed
                                                     from the pieces at W x H)

Every piece sits at the source rectangle the panels copy it from. The frame is
a dark bevelled border: light edges on the top and left of raised parts, dark
on the bottom and right, the reverse around the sunken list, the scroll groove
and the read-out boxes. The pieces that are tiled (title filler, side tiles,
bottom filler, shade filler) depend only on the coordinate across the tiling
direction, so any run of them, cut short or not, joins without a seam.
"""
import sys

from winfiles import bmp_8, bmp_24

WIDTH, HEIGHT = 280, 186

OUTER = (8, 9, 14)
HI = (106, 112, 140)
FACE = (54, 57, 76)
SHADOW = (26, 27, 38)
DEEP = (16, 17, 25)
BLACK = (0, 0, 0)
GROOVE = (32, 34, 48)
SLOT = (20, 21, 30)
ICON = (196, 202, 220)
ICON_DIM = (150, 154, 172)
DIGIT = (0, 232, 0)

# The bar ornament: three-row rails, gold while focused, grey while not.
RAIL = {
    True: ((236, 200, 110), (184, 146, 66), (104, 78, 30)),
    False: ((132, 134, 152), (96, 98, 116), (58, 60, 76)),
}
CAPTION = {True: (246, 232, 178), False: (150, 152, 168)}
RAIL_ROWS = (5, 11)  # first row of each rail
KNOB_FACE = (86, 90, 116)
KNOB_PRESSED_FACE = (150, 122, 60)

FONT = {
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    " ": ["00000"] * 7,
}


class Canvas:
    def __init__(self, width, height, fill=BLACK):
        self.width, self.height = width, height
        self.px = [[fill] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = colour

    def get(self, x, y):
        return self.px[y][x]

    def rect(self, x0, y0, x1, y1, colour):
        """Fills x0..x1, y0..y1 inclusive."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, colour)

    def hline(self, x0, x1, y, colour):
        self.rect(x0, y, x1, y, colour)

    def vline(self, x, y0, y1, colour):
        self.rect(x, y0, x, y1, colour)

    def sunken(self, x0, y0, x1, y1, floor):
        """A sunken box whose floor is x0..x1, y0..y1, edged one pixel around."""
        self.rect(x0, y0, x1, y1, floor)
        self.hline(x0 - 1, x1 + 1, y0 - 1, SHADOW)
        self.vline(x0 - 1, y0 - 1, y1 + 1, SHADOW)
        self.hline(x0, x1 + 1, y1 + 1, HI)
        self.vline(x1 + 1, y0, y1 + 1, HI)

    def blit(self, src, sx, sy, w, h, dx, dy):
        for y in range(h):
            for x in range(w):
                self.set(dx + x, dy + y, src.get(sx + x, sy + y))

    def write_bmp(self, path):
        with open(path, "wb") as f:
            f.write(bmp_24(self.px))

    def write_bmp_8(self, path):
        """An 8-bit BMP: the skin has a few dozen colours, so a palette holds
        them exactly, at a third of the 24-bit file (the DLL carries it)."""
        palette, index, rows = [], {}, []
        for line in self.px:
            row = []
            for colour in line:
                if colour not in index:
                    index[colour] = len(palette)
                    palette.append(colour)
                row.append(index[colour])
            rows.append(row)
        if len(palette) > 256:
            raise SystemExit("skin_art: %d colours do not fit an 8-bit palette" % len(palette))
        with open(path, "wb") as f:
            f.write(bmp_8(self.width, self.height, rows, palette))


# --- rows and columns shared by the pieces that meet ---------------------------

def title_row(y, focused):
    """The title bar's colour at row y where only the ornament runs."""
    if y == 0:
        return OUTER
    if y == 1:
        return HI
    if y == 17:
        return SHADOW
    if y == 19:
        return SHADOW  # top edge of the sunken list and groove
    for first in RAIL_ROWS:
        if first <= y < first + 3:
            return RAIL[focused][y - first]
    return FACE


def left_column(x):
    """Left border tile, x 0..24; from 12 on the list covers it."""
    if x == 0:
        return OUTER
    if x == 1:
        return HI
    if x == 5:
        return SHADOW  # an engraved line down the border
    if x == 6:
        return HI
    if x == 11:
        return SHADOW  # left edge of the sunken list
    if x >= 12:
        return BLACK
    return FACE


def right_column(x):
    """Right border tile, x 0..24: list, its edge, the scroll groove, border."""
    if x <= 4:
        return BLACK
    if x == 5:
        return HI  # right edge of the sunken list
    if x == 8:
        return SHADOW  # left edge of the groove
    if 9 <= x <= 17:
        return SLOT if x in (13, 14) else GROOVE
    if x == 18:
        return HI
    if x == 23:
        return SHADOW
    if x == 24:
        return OUTER
    return FACE


def bottom_row(y):
    """The bottom bar where only the frame runs, y 0..37."""
    if y == 0:
        return HI  # bottom edge of the sunken list
    if y == 36:
        return SHADOW
    if y == 37:
        return OUTER
    return FACE


def shade_row(y):
    """The shade bar where only the text box runs, y 0..13."""
    if y == 0 or y == 13:
        return OUTER
    if y == 1:
        return HI
    if y == 3:
        return SHADOW
    if 4 <= y <= 9:
        return BLACK
    if y == 10:
        return HI
    if y == 12:
        return SHADOW
    return FACE


# --- small pictures ---------------------------------------------------------------

def button(c, x0, y0, symbol, pressed):
    """A 9 x 9 title-bar button with its symbol."""
    face = DEEP if pressed else FACE
    c.rect(x0, y0, x0 + 8, y0 + 8, face)
    top, bottom = (OUTER, HI) if pressed else (HI, OUTER)
    c.hline(x0, x0 + 8, y0, top)
    c.vline(x0, y0, y0 + 8, top)
    c.hline(x0, x0 + 8, y0 + 8, bottom)
    c.vline(x0 + 8, y0, y0 + 8, bottom)
    if not pressed:
        c.hline(x0 + 1, x0 + 7, y0 + 7, SHADOW)
        c.vline(x0 + 7, y0 + 1, y0 + 7, SHADOW)
    d = 1 if pressed else 0
    colour = ICON if not pressed else (236, 200, 110)
    sx, sy = x0 + 2 + d, y0 + 2 + d
    if symbol == "close":
        for i in range(4):
            c.set(sx + i, sy + i, colour)
            c.set(sx + 3 - i, sy + i, colour)
    elif symbol == "shade":
        c.hline(sx, sx + 3, sy + 3, colour)
        c.hline(sx, sx + 3, sy + 2, colour)
    elif symbol == "unshade":
        c.hline(sx, sx + 3, sy, colour)
        c.hline(sx, sx + 3, sy + 3, colour)
        c.vline(sx, sy, sy + 3, colour)
        c.vline(sx + 3, sy, sy + 3, colour)


def knob(c, x0, y0, pressed):
    """The 8 x 18 scroll thumb and seek knob."""
    face = KNOB_PRESSED_FACE if pressed else KNOB_FACE
    c.rect(x0, y0, x0 + 7, y0 + 17, face)
    c.hline(x0, x0 + 7, y0, HI if not pressed else (236, 200, 110))
    c.vline(x0, y0, y0 + 17, HI if not pressed else (236, 200, 110))
    c.hline(x0, x0 + 7, y0 + 17, OUTER)
    c.vline(x0 + 7, y0, y0 + 17, OUTER)
    c.hline(x0 + 1, x0 + 6, y0 + 16, SHADOW)
    c.vline(x0 + 6, y0 + 1, y0 + 16, SHADOW)
    for ry in (6, 8, 10):
        c.hline(x0 + 2, x0 + 5, y0 + ry, HI if not pressed else (250, 226, 150))
        c.hline(x0 + 2, x0 + 5, y0 + ry + 1, SHADOW)


def triangle(c, x0, y0, width, height, direction, colour):
    """A filled triangle in the box x0.., y0.. pointing left, right or up."""
    if direction in ("left", "right"):
        half = (height - 1) / 2.0
        for i in range(width):
            reach = half * (1 - i / float(width))  # half-height at this column
            col = x0 + i if direction == "right" else x0 + width - 1 - i
            for y in range(height):
                if abs(y - half) <= reach + 0.01:
                    c.set(col, y0 + y, colour)
    else:
        for i in range(height):
            span = i
            centre = x0 + (width - 1) // 2
            c.hline(centre - span, centre + span, y0 + i, colour)


def caption_text(c, x0, y0, text, colour):
    x = x0
    for ch in text:
        rows = FONT[ch]
        for ry, bits in enumerate(rows):
            for rx, bit in enumerate(bits):
                if bit == "1":
                    c.set(x + rx + 1, y0 + ry + 1, OUTER)
        for ry, bits in enumerate(rows):
            for rx, bit in enumerate(bits):
                if bit == "1":
                    c.set(x + rx, y0 + ry, colour)
        x += 6
    return x - 1


# --- the pieces -------------------------------------------------------------------

def title_pieces(c, top, focused):
    """Left corner, caption, filler and right corner of one title row."""
    # Filler (127, top, 25, 20): the ornament only.
    for y in range(20):
        c.hline(127, 151, top + y, title_row(y, focused))

    # Left corner (0, top, 25, 20): the border turning into the bar.
    for y in range(20):
        c.hline(0, 24, top + y, title_row(y, focused))
    c.rect(2, top + 2, 3, top + 16, FACE)
    for first in RAIL_ROWS:  # the rails start with a dark cap
        c.vline(4, top + first, top + first + 2, RAIL[focused][2])
    c.vline(0, top, top + 19, OUTER)
    c.vline(1, top + 1, top + 19, HI)
    for x in range(2, 12):
        c.set(x, top + 18, left_column(x))
        c.set(x, top + 19, left_column(x))
    c.set(11, top + 18, SHADOW)

    # Caption (26, top, 100, 20): rails at both ends, the name between them.
    x0 = 26
    for y in range(20):
        c.hline(x0, x0 + 99, top + y, title_row(y, focused))
    text = "MORVEL LIST"
    text_width = len(text) * 6 - 1
    tx = x0 + (100 - text_width) // 2
    for y in range(2, 17):
        c.hline(tx - 4, tx + text_width + 3, top + y, FACE)
    for first in RAIL_ROWS:
        c.vline(tx - 5, top + first, top + first + 2, RAIL[focused][2])
        c.vline(tx + text_width + 4, top + first, top + first + 2, RAIL[focused][2])
    caption_text(c, tx, top + 6, text, CAPTION[focused])

    # Right corner (153, top, 25, 20): end of the bar, the two buttons.
    x0 = 153
    for y in range(20):
        c.hline(x0, x0 + 24, top + y, title_row(y, focused))
    for y in range(2, 17):
        c.hline(x0 + 3, x0 + 22, top + y, FACE)
    for first in RAIL_ROWS:
        c.vline(x0 + 2, top + first, top + first + 2, RAIL[focused][2])
    for y in range(1, 20):
        c.set(x0 + 23, top + y, SHADOW)
        c.set(x0 + 24, top + y, OUTER)
    c.hline(x0, x0 + 22, top + 1, HI)
    c.hline(x0, x0 + 22, top + 17, SHADOW)
    c.hline(x0, x0 + 22, top + 18, FACE)
    c.hline(x0, x0 + 17, top + 19, SHADOW)
    c.set(x0 + 18, top + 19, HI)
    c.hline(x0 + 19, x0 + 22, top + 19, FACE)
    for y in (18, 19):
        c.set(x0 + 23, top + y, SHADOW)
    button(c, x0 + 4, top + 3, "shade", False)
    button(c, x0 + 14, top + 3, "close", False)


def side_tiles(c):
    for y in range(42, 71):
        for x in range(25):
            c.set(x, y, left_column(x))
            c.set(26 + x, y, right_column(x))


def bottom_left(c):
    x0, y0 = 0, 72
    for y in range(38):
        c.hline(x0, x0 + 124, y0 + y, bottom_row(y))
    for y in range(0, 37):
        for x in range(0, 11):
            c.set(x0 + x, y0 + y, left_column(x) if y < 34 or x < 2 else FACE)
    c.set(x0 + 11, y0, HI)
    c.hline(x0 + 1, x0 + 124, y0 + 36, SHADOW)
    c.hline(x0, x0 + 124, y0 + 37, OUTER)
    c.vline(x0, y0, y0 + 37, OUTER)
    c.vline(x0 + 1, y0, y0 + 35, HI)
    c.hline(x0 + 5, x0 + 6, y0 + 34, FACE)
    c.set(x0 + 5, y0 + 34, SHADOW)
    # Seek groove: floor 15..121 across, 9..26 down, a slot along its middle.
    c.sunken(x0 + 15, y0 + 9, x0 + 121, y0 + 26, GROOVE)
    c.rect(x0 + 17, y0 + 16, x0 + 119, y0 + 19, SLOT)


def bottom_filler(c):
    for y in range(38):
        c.hline(179, 203, y, bottom_row(y))


def bottom_right(c):
    x0, y0 = 126, 72
    for y in range(38):
        c.hline(x0, x0 + 149, y0 + y, bottom_row(y))
    # The right border and the groove carry on from the right tile (which
    # starts 125 pixels into this piece), the groove as the arrow box.
    for y in range(0, 37):
        for x in range(125, 150):
            colour = right_column(x - 125)
            if x - 125 <= 4:
                colour = FACE
            c.set(x0 + x, y0 + y, colour)
    c.hline(x0, x0 + 130, y0, HI)
    c.vline(x0 + 130, y0, y0, HI)
    for y in range(14, 37):
        for x in range(131, 148):
            c.set(x0 + x, y0 + y, FACE)
    c.rect(x0 + 134, y0 + 0, x0 + 142, y0 + 13, GROOVE)
    c.vline(x0 + 133, y0, y0 + 14, SHADOW)
    c.hline(x0 + 133, x0 + 143, y0 + 14, HI)
    c.vline(x0 + 143, y0, y0 + 14, HI)
    c.hline(x0 + 131, x0 + 132, y0, FACE)
    c.hline(x0 + 1, x0 + 148, y0 + 36, SHADOW)
    c.hline(x0, x0 + 149, y0 + 37, OUTER)
    c.vline(x0 + 148, y0, y0 + 36, SHADOW)
    c.vline(x0 + 149, y0, y0 + 37, OUTER)
    # Scroll arrows, 135..143 across; up 2..6 and down 8..12 down.
    for i, width in enumerate((1, 3, 5, 7)):
        c.hline(x0 + 139 - width // 2, x0 + 139 + width // 2, y0 + 2 + i, ICON)
        c.hline(x0 + 139 - width // 2, x0 + 139 + width // 2, y0 + 11 - i, ICON)
    # Running-time box: text at 6, 9 up to 96 across.
    c.sunken(x0 + 4, y0 + 7, x0 + 97, y0 + 16, BLACK)
    # Mini transport symbols, 5..59 across, 23..28 down.
    sy = y0 + 23
    c.vline(x0 + 5, sy, sy + 5, ICON)  # previous
    triangle(c, x0 + 6, sy, 4, 6, "left", ICON)
    triangle(c, x0 + 15, sy, 5, 6, "right", ICON)  # play
    c.rect(x0 + 25, sy, x0 + 26, sy + 5, ICON)  # pause
    c.rect(x0 + 29, sy, x0 + 30, sy + 5, ICON)
    c.rect(x0 + 34, sy, x0 + 39, sy + 5, ICON)  # stop
    triangle(c, x0 + 43, sy, 4, 6, "right", ICON)  # next
    c.vline(x0 + 47, sy, sy + 5, ICON)
    triangle(c, x0 + 52, sy, 7, 4, "up", ICON)  # eject
    c.hline(x0 + 52, x0 + 58, sy + 5, ICON)
    # Elapsed-time box with its fixed colon between 83 and 86 across.
    c.sunken(x0 + 62, y0 + 21, x0 + 97, y0 + 30, BLACK)
    c.set(x0 + 84, y0 + 24, DIGIT)
    c.set(x0 + 84, y0 + 27, DIGIT)
    # Resize grip, 130..149 across, 18..37 down: three diagonal ridges.
    for d in (3, 7, 11):
        for i in range(d + 1):
            c.set(x0 + 147 - i, y0 + 35 - (d - i), HI)
            c.set(x0 + 147 - i, y0 + 35 - (d - i) + 1, SHADOW)


def small_pieces(c):
    button(c, 52, 42, "close", True)
    button(c, 62, 42, "shade", True)
    button(c, 150, 42, "unshade", True)
    knob(c, 52, 53, False)
    knob(c, 61, 53, True)


def shade_pieces(c):
    # Left end (72, 42, 25, 14): the border and the start of the text box.
    for top in (42, 57):
        for y in range(14):
            c.hline(72, 96, top + y, shade_row(y))
    for y in range(14):
        c.set(72, 42 + y, OUTER)
        c.set(73, 42 + y, HI if 0 < y < 13 else OUTER)
        for x in (74, 75):
            c.set(x, 42 + y, FACE if 1 < y < 12 else shade_row(y) if y != 3 and y != 10 else FACE)
    c.vline(76, 45, 52, SHADOW)
    c.hline(76, 96, 45, SHADOW)
    c.hline(77, 96, 52, HI)
    c.set(76, 52, SHADOW)
    c.hline(74, 96, 53, FACE)
    c.hline(74, 96, 54, SHADOW)
    c.hline(72, 96, 55, OUTER)
    for top, focused in ((42, True), (57, False)):
        x0 = 99
        for y in range(14):
            c.hline(x0, x0 + 49, top + y, shade_row(y))
        c.rect(x0 + 20, top + 2, x0 + 47, top + 11, FACE)
        c.vline(x0 + 20, top + 3, top + 10, HI)
        c.set(x0 + 48, top, OUTER)
        c.vline(x0 + 48, top + 1, top + 12, SHADOW)
        c.vline(x0 + 49, top, top + 13, OUTER)
        bar = RAIL[focused]
        for gx in (22, 24, 26):
            c.vline(x0 + gx, top + 4, top + 9, bar[0])
            c.vline(x0 + gx + 1, top + 4, top + 9, bar[2])
        button(c, x0 + 29, top + 3, "unshade", False)
        button(c, x0 + 39, top + 3, "close", False)


def draw_skin():
    c = Canvas(WIDTH, HEIGHT)
    title_pieces(c, 0, True)
    title_pieces(c, 21, False)
    side_tiles(c)
    small_pieces(c)
    shade_pieces(c)
    bottom_left(c)
    bottom_right(c)
    bottom_filler(c)
    return c


def compose(skin, w, h, focused=True):
    """The normal window as the list panel tiles it, without rows or text."""
    out = Canvas(w, h, (255, 0, 255))
    a = 0 if focused else 21
    xc = (w - 100) // 2
    out.blit(skin, 0, a, 25, 20, 0, 0)
    out.blit(skin, 153, a, 25, 20, w - 25, 0)
    out.blit(skin, 0, 72, 125, 38, 0, h - 38)
    out.blit(skin, 126, 72, 150, 38, w - 150, h - 38)
    out.blit(skin, 26, a, 100, 20, xc, 0)
    for start, end in ((25, xc), (xc + 100, w - 25)):
        x = start
        while x < end:
            out.blit(skin, 127, a, min(25, end - x), 20, x, 0)
            x += 25
    y = 20
    while y < h - 38:
        out.blit(skin, 0, 42, 25, min(29, h - 38 - y), 0, y)
        out.blit(skin, 26, 42, 25, min(29, h - 38 - y), w - 25, y)
        y += 29
    x = 125
    while x < w - 150:
        out.blit(skin, 179, 0, min(25, w - 150 - x), 38, x, h - 38)
        x += 25
    out.blit(skin, 52, 53, 8, 18, w - 15, 20)
    out.blit(skin, 52, 53, 8, 18, 40, h - 29)
    return out


def main(argv):
    skin = draw_skin()
    if len(argv) >= 2 and argv[1] == "--preview":
        w, h, path = int(argv[2]), int(argv[3]), argv[4]
        compose(skin, w, h, focused=len(argv) < 6).write_bmp(path)
        return
    path = argv[1] if len(argv) > 1 else "resources/skin.bmp"
    skin.write_bmp_8(path)


if __name__ == "__main__":
    main(sys.argv)
