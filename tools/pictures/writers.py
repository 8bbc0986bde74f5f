# SPDX-License-Identifier: GPL-3.0-or-later
"""The writers: XPM text, RGBA PNG, and the contact sheet and map preview for looking at the pictures."""

import struct
import sys
import zlib

from .palette import MAP_GRID, MAP_GROUND, SHEET_BACK, SHEET_CHECKS, SHEET_INK


XPM_CHARS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#$%&*+-=@"


def xpm_text(name, p, limit=None):
    cols = sorted(p.colours(), key=lambda c: (c is not None, c or ""))
    if limit is not None and len(cols) > limit:
        sys.exit("%s uses %d colours, more than %d" % (name, len(cols), limit))
    cpp = 1 if len(cols) <= len(XPM_CHARS) else 2
    if cpp == 1:
        keys = {c: XPM_CHARS[i] for i, c in enumerate(cols)}
    else:
        keys = {c: XPM_CHARS[i // len(XPM_CHARS)] + XPM_CHARS[i % len(XPM_CHARS)]
                for i, c in enumerate(cols)}
    lines = ["/* XPM */", "static const char *%s[] = {" % name,
             '"%d %d %d %d",' % (p.w, p.h, len(cols), cpp)]
    for c in cols:
        lines.append('"%s c %s",' % (keys[c], "None" if c is None else c))
    rows = ['"%s"' % "".join(keys[c] for c in row) for row in p.px]
    lines.append(",\n".join(rows))
    lines.append("};")
    return "\n".join(lines) + "\n"


def rgba(c):
    if c is None:
        return (0, 0, 0, 0)
    return (int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16), 255)


def png_bytes(w, h, pixel):
    """An RGBA PNG; pixel(x, y) gives (r, g, b, a)."""
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


# A 3x5 font for the labels of the contact sheet.
FONT = {
    "A": "010101111101101", "B": "110101110101110", "C": "011100100100011", "D": "110101101101110",
    "E": "111100110100111", "F": "111100110100100", "G": "011100101101011", "H": "101101111101101",
    "I": "111010010010111", "J": "001001001101010", "K": "101101110101101", "L": "100100100100111",
    "M": "101111111101101", "N": "110101101101101", "O": "010101101101010", "P": "110101110100100",
    "Q": "010101101110011", "R": "110101110101101", "S": "011100010001110", "T": "111010010010010",
    "U": "101101101101111", "V": "101101101101010", "W": "101101111111101", "X": "101101010101101",
    "Y": "101101010010010", "Z": "111001010100111", "_": "000000000000111", "0": "111101101101111",
    "1": "010110010010111", "2": "110001010100111", "3": "110001010001110", "4": "101101111001001",
    "5": "111100110001110", "6": "011100111101111", "7": "111001010010010", "8": "111101111101111",
    "9": "111101111001110",
}


def contact_sheet(path, items, scale=4, per_row=6):
    """Every picture at `scale`, with its name under it and a 1:1 copy beside it."""
    cell_w, cell_h = 64 * scale // 2 + 72, 64 * scale // 2 + 16
    rows = (len(items) + per_row - 1) // per_row
    W, H = cell_w * per_row + 8, cell_h * rows + 8
    back = rgba(SHEET_BACK)
    canvas = [[back] * W for _ in range(H)]

    def dot(x, y, c):
        if 0 <= x < W and 0 <= y < H:
            canvas[y][x] = c

    for i, (name, p) in enumerate(items):
        ox, oy = 8 + (i % per_row) * cell_w, 8 + (i // per_row) * cell_h
        sc = scale if p.w <= 32 else scale // 2
        for y in range(p.h):
            for x in range(p.w):
                c = rgba(p.get(x, y))
                if c[3] == 0:
                    c = rgba(SHEET_CHECKS[(x // 4 + y // 4) % 2])
                for yy in range(sc):
                    for xx in range(sc):
                        dot(ox + x * sc + xx, oy + y * sc + yy, c)
                dot(ox + p.w * sc + 6 + x, oy + y, c)
                for k in range(2 if p.w <= 32 else 0):            # a 2x copy below the 1:1 one
                    for m in range(2):
                        dot(ox + p.w * sc + 6 + 2 * x + k, oy + p.h + 6 + 2 * y + m, c)
        ly = oy + p.h * sc + 3
        for j, ch in enumerate(name.upper()[:26]):
            bits = FONT.get(ch, "000000000000000")
            for b, bit in enumerate(bits):
                if bit == "1":
                    dot(ox + j * 4 + b % 3, ly + b // 3, rgba(SHEET_INK))
    data = png_bytes(W, H, lambda x, y: canvas[y][x])
    with open(path, "wb") as f:
        f.write(data)


def map_preview(path, cells, scale=2):
    """A 15x15 map with the cell pictures laid out on the green grid, as the game draws it."""
    W = 466
    ground, grid = rgba(MAP_GROUND), rgba(MAP_GRID)
    img = [[ground] * W for _ in range(W)]
    for k in range(16):
        for t in range(W):
            img[t][k * 31] = img[k * 31][t] = grid
    for i in range(225):
        p = cells[(i * 7 + i // 15) % len(cells)][1] if i % 3 else cells[0][1]
        x0, y0 = (i % 15) * 31 + 1, (i // 15) * 31 + 1
        for y in range(30):
            for x in range(30):
                img[y0 + y][x0 + x] = rgba(p.get(x, y))
    data = png_bytes(W * scale, W * scale, lambda x, y: img[y // scale][x // scale])
    with open(path, "wb") as f:
        f.write(data)

