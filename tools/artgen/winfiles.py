"""Windows bitmap and cursor files, written byte by byte (standard library only).

Shared by the art generators: each draws its pictures and hands the pixels
here to become BMP or CUR bytes.
"""

import struct

_DPI_72 = 2835  # pixels per metre


def _bitmap_file(info, palette, body):
    offset = 14 + len(info) + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
    return header + info + palette + bytes(body)


def bmp_24(rows):
    """A bottom-up 24-bit BMP of top-down rows of (r, g, b) pixels."""
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) & ~3
    body = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for r, g, b in rows[y]:
            row += bytes((b, g, r))
        row += b"\0" * (stride - len(row))
        body += row
    info = struct.pack(
        "<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), _DPI_72, _DPI_72, 0, 0
    )
    return _bitmap_file(info, b"", body)


def bmp_8(width, height, rows, palette):
    """A bottom-up 8-bit BMP of top-down rows of palette indexes."""
    stride = (width + 3) & ~3
    body = bytearray()
    for y in range(height - 1, -1, -1):
        body += bytes(rows[y]) + b"\0" * (stride - width)
    colours = len(palette)
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    info = struct.pack(
        "<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(body), _DPI_72, _DPI_72, colours, colours
    )
    return _bitmap_file(info, table, body)


def cur_32(rows, hotspot):
    """A 32 x 32 monochrome cursor: '#' black, 'o' white, anything else transparent."""
    xor_mask = bytearray()
    and_mask = bytearray()
    for line in reversed(rows):  # bottom-up
        xor_bits = and_bits = 0
        for ch in line:
            xor_bits = (xor_bits << 1) | (1 if ch == "o" else 0)
            and_bits = (and_bits << 1) | (0 if ch in "#o" else 1)
        xor_mask += xor_bits.to_bytes(4, "big")
        and_mask += and_bits.to_bytes(4, "big")
    info = struct.pack(
        "<IiiHHIIiiII", 40, 32, 64, 1, 1, 0, len(xor_mask) + len(and_mask), 0, 0, 2, 0
    )
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    image = info + palette + bytes(xor_mask) + bytes(and_mask)
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", 32, 32, 0, 0, hotspot[0], hotspot[1], len(image), 6 + 16)
    return directory + entry + image
