#!/usr/bin/env python3
"""Writes trelvik.ico: the program's icon, a 4 x 4 grid of yellow and blue cells on a dark blue
square, drawn anew for every size so that the cells stay whole pixels at each of them (a shrunk or
stretched copy of one size blurs the grid). Run it after changing the design:

    python3 res/make_icon.py res/trelvik.ico

Every image up to 64 pixels is a 32-bit BMP entry with an empty AND mask (the icon is opaque); the
256 pixel one is stored as PNG, as the system reads that size (a BMP of it would add 260 KB to the
program file). The 16 and 32 pixel images are the ones the program always had.
"""
import struct
import sys
import zlib

SIZES = (16, 20, 24, 32, 40, 48, 64, 256)

EDGE = (16, 32, 64)
GROUND = (31, 59, 115)
YELLOW = (255, 216, 64)
BLUE = (90, 120, 176)

# Rows of the grid, top to bottom: Y for a yellow cell, B for a blue one.
GRID = ("YYBB", "BBYY", "YBYB", "BYBY")


def rgb_rows(size):
    """The image as rows of colours, top row first."""
    edge = max(1, size // 32)  # the dark frame
    gap = max(1, size // 32)  # ground between the cells
    # Cells as large as keep the grid at about 23/32 of the side, as in the 32 pixel original.
    cell = (size * 23 - 96 * gap + 64) // 128
    grid = 4 * cell + 3 * gap
    inner = size - 2 * edge
    # The odd pixel of the margin goes right and down, as in the 16 and 32 pixel originals.
    origin = edge + (inner - grid) // 2
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            if x < edge or y < edge or x >= size - edge or y >= size - edge:
                row.append(EDGE)
                continue
            colour = GROUND
            gx, gy = x - origin, y - origin
            if 0 <= gx < grid and 0 <= gy < grid:
                cx, ox = divmod(gx, cell + gap)
                cy, oy = divmod(gy, cell + gap)
                if ox < cell and oy < cell:
                    colour = YELLOW if GRID[cy][cx] == "Y" else BLUE
            row.append(colour)
        rows.append(row)
    return rows


def bmp_entry(size):
    """BITMAPINFOHEADER (height doubled for the mask), BGRA pixels bottom-up, AND mask."""
    mask_stride = ((size + 31) // 32) * 4
    image_bytes = 4 * size * size + mask_stride * size
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, image_bytes, 0, 0, 0, 0)
    pixels = bytearray()
    for row in reversed(rgb_rows(size)):
        for r, g, b in row:
            pixels += bytes((b, g, r, 255))
    return header + bytes(pixels) + bytes(mask_stride * size)


def png_entry(size):
    """An 8-bit RGBA PNG of the image (Wine reads the colours of an RGB one in the wrong order)."""

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = bytearray()
    for row in rgb_rows(size):
        raw.append(0)  # no filter
        for colour in row:
            raw += bytes(colour) + b"\xff"
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            chunk(b"IEND", b""))


def icon_file():
    images = [png_entry(size) if size == 256 else bmp_entry(size) for size in SIZES]
    out = bytearray(struct.pack("<HHH", 0, 1, len(SIZES)))
    offset = 6 + 16 * len(SIZES)
    for size, image in zip(SIZES, images):
        side = 0 if size == 256 else size  # 0 stands for 256 in the directory
        out += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    for image in images:
        out += image
    return bytes(out)


if __name__ == "__main__":
    with open(sys.argv[1] if len(sys.argv) > 1 else "trelvik.ico", "wb") as f:
        f.write(icon_file())
