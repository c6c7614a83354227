#!/usr/bin/env python3
"""Draws the stand-in host's own resources and writes them as Windows files.

  standin/res/text_glyphs.bmp   bitmap 134: the 155 x 18 text-glyph grid,
                                31 x 3 cells of 5 x 6 pixels, green on
                                black, 24 bits per pixel
  standin/res/cursor205.cur ... cursor210.cur
                                title bar, slider, close, normal, scroll,
                                size: 32 x 32 monochrome cursors

Standard library only; winfiles.py writes the BMP and CUR bytes.
Run from the repository root: python3 tools/artgen/standin_art.py
"""

import os
import sys

from winfiles import bmp_24, cur_32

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


# Cursors: "#" black, "o" white, anything else transparent; 32 x 32 with the
# hot spot given per cursor.
def cursor_rows(art):
    rows = [line.ljust(32, ".")[:32] for line in art]
    rows += ["." * 32] * (32 - len(rows))
    return rows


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
        f.write(bmp_24([[INK if on else PAPER for on in row] for row in glyph_grid()]))
    for number, (art, hotspot) in CURSORS.items():
        with open(os.path.join(out, "cursor%d.cur" % number), "wb") as f:
            f.write(cur_32(cursor_rows(art), hotspot))


if __name__ == "__main__":
    main()
