# SPDX-License-Identifier: GPL-3.0-or-later
"""The land: the scenery blocks the cells share, and the cells of ground, mountain, forest, lake, graves and hovel."""

from .canvas import Pic
from .palette import (BLACK, WHITE, SKY, GRASS, GRASS_DARK, GROUND, GROUND_DARK, WOOD_DARK, FIR, FIR_DARK,
                       FIR_LIGHT, LEAF, LEAF_DARK, LEAF_LIGHT, WATER, WATER_LIGHT)


def scene(ground=22, grass=GRASS):
    """A cell picture: light-blue sky over a strip of grass, framed later."""
    p = Pic(30, 30, SKY)
    p.rect(1, ground, 28, 28, grass)
    return p


def tufts(p, y0, y1, c, seed=7):
    """Scatters a few darker blades over a strip of grass."""
    s = seed
    for y in range(y0, y1 + 1):
        for x in range(1, 29):
            s = (s * 1103515245 + 12345) & 0x7FFFFFFF
            if s % 9 == 0:
                p.put(x, y, c)


def fir(p, cx, top, h, body=FIR, dark=FIR_DARK, light=FIR_LIGHT, trunk=WOOD_DARK):
    """A fir: jagged tiers widening downwards, lit from the left, on a short trunk."""
    for i in range(h):
        half = i // 3 + i % 3 if i else 0
        half = min(half, h // 2)
        for x in range(cx - half, cx + half + 1):
            c = body
            if x < cx - half // 2:
                c = light
            if x == cx - half or x == cx + half or x > cx + half // 2:
                c = dark
            p.put(x, top + i, c)
    p.put(cx, top + h, trunk)
    p.put(cx, top + h + 1, trunk)


def round_tree(p, cx, top, r=4, trunk_h=3):
    """A leafy tree: a round crown lit from the upper left on a trunk."""
    cy = top + r
    p.rect(cx, cy + r - 1, cx, cy + r + trunk_h - 1, WOOD_DARK)
    p.ellipse(cx, cy, r + 0.5, r + 0.2, LEAF_DARK)
    p.ellipse(cx - 0.5, cy - 0.5, r - 0.5, r - 0.7, LEAF)
    p.ellipse(cx - 1.5, cy - 1.5, r / 2.5, r / 2.8, LEAF_LIGHT)



def im_pusto():
    # Plain ground like the map's; the specks keep it from looking like a hole.
    p = Pic(30, 30, GROUND)
    s = 12345
    for y in range(30):
        for x in range(30):
            s = (s * 1103515245 + 12345) & 0x7FFFFFFF
            r = (s >> 8) % 23
            if r == 0:
                p.put(x, y, GROUND_DARK)
                if x + 1 < 30:
                    p.put(x + 1, y, GROUND_DARK)
            elif r == 1:
                p.put(x, y, "#007000")
    return p



def im_gory():
    p = Pic(30, 30, SKY)
    rock_l, rock, rock_d, snow = "#b4b4bc", "#8a8a94", "#5c5c66", WHITE
    back = "#9aa4b8"

    # far ridge
    p.poly([(0, 28), (5, 12), (9, 18), (14, 9), (20, 17), (25, 11), (30, 22), (30, 29), (0, 29)], back)

    def peak(apex_x, apex_y, left, right, base=29):
        p.poly([(left, base), (apex_x + 0.5, apex_y), (right, base)], rock)
        p.poly([(apex_x + 0.5, apex_y), (right, base), (apex_x + 3, base)], rock_d)
        p.poly([(left, base), (apex_x + 0.5, apex_y), (apex_x - 2, base)], rock_l)
        # snow cap with a ragged edge
        for y in range(apex_y, apex_y + 5):
            span = (y - apex_y) * (right - left) / (2 * (base - apex_y))
            for x in range(int(apex_x - span), int(apex_x + span) + 2):
                if y < apex_y + 3 or (x + y) % 3:
                    if p.get(x, y) in (rock, rock_d, rock_l):
                        p.put(x, y, snow if x <= apex_x + 1 else "#d0d8e8")

    peak(8, 8, -6, 20)
    peak(19, 4, 5, 35)
    p.outline({rock, rock_d, rock_l, snow, "#d0d8e8"}, rock_d)
    p.frame()
    return p


def im_les():
    p = scene(23, GRASS_DARK)
    for cx, top, h in ((4, 5, 15), (12, 3, 17), (20, 5, 15), (26, 8, 13)):
        fir(p, cx, top, h, body="#2a8a3a", dark="#16602a", light="#4caa4e")
    for cx, top, h in ((8, 9, 16), (16, 8, 17), (24, 11, 14), (2, 13, 12)):
        fir(p, cx, top, h)
    p.frame()
    return p


def im_ozero():
    p = scene(9, GRASS)
    p.ellipse(14.5, 18.5, 11.5, 6.5, WATER)
    p.ellipse(12.5, 16.5, 7, 2.5, "#4a84e0")
    for x, y in ((9, 16), (10, 16), (15, 15), (16, 15), (17, 15), (13, 20), (14, 20), (19, 19)):
        p.put(x, y, WATER_LIGHT)
    p.outline({WATER, "#4a84e0", WATER_LIGHT}, "#1c4c9c")
    # reeds: stalks with brown heads, left and right banks
    reeds = [(2, 12), (4, 10), (5, 14), (7, 11), (23, 11), (25, 13), (26, 9), (27, 12),
             (3, 22), (6, 24), (22, 24), (24, 22), (26, 25)]
    for x, y in reeds:
        p.rect(x, y + 2, x, y + 6, "#2a6a1a")
        p.rect(x, y, x, y + 1, "#6a3c14")
        p.put(x + 1, y + 5, "#2a6a1a")
    p.frame()
    return p


def im_mogila():
    p = scene(17, "#5c8a3c")
    mound, mound_d = "#8a6034", "#5e3e1c"
    small = [(5, 15), (24, 15), (9, 20), (20, 20)]
    for x, y in small:
        p.ellipse(x, y + 7.5, 3.5, 1.5, mound_d)
        p.ellipse(x, y + 7, 3, 1.2, mound)
    p.ellipse(14.5, 26, 7.5, 2.2, mound_d)
    p.ellipse(14.5, 25.5, 7, 1.8, mound)
    for x, y in small:                 # small wooden crosses
        p.rect(x, y, x, y + 7, "#4a3420")
        p.rect(x - 2, y + 2, x + 2, y + 2, "#4a3420")
    # the large cross
    p.rect(14, 3, 15, 25, BLACK)
    p.rect(9, 8, 20, 9, BLACK)
    p.frame()
    return p


def im_lachuga():
    p = scene(23, "#6c9a3c")
    canvas, canvas_d, patch1, patch2 = "#b09a6a", "#7a6640", "#8c7a4a", "#c8b488"
    # the tent: two flaps over a dark opening, a ragged hem
    p.poly([(3, 25), (15, 6), (27, 25)], canvas)
    p.poly([(15, 6), (27, 25), (20, 25)], canvas_d)
    p.poly([(12, 25), (15, 13), (18, 25)], "#281c10")
    for x in range(3, 28):              # a torn hem
        if x % 3 == 0 and not 12 <= x <= 18:
            p.put(x, 25, "#6c9a3c")
            p.put(x + 1, 25, "#6c9a3c")
            p.put(x + 1, 24, "#6c9a3c")
    p.poly([(4, 23), (7, 19), (8, 23)], SKY)      # a rent in the left flap
    p.put(23, 21, "#281c10")                      # holes
    p.put(24, 21, "#281c10")
    p.put(11, 11, "#281c10")
    p.rect(7, 18, 9, 20, patch1)         # patches
    p.box(7, 18, 9, 20, WOOD_DARK)
    p.rect(20, 15, 22, 16, patch2)
    p.box(19, 14, 22, 17, WOOD_DARK)
    p.put(9, 14, canvas_d)
    p.put(10, 13, canvas_d)
    # crossed poles sticking out at the top
    p.line(13, 3, 17, 9, WOOD_DARK)
    p.line(17, 3, 13, 9, WOOD_DARK)
    p.outline({canvas, canvas_d, patch1, patch2}, "#4a3a20")
    p.frame()
    return p

