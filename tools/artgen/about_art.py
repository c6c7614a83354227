#!/usr/bin/env python3
"""Draws the About page's art and writes it as Windows files.

  resources/about_banner.bmp  bitmap 111: the 160 x 50 banner of the About
                              page, 8 bits per pixel with a palette
  resources/linkhand.cur      cursor 110: the 32 x 32 pointing hand of the
                              home-page link, hot spot on the fingertip
                              at (10, 4)

Standard library only; winfiles.py writes the BMP and CUR bytes.
Run from the repository root: python3 tools/artgen/about_art.py
"""

import math
import os
import sys

from winfiles import bmp_8, cur_32

BANNER_W, BANNER_H = 160, 50

# 5 x 7 capitals for the banner's lettering.
FONT = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
}

NAVY = (0x12, 0x1E, 0x4A)
TEAL = (0x1C, 0x74, 0x8C)
SHADOW = (0x06, 0x0A, 0x1C)
WHITE = (0xFF, 0xFF, 0xFF)
GOLD = (0xF4, 0xB8, 0x3A)
PALE = (0xB8, 0xD8, 0xE8)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


class Canvas:
    """A picture of palette indices; colours are added to the palette as used."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.palette = []
        self.index_of = {}
        self.pixels = [[0] * width for _ in range(height)]

    def colour(self, rgb):
        if rgb not in self.index_of:
            if len(self.palette) == 256:
                raise ValueError("more than 256 colours")
            self.index_of[rgb] = len(self.palette)
            self.palette.append(rgb)
        return self.index_of[rgb]

    def put(self, x, y, rgb):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = self.colour(rgb)

    def text(self, x, y, string, scale, rgb, shadow=None):
        if shadow is not None:
            self.text(x + 1, y + 1, string, scale, shadow)
        for n, ch in enumerate(string):
            for row, line in enumerate(FONT[ch]):
                for col, bit in enumerate(line):
                    if bit != "#":
                        continue
                    for sy in range(scale):
                        for sx in range(scale):
                            px = x + (n * 6 + col) * scale + sx
                            self.put(px, y + row * scale + sy, rgb)


def banner():
    c = Canvas(BANNER_W, BANNER_H)
    # Background: a vertical gradient in 25 steps, lighter to the bottom.
    for y in range(BANNER_H):
        step = round(24 * y / (BANNER_H - 1)) / 24
        for x in range(BANNER_W):
            c.put(x, y, mix(NAVY, TEAL, step))
    # A disc on the left: silver rings around a hole, with a light wedge.
    cx, cy, outer, inner = 24.5, 24.5, 20.0, 4.5
    for y in range(BANNER_H):
        for x in range(48):
            dx, dy = x - cx, y - cy
            r = math.hypot(dx, dy)
            if r > outer or r < inner:
                continue
            if r > outer - 1.2 or r < inner + 1.0:
                c.put(x, y, (0x50, 0x58, 0x68))
                continue
            angle = math.atan2(dy, dx)
            shine = max(0.0, math.cos(2 * (angle + 0.8)))
            ring = 0.06 * math.sin(r * 1.7)
            level = min(1.0, 0.62 + 0.34 * shine + ring)
            grey = int(round(level * 16)) * 15 + 15
            c.put(x, y, (grey, grey, min(255, grey + 10)))
    # The lettering, with a drop shadow.
    c.text(54, 6, "MORVEL", 2, WHITE, SHADOW)
    c.text(54, 24, "LIST", 2, GOLD, SHADOW)
    # Two beamed eighth notes beside "LIST".
    for stem in (118, 130):
        for y in range(24, 36):
            c.put(stem, y, PALE)
        for y in range(33, 40):
            for x in range(stem - 6, stem + 1):
                if ((x - stem + 2.5) / 3.2) ** 2 + ((y - 36) / 2.2) ** 2 <= 1:
                    c.put(x, y, PALE)
    for x in range(118, 131):
        for y in (24, 25, 26):
            c.put(x, y, PALE)
    c.text(54, 42, "ALBUM ARCHIVES", 1, PALE)
    return c


# The hand: the inside as a union of shapes, the outline every pixel that
# touches the inside (8-neighbourhood). The one-pixel gaps between the
# fingers become their dividing lines.
def hand_inside(x, y):
    def finger(left, right, top, bottom):
        if not (left <= x <= right and top <= y <= bottom):
            return False
        return y > top or left < x < right  # rounded tip

    if finger(9, 12, 5, 20):  # index finger, pointing up
        return True
    if finger(14, 17, 11, 20) or finger(19, 22, 12, 20) or finger(24, 26, 14, 21):
        return True
    if 9 <= x <= 26 and 18 <= y <= 26:  # palm
        return not ((x, y) in ((26, 26), (9, 26)))
    if 12 <= x <= 24 and 27 <= y <= 29:  # wrist
        return True
    if 16 <= y <= 24:  # thumb, bent up towards the index finger
        left = 4 + max(0, y - 21) + max(0, 18 - y)
        return left <= x <= 8
    return False


def hand_art():
    rows = []
    for y in range(32):
        line = ""
        for x in range(32):
            if hand_inside(x, y):
                line += "o"
            elif any(
                hand_inside(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)
            ):
                line += "#"
            else:
                line += "."
        rows.append(line)
    return rows


HOTSPOT = (10, 4)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.getcwd()
    out = os.path.join(root, "resources")
    rows = hand_art()
    assert rows[HOTSPOT[1]][HOTSPOT[0]] == "#", "the hot spot is the fingertip"
    assert "#" not in "".join(rows[: HOTSPOT[1]]), "nothing above the fingertip"
    with open(os.path.join(out, "about_banner.bmp"), "wb") as f:
        canvas = banner()
        f.write(bmp_8(canvas.width, canvas.height, canvas.pixels, canvas.palette))
    with open(os.path.join(out, "linkhand.cur"), "wb") as f:
        f.write(cur_32(rows, HOTSPOT))
    if "-v" in sys.argv:
        print("\n".join(rows))


if __name__ == "__main__":
    main()
