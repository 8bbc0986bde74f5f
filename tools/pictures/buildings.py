# SPDX-License-Identifier: GPL-3.0-or-later
"""The buildings: roofs, windows and log walls, and the picture of each kind of building."""

import math

from .canvas import Pic
from .palette import (WHITE, SKY, GRASS_DARK, GREY, OUTLINE, WOOD, WOOD_DARK, WOOD_LIGHT, ROOF_RED,
                       ROOF_RED_DARK, STRAW, STRAW_DARK, WINDOW, LEAF, LEAF_DARK, LEAF_LIGHT, WATER,
                       WATER_LIGHT, RED, YELLOW, ORANGE)
from .terrain import fir, round_tree, scene, tufts


def gable(p, x0, x1, base, c, dark=None, eave=1):
    """A roof triangle whose base row is `base`, spanning x0..x1 with eaves."""
    a, b = x0 - eave, x1 + eave
    k = 0
    while a + k <= b - k:
        for x in range(a + k, b - k + 1):
            p.put(x, base - k, c)
        if dark:
            p.put(a + k, base - k, dark)
            p.put(b - k, base - k, dark)
        k += 1
    if dark:
        for x in range(a, b + 1):
            p.put(x, base, dark)
    return base - k + 1          # apex row


def window(p, x, y, w=3, h=3, pane=WINDOW, frame=WOOD_DARK):
    p.rect(x, y, x + w - 1, y + h - 1, pane)
    p.box(x - 1, y - 1, x + w, y + h, frame)


def log_walls(p, x0, y0, x1, y1, c=WOOD, seam=WOOD_DARK):
    """Walls of logs: a horizontal seam every other row."""
    p.rect(x0, y0, x1, y1, c)
    for y in range(y0 + 1, y1 + 1, 2):
        for x in range(x0, x1 + 1):
            p.put(x, y, seam)
    for y in range(y0, y1 + 1):
        p.put(x0, y, seam)
        p.put(x1, y, seam)



def im_hoom():
    p = scene(23)
    tufts(p, 23, 28, GRASS_DARK)
    p.rect(18, 5, 20, 12, "#a04030")     # chimney
    p.box(17, 4, 21, 4, OUTLINE)
    p.rect(17, 4, 21, 4, "#602018")
    log_walls(p, 6, 15, 23, 25)
    gable(p, 6, 23, 15, ROOF_RED, ROOF_RED_DARK)
    window(p, 9, 18, 3, 3)
    p.rect(16, 18, 19, 25, WOOD_DARK)    # door
    p.rect(17, 19, 18, 25, "#3a2008")
    p.put(18, 22, WINDOW)
    p.frame()
    return p


def im_pol():
    p = Pic(30, 30, SKY)
    green, green_d, gold, gold_d, gold_l = "#3ca82c", "#1e6a18", "#f0c830", "#b08414", "#fff090"
    round_tree(p, 24, 2, 3, 2)
    p.rect(1, 8, 28, 8, "#5a8a3a")
    # rows of crops widening towards the viewer, green and yellow in turn
    y = 9
    for i, h in enumerate((1, 1, 2, 2, 3, 3, 4, 4)):
        ripe = i % 2 == 1
        for yy in range(y, min(y + h, 29)):
            for x in range(1, 29):
                if ripe:
                    c = gold_l if yy == y and x % 2 == 0 else (gold_d if (x + yy) % 3 == 0 and yy > y else gold)
                else:
                    c = green_d if (x + 2 * yy) % 4 == 0 else green
                p.put(x, yy, c)
        y += h
    p.frame()
    return p


def im_zakroma():
    p = scene(23)
    tufts(p, 23, 28, GRASS_DARK)
    # plank walls
    p.rect(4, 15, 25, 26, WOOD)
    for x in range(4, 26, 3):
        p.rect(x, 15, x, 26, WOOD_DARK)
    # a wide door with a cross brace
    p.rect(11, 17, 18, 26, WOOD_LIGHT)
    p.line(11, 17, 18, 26, WOOD_DARK)
    p.line(18, 17, 11, 26, WOOD_DARK)
    p.rect(11, 21, 18, 22, WOOD_DARK)
    p.box(10, 16, 19, 26, "#3a2008")
    # the thatch: a steep hipped roof of straw, hatched
    p.poly([(1, 16), (8, 3), (21, 3), (28, 16)], STRAW)
    for x in range(1, 29):
        for y in range(3, 17):
            if p.get(x, y) == STRAW and (x + 2 * y) % 5 == 0:
                p.put(x, y, STRAW_DARK)
    for x in range(1, 29):                       # ragged eaves
        if p.get(x, 16) == STRAW and x % 2:
            p.put(x, 17, STRAW_DARK)
    p.outline({STRAW, STRAW_DARK}, "#6a4c08")
    p.frame()
    return p


def im_lesopilka():
    p = scene(24, GRASS_DARK)
    for cx, top, h in ((4, 14, 11), (11, 12, 13), (18, 13, 12), (25, 14, 11)):
        fir(p, cx, top, h)
    # a hand saw: handle on the right, blade tapering left, teeth below
    blade, blade_d, blade_l = "#d4d8e0", "#4a5260", WHITE
    p.poly([(2, 8), (21, 4), (21, 11), (2, 11)], blade)
    for x in range(2, 21):                       # the teeth
        if x % 3 != 2:
            p.put(x, 11, blade)
        if x % 3 == 0:
            p.put(x, 12, blade)
    p.outline({blade}, blade_d)
    p.line(5, 9, 19, 6, blade_l)
    for x in range(4, 21, 4):
        p.put(x, 10, "#a8aeb8")
    handle, handle_d = "#b04c1c", "#602008"
    p.poly([(21, 3), (27, 4), (28, 11), (21, 12)], handle)
    p.outline({handle}, handle_d)
    p.rect(23, 6, 25, 9, SKY)
    p.box(22, 5, 26, 10, handle_d)
    p.rect(23, 6, 25, 9, SKY)
    p.put(21, 7, "#e0e0a0")                      # rivets
    p.put(21, 9, "#e0e0a0")
    p.frame()
    return p


def im_kamenolomny():
    p = scene(22, "#8a7a5a")
    rock_l, rock, rock_d = "#c4c4c4", "#969696", "#5e5e5e"
    for cx, cy, rx, ry in ((6, 24, 6, 4), (16, 25, 7, 4), (25, 23, 5, 5), (11, 19, 5, 3.5), (21, 18, 4, 3)):
        p.ellipse(cx, cy, rx, ry, rock)
        p.ellipse(cx - 1, cy - 1, rx - 2, ry - 1.5, rock_l)
        p.ellipse(cx + 1.5, cy + 1.5, rx - 1.5, ry - 1.8, rock_d)
    p.outline({rock, rock_l, rock_d}, OUTLINE)
    # the pickaxe: a handle rising to the upper right, a curved iron head across its end
    p.line(5, 22, 18, 9, WOOD)
    p.line(6, 22, 19, 9, WOOD)
    p.line(5, 21, 18, 8, WOOD_LIGHT)
    p.line(6, 23, 19, 10, WOOD_DARK)
    head, head_l, head_d = "#a8b0bc", "#e4e8f0", "#3c4250"
    cx, cy, r = 11.0, 15.0, 11.5
    mid, span = -45.0, 52.0
    for y in range(1, 20):
        for x in range(8, 29):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            a = math.degrees(math.atan2(y + 0.5 - cy, x + 0.5 - cx))
            t = abs(a - mid) / span
            if t > 1:
                continue
            half = 0.4 + 1.7 * (1 - t * t)
            if abs(d - r) <= half:
                p.put(x, y, head_l if d - r > half - 1 else head)
    p.outline({head, head_l}, head_d, diagonal=True)
    p.frame()
    return p


def im_storojka():
    p = scene(22)
    tufts(p, 22, 28, GRASS_DARK, 3)
    # a big leafy tree to the right
    p.rect(21, 16, 22, 25, WOOD_DARK)
    p.put(20, 25, WOOD_DARK)
    p.put(23, 25, WOOD_DARK)
    for cx, cy, r in ((21.5, 9, 6.5), (17, 12, 3.5), (26, 12, 3.5)):
        p.ellipse(cx, cy, r, r - 0.5, LEAF_DARK)
    for cx, cy, r in ((20.5, 8, 5), (16.5, 11.5, 2.5), (25.5, 11, 2.5)):
        p.ellipse(cx, cy, r, r - 0.5, LEAF)
    p.ellipse(19, 6, 2.5, 2, LEAF_LIGHT)
    # a small hut on the left
    log_walls(p, 3, 19, 13, 25)
    gable(p, 3, 13, 19, "#6a4420", WOOD_DARK)
    p.rect(7, 21, 9, 25, "#2a1808")
    p.frame()
    return p


def im_masterskay():
    p = scene(23)
    tufts(p, 23, 28, GRASS_DARK, 11)
    # smoke puffs rising from the chimney
    smoke, smoke_d = "#e8e8e8", "#9c9c9c"
    for cx, cy, r in ((7, 8.5, 1.8), (9.5, 5.5, 2.3), (13, 3, 2.6)):
        p.ellipse(cx, cy, r, r, smoke_d)
        p.ellipse(cx - 0.4, cy - 0.4, r - 0.8, r - 0.8, smoke)
    p.rect(5, 11, 7, 15, "#a04030")
    p.rect(4, 10, 8, 10, "#602018")
    # a long low house
    p.rect(2, 17, 27, 26, WOOD_LIGHT)
    for y in range(18, 27, 2):
        p.rect(2, y, 27, y, WOOD)
    p.box(2, 17, 27, 26, WOOD_DARK)
    p.poly([(1, 18), (5, 13), (24, 13), (28, 18)], "#5a6a8a")
    for x in range(1, 29):
        if p.get(x, 15) == "#5a6a8a" and x % 3 == 0:
            p.put(x, 15, "#3a4660")
    p.rect(1, 17, 28, 17, "#3a4660")
    window(p, 6, 20, 3, 2)
    window(p, 21, 20, 3, 2)
    p.rect(12, 19, 17, 26, WOOD_DARK)          # wide workshop gate
    p.rect(13, 20, 16, 26, "#3a2008")
    p.rect(14, 20, 15, 26, WOOD_DARK)
    p.frame()
    return p


def im_schkola():
    p = scene(24)
    tufts(p, 24, 28, GRASS_DARK, 5)
    round_tree(p, 4, 11, 3, 7)
    round_tree(p, 25, 10, 3, 8)
    wall, wall_d = "#e8d49c", "#a08850"
    p.rect(8, 10, 21, 26, wall)
    p.box(8, 10, 21, 26, wall_d)
    p.rect(8, 17, 21, 17, wall_d)          # floor line between the storeys
    gable(p, 8, 21, 10, "#3a5aa0", "#1c2c60")
    for x in (10, 14, 18):
        window(p, x, 12, 2, 3, "#bfe0ff", wall_d)
    window(p, 10, 20, 2, 3, "#bfe0ff", wall_d)
    window(p, 18, 20, 2, 3, "#bfe0ff", wall_d)
    p.rect(14, 20, 15, 26, WOOD_DARK)
    p.frame()
    return p


def im_bolnica():
    p = scene(24)
    tufts(p, 24, 28, GRASS_DARK, 9)
    wall_d = "#9a9aa6"
    p.rect(4, 11, 25, 26, WHITE)
    p.box(4, 11, 25, 26, wall_d)
    gable(p, 4, 25, 11, "#b8bcc8", "#707484")
    # the red cross on the front
    p.rect(13, 13, 16, 22, RED)
    p.rect(10, 16, 19, 19, RED)
    window(p, 6, 15, 2, 3, "#bfe0ff", wall_d)
    window(p, 22, 15, 2, 3, "#bfe0ff", wall_d)
    p.rect(13, 24, 16, 26, "#6c7080")
    p.frame()
    return p


def im_schahta():
    p = Pic(30, 30, SKY)
    rock_l, rock, rock_d = "#b0a89c", "#8a7e70", "#5e5448"
    p.poly([(0, 29), (0, 14), (7, 4), (12, 10), (18, 2), (30, 16), (30, 29)], rock)
    p.poly([(18, 2), (30, 16), (30, 29), (22, 29)], rock_d)
    p.poly([(0, 14), (7, 4), (6, 29), (0, 29)], rock_l)
    p.poly([(6, 4.5), (7, 4), (9, 6.5), (5, 6)], WHITE)
    p.poly([(17, 2.5), (18, 2), (21, 5.5), (15, 5)], WHITE)
    p.outline({rock, rock_l, rock_d, WHITE}, "#3a342c")
    # the entrance: a timbered frame over a dark tunnel
    p.rect(9, 15, 20, 28, "#120c08")
    p.rect(8, 14, 21, 15, WOOD)
    p.rect(8, 14, 21, 14, WOOD_LIGHT)
    p.rect(8, 16, 9, 28, WOOD)
    p.rect(20, 16, 21, 28, WOOD)
    p.rect(10, 16, 19, 16, WOOD_DARK)
    # rails running out of it
    p.line(12, 20, 9, 28, GREY)
    p.line(17, 20, 20, 28, GREY)
    for y in (22, 25, 28):
        p.rect(11 - (y - 22) // 3, y, 18 + (y - 22) // 3, y, WOOD_DARK)
    p.frame()
    return p


def im_rabpos():
    p = scene(21)
    tufts(p, 21, 28, GRASS_DARK, 21)
    fir(p, 4, 3, 13)
    fir(p, 15, 1, 12)
    fir(p, 26, 4, 12)

    def hut(x0, x1, base, roof):
        top = base - 5
        log_walls(p, x0, top, x1, base)
        gable(p, x0, x1, top, roof, WOOD_DARK)
        d = (x0 + x1) // 2
        p.rect(d, base - 2, d + 1, base, "#2a1808")

    hut(7, 13, 17, "#7a5028")
    hut(18, 24, 18, "#8c5c2c")
    hut(2, 8, 26, "#6a4420")
    hut(12, 18, 27, "#7a5028")
    hut(21, 27, 26, "#8c5c2c")
    p.frame()
    return p


def im_rybackay():
    p = Pic(30, 30, SKY)
    hill, hill_d, hill_l = "#58b048", "#2e7a2a", "#88d068"
    p.ellipse(6, 22, 13, 11, hill_d)
    p.ellipse(23, 22, 11, 13, hill)
    p.ellipse(20, 14, 3, 2, hill_l)
    p.ellipse(4, 15, 2.5, 1.5, "#3e9236")
    # the shore and the water with a little boat
    p.rect(1, 22, 28, 23, "#c8b070")
    p.rect(1, 24, 28, 28, WATER)
    for x, y in ((3, 26), (4, 26), (15, 27), (16, 27), (24, 25), (25, 25)):
        p.put(x, y, WATER_LIGHT)
    p.poly([(18, 24), (27, 24), (25, 27), (20, 27)], WOOD_DARK)
    p.rect(22, 17, 22, 23, WOOD_DARK)
    p.poly([(23, 17), (26, 22), (23, 22)], WHITE)
    # the house
    log_walls(p, 4, 15, 13, 23)
    gable(p, 4, 13, 15, ROOF_RED, ROOF_RED_DARK)
    p.rect(7, 18, 9, 23, "#2a1808")
    window(p, 11, 17, 1, 2)
    p.frame()
    return p


def im_gorcentr():
    p = scene(25)
    tufts(p, 25, 28, GRASS_DARK, 17)
    wall, wall_d, gold, dome = WHITE, "#a0a0b0", "#f0c020", "#2a9a50"
    # the nave
    p.rect(3, 17, 26, 27, wall)
    p.box(3, 17, 26, 27, wall_d)
    gable(p, 3, 12, 17, dome, "#13582a")
    gable(p, 17, 26, 17, dome, "#13582a")
    # the tower with an onion dome and a cross
    p.rect(11, 10, 18, 27, wall)
    p.box(11, 10, 18, 27, wall_d)
    p.ellipse(14.5, 8, 3.8, 3.2, dome)
    p.poly([(13, 6), (16, 6), (14.5, 2)], dome)
    p.put(14, 3, dome)
    p.rect(14, 0, 15, 3, gold)
    p.rect(13, 1, 16, 1, gold)
    p.rect(13, 13, 16, 16, "#3a2a68")
    p.rect(13, 21, 16, 27, WOOD_DARK)
    p.rect(13, 20, 16, 20, gold)
    window(p, 6, 21, 2, 3, "#3a2a68", wall_d)
    window(p, 21, 21, 2, 3, "#3a2a68", wall_d)

    # fireworks: bursts of sparks around a bright core
    def burst(cx, cy, c, core):
        for dx, dy in ((0, -3), (0, 3), (-3, 0), (3, 0), (-2, -2), (2, -2), (-2, 2), (2, 2)):
            p.put(cx + dx, cy + dy, c)
        for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
            p.put(cx + dx, cy + dy, c)
        p.put(cx, cy, core)

    burst(5, 5, RED, YELLOW)
    burst(24, 4, "#d020c0", WHITE)
    burst(23, 12, ORANGE, YELLOW)
    burst(6, 13, "#2040e0", WHITE)
    p.frame()
    return p

