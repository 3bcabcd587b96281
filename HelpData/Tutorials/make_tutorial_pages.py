#!/usr/bin/env python3
"""Writes the tutorial pages ComplexFace/Frame1.gif to Frame7.gif and BindCycle/Frame1.gif
to Frame5.gif: each page names its tutorial and its page number in large block letters on a
white card with a navy border. Run it from this folder; the output is the same bytes every
time."""

import os

WIDTH = 759  # the picture area of the tutorial window, in pixels
HEIGHT = 715
WHITE, NAVY, BLACK, CYAN = 0, 1, 2, 3
PALETTE = [(255, 255, 255), (0, 0, 128), (0, 0, 0), (0, 255, 255)]

# 5 x 7 block letters, one text row per pixel row, "#" for ink.
GLYPHS = {
    " ": ["     "] * 7,
    "/": ["    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "],
    "A": [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "B": ["#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "],
    "C": [" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "],
    "D": ["#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "],
    "E": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    "F": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "],
    "G": [" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"],
    "I": [" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "L": ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    "M": ["#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"],
    "N": ["#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"],
    "O": [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "P": ["#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "],
    "R": ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    "T": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    "U": ["#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "X": ["#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"],
    "Y": ["#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "],
    "1": ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "2": [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    "3": ["#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "],
    "4": ["   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "],
    "5": ["#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "],
    "6": ["  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "],
    "7": ["#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "],
}


def page_pixels(title, page, pages):
    pixels = [[WHITE] * WIDTH for _ in range(HEIGHT)]
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if min(x, y, WIDTH - 1 - x, HEIGHT - 1 - y) < 12:
                pixels[y][x] = NAVY
    draw_text(pixels, title, 200, 5, NAVY)
    draw_text(pixels, "PAGE %d OF %d" % (page, pages), 360, 8, BLACK)
    return pixels


def draw_text(pixels, text, top, scale, ink):
    width = len(text) * 6 * scale - scale
    left = (WIDTH - width) // 2
    for i, char in enumerate(text):
        for row, line in enumerate(GLYPHS[char]):
            for col, mark in enumerate(line):
                if mark != "#":
                    continue
                x0 = left + (i * 6 + col) * scale
                y0 = top + row * scale
                for y in range(y0, y0 + scale):
                    pixels[y][x0:x0 + scale] = [ink] * scale


def lzw_codes(indices, min_code_size):
    clear = 1 << min_code_size
    end = clear + 1
    table = {(i,): i for i in range(clear)}
    next_code = end + 1
    code_size = min_code_size + 1
    out = [(clear, code_size)]
    prefix = (indices[0],)
    for index in indices[1:]:
        candidate = prefix + (index,)
        if candidate in table:
            prefix = candidate
            continue
        out.append((table[prefix], code_size))
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << code_size) and code_size < 12:
                code_size += 1
        else:
            out.append((clear, code_size))
            table = {(i,): i for i in range(clear)}
            next_code = end + 1
            code_size = min_code_size + 1
        prefix = (index,)
    out.append((table[prefix], code_size))
    out.append((end, code_size))
    return out


def pack_codes(codes):
    data = bytearray()
    buffer = 0
    bits = 0
    for code, size in codes:
        buffer |= code << bits
        bits += size
        while bits >= 8:
            data.append(buffer & 0xFF)
            buffer >>= 8
            bits -= 8
    if bits:
        data.append(buffer & 0xFF)
    return bytes(data)


def gif_bytes(pixels):
    indices = [value for row in pixels for value in row]
    min_code_size = 2
    data = pack_codes(lzw_codes(indices, min_code_size))
    out = bytearray(b"GIF87a")
    out += WIDTH.to_bytes(2, "little") + HEIGHT.to_bytes(2, "little")
    out += bytes([0x81, 0, 0])  # global colour table of 4 entries
    for colour in PALETTE:
        out += bytes(colour)
    out += b","  # image descriptor
    out += (0).to_bytes(2, "little") * 2
    out += WIDTH.to_bytes(2, "little") + HEIGHT.to_bytes(2, "little") + bytes([0])
    out.append(min_code_size)
    for start in range(0, len(data), 255):
        block = data[start:start + 255]
        out.append(len(block))
        out += block
    out += bytes([0]) + b";"
    return bytes(out)


def main():
    for folder, title, pages in (("ComplexFace", "COMPLEX FACE TUTORIAL", 7),
                                 ("BindCycle", "BIND/CYCLE TUTORIAL", 5)):
        os.makedirs(folder, exist_ok=True)
        for page in range(1, pages + 1):
            with open(os.path.join(folder, "Frame%d.gif" % page), "wb") as gif:
                gif.write(gif_bytes(page_pixels(title, page, pages)))


if __name__ == "__main__":
    main()
