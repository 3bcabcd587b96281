#!/usr/bin/env python3
"""Writes the steering pointers of the 3-D view into Graphics/: eight arrows, one per 45
degrees from straight up, and the centre cross, each a 32 by 32 icon of 32-bit pixels
(black shape, white rim, transparent elsewhere). Run it from this folder; the output is
the same bytes every time."""

import math
import os
import struct

SIZE = 32
ARROW_UP = [(0, -14), (10, -2), (4, -2), (4, 13), (-4, 13), (-4, -2), (-10, -2)]
CROSS = [[(-2, -13), (2, -13), (2, 13), (-2, 13)], [(-13, -2), (13, -2), (13, 2), (-13, 2)]]
ARROWS = ["ArrowUp", "ArrowUpRight", "ArrowRight", "ArrowDownRight", "ArrowDown",
          "ArrowDownLeft", "ArrowLeft", "ArrowUpLeft"]


def turned(polygon, degrees):
    # Clockwise on the screen, where y grows downward.
    a = math.radians(degrees)
    return [(x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a))
            for x, y in polygon]


def inside(polygon, x, y):
    hit = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def shape_mask(polygons):
    centre = SIZE / 2
    return [[any(inside(p, col + 0.5 - centre, row + 0.5 - centre) for p in polygons)
             for col in range(SIZE)] for row in range(SIZE)]


def icon_bytes(mask):
    def rim(row, col):
        return any(0 <= row + dr < SIZE and 0 <= col + dc < SIZE and mask[row + dr][col + dc]
                   for dr in (-1, 0, 1) for dc in (-1, 0, 1))

    pixels = bytearray()
    and_mask = bytearray()
    for row in reversed(range(SIZE)):  # bottom-up, as in a bitmap
        bits = 0
        for col in range(SIZE):
            if mask[row][col]:
                pixels += bytes((0, 0, 0, 255))
            elif rim(row, col):
                pixels += bytes((255, 255, 255, 255))
            else:
                pixels += bytes((0, 0, 0, 0))
                bits |= 1 << (SIZE - 1 - col)
        and_mask += struct.pack(">I", bits)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0,
                         len(pixels) + len(and_mask), 0, 0, 0, 0)
    image = header + pixels + and_mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


def main():
    os.makedirs("Graphics", exist_ok=True)
    shapes = {name: [turned(ARROW_UP, 45 * i)] for i, name in enumerate(ARROWS)}
    shapes["CenterCross"] = CROSS
    for name, polygons in shapes.items():
        with open(os.path.join("Graphics", name + ".ico"), "wb") as out:
            out.write(icon_bytes(shape_mask(polygons)))


if __name__ == "__main__":
    main()
