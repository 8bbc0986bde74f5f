# SPDX-License-Identifier: GPL-3.0-or-later
"""The tool buttons, the turning sun, the small button glyphs and their greyed twins."""

import math

from .canvas import Pic
from .palette import WHITE, SKY, GREY, RED, RED_DARK


def im_ukrepit():
    p = Pic(30, 30, SKY)
    mortar = "#5a5a5a"
    stones = ["#c8c8c8", "#a8a8a8", "#b8b8b8", "#9a9a9a"]
    top = 8
    for i, x0 in enumerate((1, 9, 17, 25)):         # battlements
        p.rect(x0, top - 5, x0 + 3, top - 1, stones[i % 4])
        p.box(x0, top - 5, min(x0 + 4, 28), top - 1, mortar)
        p.put(x0 + 1, top - 4, WHITE)
    for row, y in enumerate(range(top, 29, 5)):
        off = 0 if row % 2 == 0 else 4
        for i, x in enumerate(range(1 - off, 29, 8)):
            sx0, sx1, y1 = max(x, 1), min(x + 8, 28), min(y + 5, 28)
            p.rect(sx0, y, sx1, y1, stones[(i + row) % 4])
            p.box(sx0, y, sx1, y1, mortar)
            if sx1 - sx0 > 2:
                p.put(sx0 + 1, y + 1, WHITE)
                p.rect(sx0 + 1, y1 - 1, sx1 - 1, y1 - 1, "#7a7a7a")
    p.frame()
    return p


def im_otmena():
    p = Pic(30, 30, WHITE)
    for d in range(-2, 3):
        for i in range(5, 25):
            p.put(i + d, i, RED)
            p.put(29 - i + d, i, RED)
    p.outline({RED}, RED_DARK)
    p.box(0, 0, 29, 29, GREY)
    return p


def sun_frame(phase):
    """32x32 true colour; eight rays rotate an eighth of their spacing per frame."""
    p = Pic(32, 32, None)
    cx = cy = 16.0
    for ray in range(8):
        a = (ray * 45 + phase * 11.25) * math.pi / 180
        long_ray = ray % 2 == 0
        r0, r1 = 8.5, (15.4 if long_ray else 12.8)
        tip = (cx + math.cos(a) * r1, cy + math.sin(a) * r1)
        bl = (cx + math.cos(a - 0.35) * r0, cy + math.sin(a - 0.35) * r0)
        br = (cx + math.cos(a + 0.35) * r0, cy + math.sin(a + 0.35) * r0)
        p.poly([bl, tip, br], "#ffb000" if long_ray else "#ffc830")
    for y in range(32):
        for x in range(32):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if d <= 8.6:
                # shaded disc: a warm rim, a pale highlight to the upper left
                h = math.hypot(x + 0.5 - cx + 2, y + 0.5 - cy + 2)
                t = min(1.0, d / 8.6)
                r, g, b = 255, int(236 - 50 * t ** 3), int(60 - 50 * t)
                if h < 3.2:
                    r, g, b = 255, 252, 190
                elif d > 7.8:
                    r, g, b = 232, 140, 0
                p.put(x, y, "#%02x%02x%02x" % (r, g, max(b, 0)))
    return p


# ---------------------------------------------------------------- the button glyphs

GLYPH_SUN = [
    "................",
    ".......oo.......",
    "..o....oo....o..",
    "...o........o...",
    "......OOOO......",
    ".....OYWYYO.....",
    "....OYWYYYYO....",
    ".oo.OYYYYYYO.oo.",
    ".oo.OYYYYYyO.oo.",
    "....OYYYYyyO....",
    ".....OYyyyO.....",
    "......OOOO......",
    "...o........o...",
    "..o....oo....o..",
    ".......oo.......",
    "................",
]

GLYPH_HOURGLASS = [
    "..BBBBBBBBBBBB..",
    "..BbbbbbbbbbbB..",
    "...k........k...",
    "...kSSSSSSSSk...",
    "...kwSSSSSSwk...",
    "....kwSSSSwk....",
    ".....kwSSwk.....",
    "......kSSk......",
    "......kwSk......",
    ".....kwwSwk.....",
    "....kwwwSwwk....",
    "...kwwwSSSwwk...",
    "...kwSSSSSSwk...",
    "...kSSSSSSSSk...",
    "..BBBBBBBBBBBB..",
    "..BbbbbbbbbbbB..",
]

GLYPH_CAMERA = [
    "................",
    "................",
    "..kk..kkkkk.....",
    ".kRRk.kgggk.....",
    "kkkkkkkkkkkkkkk.",
    "kgggggkkkkkggggk",
    "kgYggkLLLLLkgggk",
    "kgggkLLWLLLLkggk",
    "kgggkLWLLLLLkggk",
    "kdddkLLLLLLLkddk",
    "kdddkLLLLLLdkddk",
    "kddddkLLLLdkdddk",
    "kdddddkkkkkddddk",
    ".kkkkkkkkkkkkkk.",
    "................",
    "................",
]

GLYPH_COLOURS = {
    "o": "#e07000", "Y": "#ffe030", "y": "#f8c020", "O": "#e08800", "W": "#fffbe0",
    "B": "#8a5220", "b": "#5a3210", "k": "#202020", "S": "#e8c050", "w": "#e0f0ff",
    "R": "#e02020", "g": "#909098", "d": "#606068", "L": "#3060b0",
}


def glyph(rows):
    p = Pic(16, 16, None)
    p.art(0, 0, rows, GLYPH_COLOURS)
    return p


def disabled(p):
    """The greyed twin: the same shape in pale greys by brightness."""
    q = Pic(p.w, p.h, None)
    for y in range(p.h):
        for x in range(p.w):
            c = p.get(x, y)
            if c is not None:
                r, g, b = int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)
                v = 84 + (r * 30 + g * 59 + b * 11) // 100 * 124 // 255
                q.put(x, y, "#%02x%02x%02x" % (v, v, v))
    return q

