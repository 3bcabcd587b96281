#!/usr/bin/env python3
"""Writes runway.bmp, the runway surface of the 3-D views: a 24-bit bottom-up bitmap whose
rows run across the runway (edge stripes at the top and bottom rows, the dashed centre
line in the middle) and whose columns run along it. The views repeat it along the runway.
Run it from this folder; the output is the same bytes every time."""

import struct

WIDTH = 128  # along the runway: one centre-line dash and one gap
HEIGHT = 64  # across the runway

ASPHALT = (64, 66, 70)  # red, green, blue
PAINT = (235, 235, 230)


def colour(x, y):
    if y in (3, 4, 5, HEIGHT - 6, HEIGHT - 5, HEIGHT - 4):
        return PAINT  # edge stripes
    if HEIGHT // 2 - 2 <= y <= HEIGHT // 2 + 1 and x < WIDTH // 2:
        return PAINT  # centre-line dash
    # A little fixed grain so the surface does not look flat; no randomness, so the file
    # is reproducible.
    grain = ((x * 7 + y * 13) % 5) - 2
    return tuple(c + grain for c in ASPHALT)


def main():
    row_bytes = WIDTH * 3
    padding = (4 - row_bytes % 4) % 4
    pixels = bytearray()
    for y in range(HEIGHT):  # bottom-up: the first stored row is the bottom one
        for x in range(WIDTH):
            r, g, b = colour(x, HEIGHT - 1 - y)
            pixels += bytes((b, g, r))
        pixels += bytes(padding)
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(pixels), 0, 0, header_size)
    info_header = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 2835,
                              2835, 0, 0)
    with open("runway.bmp", "wb") as out:
        out.write(file_header + info_header + pixels)


if __name__ == "__main__":
    main()
