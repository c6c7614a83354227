#!/usr/bin/env python3
"""Draws the stand-in host's own resources and writes them as Windows files.

  standin/res/text_glyphs.bmp   bitmap 134: the 155 x 18 text-glyph grid,
                                31 x 3 cells of 5 x 6 pixels, green on
                                black, 24 bits per pixel
  standin/res/cursor205.cur ... cursor210.cur
                                title bar, slider, close, normal, scroll,
                                size: 32 x 32 monochrome cursors

Standard library only; the BMP and CUR bytes are written here directly.
Run from the repository root: python3 tools/artgen/standin_art.py
"""

import os
import struct
import sys

CELL_W, CELL_H = 5, 6
COLS, ROWS = 31, 3
INK = (0x00, 0xE8, 0x00)  # the display's green
PAPER = (0x00, 0x00, 0x00)

# Each glyph is 4 columns x 5 rows in the top-left of its cell; the cell's
# last column and row stay dark so that glyphs drawn side by side are spaced.
LETTERS = {
    "A": [".##.", "#..#", "####", "#..#", "#..#"],
    "B": ["###.", "#..#", "###.", "#..#", "###."],
    "C": [".###", "#...", "#...", "#...", ".###"],
    "D": ["###.", "#..#", "#..#", "#..#", "###."],
    "E": ["####", "#...", "###.", "#...", "####"],
    "F": ["####", "#...", "###.", "#...", "#..."],
    "G": [".###", "#...", "#.##", "#..#", ".###"],
    "H": ["#..#", "#..#", "####", "#..#", "#..#"],
    "I": ["###.", ".#..", ".#..", ".#..", "###."],
    "J": ["..##", "...#", "...#", "#..#", ".##."],
    "K": ["#..#", "#.#.", "##..", "#.#.", "#..#"],
    "L": ["#...", "#...", "#...", "#...", "####"],
    "M": ["#..#", "####", "####", "#..#", "#..#"],
    "N": ["#..#", "##.#", "#.##", "#..#", "#..#"],
    "O": [".##.", "#..#", "#..#", "#..#", ".##."],
    "P": ["###.", "#..#", "###.", "#...", "#..."],
    "Q": [".##.", "#..#", "#..#", "#.#.", ".#.#"],
    "R": ["###.", "#..#", "###.", "#.#.", "#..#"],
    "S": [".###", "#...", ".##.", "...#", "###."],
    "T": ["###.", ".#..", ".#..", ".#..", ".#.."],
    "U": ["#..#", "#..#", "#..#", "#..#", ".##."],
    "V": ["#..#", "#..#", "#..#", ".##.", ".#.."],
    "W": ["#..#", "#..#", "####", "####", "#..#"],
    "X": ["#..#", ".##.", ".##.", "#..#", "#..#"],
    "Y": ["#.#.", "#.#.", ".#..", ".#..", ".#.."],
    "Z": ["####", "..#.", ".#..", "#...", "####"],
}

DIGITS = [
    [".##.", "#..#", "#..#", "#..#", ".##."],  # 0
    [".#..", "##..", ".#..", ".#..", "###."],  # 1
    ["###.", "...#", ".##.", "#...", "####"],  # 2
    ["###.", "...#", ".##.", "...#", "###."],  # 3
    ["#..#", "#..#", "####", "...#", "...#"],  # 4
    ["####", "#...", "###.", "...#", "###."],  # 5
    [".##.", "#...", "###.", "#..#", ".##."],  # 6
    ["####", "...#", "..#.", ".#..", ".#.."],  # 7
    [".##.", "#..#", ".##.", "#..#", ".##."],  # 8
    [".##.", "#..#", ".###", "...#", ".##."],  # 9
]

# (column, row) -> glyph, for every cell that is not a letter or a digit.
PUNCTUATION = {
    (26, 0): [".#.#", ".#.#", "....", "....", "...."],  # "
    (27, 0): [".##.", "#.##", "#.##", "#...", ".##."],  # @
    (29, 0): ["####", "#..#", "#..#", "#..#", "####"],  # fallback box
    (30, 0): ["....", "....", "....", "....", "...."],  # space
    (10, 1): [".....", ".....", ".....", ".....", "#.#.#"],  # ellipsis (...)
    (11, 1): ["....", "....", "....", "....", ".#.."],  # .
    (12, 1): ["....", ".#..", "....", ".#..", "...."],  # :
    (13, 1): ["..#.", ".#..", ".#..", ".#..", "..#."],  # (
    (14, 1): [".#..", "..#.", "..#.", "..#.", ".#.."],  # )
    (15, 1): ["....", "....", "###.", "....", "...."],  # -
    (16, 1): [".#..", ".#..", "....", "....", "...."],  # ' and `
    (17, 1): [".#..", ".#..", ".#..", "....", ".#.."],  # !
    (18, 1): ["....", "....", "....", "....", "####"],  # _
    (19, 1): ["....", ".#..", "###.", ".#..", "...."],  # +
    (20, 1): ["#...", "#...", ".#..", "..#.", "..#."],  # backslash
    (21, 1): ["..#.", "..#.", ".#..", "#...", "#..."],  # /
    (22, 1): [".##.", ".#..", ".#..", ".#..", ".##."],  # [
    (23, 1): [".##.", "..#.", "..#.", "..#.", ".##."],  # ]
    (24, 1): [".#..", "#.#.", "....", "....", "...."],  # ^
    (25, 1): [".#..", "#.#.", ".#..", "#.#.", ".#.#"],  # &
    (26, 1): ["#..#", "..#.", ".#..", "#...", "#..#"],  # %
    (27, 1): ["....", "....", "....", ".#..", "#..."],  # ,
    (28, 1): ["....", "###.", "....", "###.", "...."],  # =
    (29, 1): [".###", "##..", ".##.", "..##", "###."],  # $
    (30, 1): [".#.#", "####", ".#.#", "####", ".#.#"],  # #
    (3, 2): ["###.", "...#", ".##.", "....", ".#.."],  # ?
    (4, 2): ["....", "#.#.", ".#..", "#.#.", "...."],  # *
}


def glyph_grid():
    """Returns the 155 x 18 picture as rows of booleans (True = ink)."""
    width, height = CELL_W * COLS, CELL_H * ROWS
    pixels = [[False] * width for _ in range(height)]

    def put(col, row, pattern):
        for dy, line in enumerate(pattern):
            for dx, ch in enumerate(line):
                if ch == "#":
                    pixels[row * CELL_H + dy][col * CELL_W + dx] = True

    for index, letter in enumerate(sorted(LETTERS)):
        put(index, 0, LETTERS[letter])
    for index, pattern in enumerate(DIGITS):
        put(index, 1, pattern)
    for (col, row), pattern in PUNCTUATION.items():
        put(col, row, pattern)
    return pixels


def bmp_24(pixels):
    """A bottom-up 24-bit BMP file of the picture."""
    height, width = len(pixels), len(pixels[0])
    stride = (width * 3 + 3) & ~3
    body = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for on in pixels[y]:
            r, g, b = INK if on else PAPER
            row += bytes((b, g, r))
        row += b"\0" * (stride - len(row))
        body += row
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(body), 0, 0, 14 + len(info))
    return header + info + bytes(body)


# Cursors: "#" black, "o" white, anything else transparent; 32 x 32 with the
# hot spot given per cursor.
def cursor_rows(art):
    rows = [line.ljust(32, ".")[:32] for line in art]
    rows += ["." * 32] * (32 - len(rows))
    return rows


def cur_file(art, hotspot):
    rows = cursor_rows(art)
    xor_mask = bytearray()
    and_mask = bytearray()
    for line in reversed(rows):  # bottom-up
        xor_bits = and_bits = 0
        for ch in line:
            xor_bits = (xor_bits << 1) | (1 if ch == "o" else 0)
            and_bits = (and_bits << 1) | (0 if ch in "#o" else 1)
        xor_mask += xor_bits.to_bytes(4, "big")
        and_mask += and_bits.to_bytes(4, "big")
    info = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 1, 0, len(xor_mask) + len(and_mask), 0, 0, 2, 0)
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    image = info + palette + bytes(xor_mask) + bytes(and_mask)
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", 32, 32, 0, 0, hotspot[0], hotspot[1], len(image), 6 + 16)
    return directory + entry + image


ARROW = [
    "#",
    "##",
    "#o#",
    "#oo#",
    "#ooo#",
    "#oooo#",
    "#ooooo#",
    "#oooooo#",
    "#ooooooo#",
    "#oooooooo#",
    "#ooooo#####",
    "#oo#oo#",
    "#o#.#oo#",
    "##..#oo#",
    "#....#oo#",
    ".....#oo#",
    "......##",
]

MOVE = [
    ".......#",
    "......#o#",
    ".....#ooo#",
    "....#ooooo#",
    "......#o#",
    "..#...#o#...#",
    ".#o####o####o#",
    "#ooooooooooooo#",
    ".#o####o####o#",
    "..#...#o#...#",
    "......#o#",
    "....#ooooo#",
    ".....#ooo#",
    "......#o#",
    ".......#",
]

HORIZONTAL = [
    "...#.......#",
    "..#o#.....#o#",
    ".#oo#######oo#",
    "#ooooooooooooo#",
    ".#oo#######oo#",
    "..#o#.....#o#",
    "...#.......#",
]

CLOSE = [
    "#",
    "##",
    "#o#",
    "#oo#",
    "#ooo#",
    "#oooo#",
    "#ooooo#",
    "#oooooo#",
    "#oooo###",
    "#o#oo#",
    "##.#oo#.#...#",
    "#...#o##o#.#o#",
    ".....##.#o#o#",
    ".........#o#",
    "........#o#o#",
    ".......#o#.#o#",
    "........#...#",
]

VERTICAL = [
    "...#",
    "..#o#",
    ".#ooo#",
    "#ooooo#",
    "###o###",
    "..#o#",
    "..#o#",
    "..#o#",
    "..#o#",
    "..#o#",
    "###o###",
    "#ooooo#",
    ".#ooo#",
    "..#o#",
    "...#",
]

DIAGONAL = [
    "#######",
    "#ooooo#",
    "#oooo#",
    "#ooo#",
    "#oo#o#",
    "#o#.#o#",
    "##...#o#",
    ".......#o#",
    "........#o#...##",
    ".........#o#.#o#",
    "..........#o#oo#",
    "...........#ooo#",
    "..........#oooo#",
    ".........#ooooo#",
    ".........#######",
]

CURSORS = {
    205: (MOVE, (7, 7)),          # title bar: drag the window
    206: (HORIZONTAL, (7, 3)),    # slider
    207: (CLOSE, (0, 0)),         # close button
    208: (ARROW, (0, 0)),         # normal
    209: (VERTICAL, (3, 7)),      # scroll bar
    210: (DIAGONAL, (8, 7)),      # size grip
}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.getcwd()
    out = os.path.join(root, "standin", "res")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "text_glyphs.bmp"), "wb") as f:
        f.write(bmp_24(glyph_grid()))
    for number, (art, hotspot) in CURSORS.items():
        with open(os.path.join(out, "cursor%d.cur" % number), "wb") as f:
            f.write(cur_file(art, hotspot))


if __name__ == "__main__":
    main()
