#!/usr/bin/env python3
"""Draws every picture of the game and writes res/pictures/*.xpm and res/zarvel.png."""

import math
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PICTURES = os.path.join(ROOT, "res", "pictures")

# Colours shared by the pictures, as "#rrggbb"; None is the transparent colour.
BLACK = "#000000"
WHITE = "#ffffff"
SKY = "#a6caf0"
GRASS = "#48a838"
GRASS_DARK = "#2e7d24"
GROUND = "#008000"       # the map's own ground colour
GROUND_DARK = "#006000"
SILVER = "#c0c0c0"
GREY = "#8c8c8c"
GREY_DARK = "#5a5a5a"
GREY_LIGHT = "#d8d8d8"
OUTLINE = "#202020"
WOOD = "#9a6030"
WOOD_DARK = "#5c3414"
WOOD_LIGHT = "#c88c50"
ROOF_RED = "#c03020"
ROOF_RED_DARK = "#7c1a10"
STRAW = "#e0b840"
STRAW_DARK = "#a07818"
WINDOW = "#f8e060"
FIR = "#1a6e2a"
FIR_DARK = "#0c4418"
FIR_LIGHT = "#3a9a3e"
LEAF = "#3c9c30"
LEAF_DARK = "#22681c"
LEAF_LIGHT = "#74c450"
WATER = "#2a64d0"
WATER_LIGHT = "#7cb4f0"
RED = "#e01818"
RED_DARK = "#900c0c"
YELLOW = "#ffe020"
ORANGE = "#f09010"


class Pic:
    """A grid of colours; x runs right, y runs down, coordinates inclusive."""

    def __init__(self, w, h, fill=None):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def get(self, x, y):
        return self.px[y][x]

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def box(self, x0, y0, x1, y1, c):
        """Outline of a rectangle."""
        for x in range(x0, x1 + 1):
            self.put(x, y0, c)
            self.put(x, y1, c)
        for y in range(y0, y1 + 1):
            self.put(x0, y, c)
            self.put(x1, y, c)

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.put(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def poly(self, pts, c):
        """Fills a polygon by pixel centres (even-odd rule)."""
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            cy = y + 0.5
            xs = []
            for (ax, ay), (bx, by) in zip(pts, pts[1:] + pts[:1]):
                if (ay <= cy < by) or (by <= cy < ay):
                    xs.append(ax + (cy - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(math.ceil(a - 0.5), math.floor(b - 0.5) + 1):
                    self.put(x, y, c)

    def ellipse(self, cx, cy, rx, ry, c):
        """Fills an ellipse centred on (cx, cy), radii in pixels (halves allowed)."""
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    self.put(x, y, c)

    def art(self, x0, y0, rows, legend):
        """Stamps ASCII art; characters missing from the legend stay untouched."""
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch in legend:
                    self.put(x0 + dx, y0 + dy, legend[ch])

    def outline(self, inside, c, diagonal=False):
        """Draws colour c on every pixel outside `inside` that touches a pixel inside."""
        marks = []
        steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if diagonal:
            steps += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] in inside:
                    continue
                for dx, dy in steps:
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < self.w and 0 <= ny < self.h and self.px[ny][nx] in inside:
                        marks.append((x, y))
                        break
        for x, y in marks:
            self.px[y][x] = c

    def frame(self, c=BLACK):
        self.box(0, 0, self.w - 1, self.h - 1, c)

    def colours(self):
        return {c for row in self.px for c in row}


# ---------------------------------------------------------------- building blocks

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


# ---------------------------------------------------------------- ground and tools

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


# ---------------------------------------------------------------- terrain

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


# ---------------------------------------------------------------- buildings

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


# ---------------------------------------------------------------- resources, on white

def im_food():
    p = Pic(30, 30, WHITE)
    crust, crust_d, crust_l, cut = "#c87828", "#7a4010", "#eab060", "#f6dca0"
    p.poly([(2, 20), (5, 12), (11, 9), (20, 9), (26, 12), (28, 19), (25, 23), (5, 23)], crust)
    p.ellipse(14, 12.5, 9, 2.6, crust_l)
    p.rect(4, 21, 26, 22, crust_d)
    for x in (8, 13, 18, 23):            # score marks
        p.line(x, 11, x - 2, 18, cut)
        p.line(x + 1, 11, x - 1, 18, crust_d)
    p.outline({crust, crust_d, crust_l, cut}, "#4a2408")
    return p


def im_derevo():
    p = Pic(30, 30, WHITE)
    face, top, end, grain = "#d8a060", "#eac088", "#b07840", "#8a5424"
    # three planks stacked, each shows its long face, its top and its end
    for i, y in enumerate((19, 13, 7)):
        x0 = 2 + i * 2
        x1 = x0 + 20
        p.poly([(x0, y), (x0 + 3, y - 3), (x1 + 3, y - 3), (x1, y)], top)
        p.rect(x0, y, x1 - 1, y + 3, face)
        p.poly([(x1, y), (x1 + 3, y - 3), (x1 + 3, y + 1), (x1, y + 4)], end)
        for gx in range(x0 + 3, x1 - 2, 6):
            p.line(gx, y + 1, gx + 3, y + 1, grain)
            p.line(gx + 2, y + 3, gx + 4, y + 3, grain)
        p.put(x1 + 1, y, grain)
        p.put(x1 + 2, y - 1, grain)
        p.put(x1 + 1, y + 2, grain)
    p.outline({face, top, end, grain}, "#4a2a0c")
    return p


def im_kamen():
    p = Pic(30, 30, WHITE)
    stones = [(8, 21, 6, 4.5), (20, 22, 7, 4.5), (14, 14, 6, 4.5), (24, 13, 4, 3.5), (6, 12, 3.5, 3)]
    for cx, cy, rx, ry in stones:
        p.ellipse(cx, cy, rx + 1, ry + 1, OUTLINE)
        p.ellipse(cx, cy, rx, ry, "#909090")
        p.ellipse(cx + 1.2, cy + 1.2, rx - 1, ry - 1.2, "#6c6c6c")
        p.ellipse(cx - 0.8, cy - 0.8, rx - 1.5, ry - 1.5, "#a8a8a8")
        p.ellipse(cx - rx / 2.5, cy - ry / 2.5, rx / 3.5, ry / 3.5, "#d8d8d8")
    return p


def im_schkura():
    p = Pic(30, 30, WHITE)
    fur, fur_d, fur_l = "#8a5226", "#5a3214", "#b07848"
    body = [(9, 6), (14, 4), (19, 6), (20, 9), (25, 7), (26, 11), (21, 14), (22, 19), (26, 22),
            (23, 25), (19, 22), (15, 27), (14, 27), (11, 22), (7, 25), (4, 22), (8, 19),
            (9, 14), (4, 11), (5, 7), (10, 9)]
    p.poly(body, fur)
    p.ellipse(15, 15, 4.5, 6.5, fur_l)
    for x, y in ((13, 12), (16, 15), (14, 18), (17, 11), (12, 16)):
        p.put(x, y, fur)
    p.outline({fur, fur_l}, fur_d)
    p.outline({fur, fur_l, fur_d}, "#2a1808")
    return p


def im_jelezo():
    p = Pic(30, 30, WHITE)
    ore, ore_d, rust, glint = "#4a4e5a", "#2a2c34", "#a04a20", "#c8d4e8"
    lumps = [[(3, 20), (6, 15), (11, 14), (13, 18), (12, 24), (5, 25)],
             [(12, 22), (15, 16), (21, 15), (26, 19), (24, 26), (15, 26)],
             [(8, 12), (11, 6), (17, 5), (20, 9), (18, 14), (11, 14)],
             [(19, 11), (23, 8), (27, 11), (26, 16), (21, 15)]]
    for pts in lumps:
        p.poly(pts, ore)
    for x, y in ((6, 18), (7, 18), (18, 19), (19, 20), (13, 9), (14, 8), (24, 11), (9, 22), (22, 23)):
        p.put(x, y, rust)
    for x, y in ((7, 17), (17, 18), (12, 8), (23, 10), (4, 21), (20, 22)):
        p.put(x, y, glint)
    for pts in lumps:
        for (ax, ay), (bx, by) in zip(pts, pts[1:] + pts[:1]):
            if bx >= ax:                  # lower and right rims in shadow
                continue
            p.line(ax, ay, bx, by, ore_d)
    p.outline({ore, ore_d, rust, glint}, BLACK)
    return p


# ---------------------------------------------------------------- the sun frames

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


# ---------------------------------------------------------------- the main icon

def icon():
    p = Pic(64, 64, None)
    # a rounded tile of sky over a green meadow
    for y in range(64):
        for x in range(64):
            dx = max(0, 6 - x, x - 57)
            dy = max(0, 6 - y, y - 57)
            if dx * dx + dy * dy <= 36:
                p.put(x, y, "#8cc4f4" if y < 40 else ("#3ca830" if y < 48 else "#2e8c26"))
    for x in range(64):
        for y in (40, 41):
            if p.get(x, y):
                p.put(x, y, "#64c048")
    # the sun
    for ray in range(8):
        a = ray * math.pi / 4 + 0.2
        p.poly([(48 + math.cos(a - 0.3) * 8, 16 + math.sin(a - 0.3) * 8),
                (48 + math.cos(a) * 14, 16 + math.sin(a) * 14),
                (48 + math.cos(a + 0.3) * 8, 16 + math.sin(a + 0.3) * 8)], "#ffb000")
    p.ellipse(48, 16, 8, 8, "#ff9800")
    p.ellipse(48, 16, 7, 7, "#ffd820")
    p.ellipse(46, 14, 2.5, 2.5, "#fff4a0")
    # the house
    p.rect(29, 13, 33, 24, "#a04030")
    p.rect(28, 12, 34, 13, "#602018")
    p.rect(10, 32, 38, 54, "#b87838")
    for y in range(34, 55, 3):
        p.rect(10, y, 38, y, "#7a4a1c")
    p.box(10, 32, 38, 54, "#4a2a0c")
    p.poly([(5, 33), (24, 14), (43, 33)], "#d03a24")
    p.outline({"#d03a24"}, "#6a140c")
    for x in range(10, 40, 4):
        p.line(x, 32, 24 + (x - 24) // 3, 20, "#a82818")
    p.rect(14, 37, 21, 44, "#fbe070")
    p.box(13, 36, 22, 45, "#4a2a0c")
    p.rect(17, 37, 18, 44, "#4a2a0c")
    p.rect(14, 40, 21, 41, "#4a2a0c")
    p.rect(26, 39, 34, 54, "#5c3414")
    p.rect(27, 40, 33, 54, "#3a2008")
    p.rect(31, 47, 32, 48, "#fbe070")
    p.box(26, 39, 34, 54, "#4a2a0c")
    # tufts and a path
    for x, y in ((46, 50), (52, 46), (56, 53), (6, 58), (48, 58), (42, 46)):
        p.put(x, y, "#1e6a18")
        p.put(x + 1, y - 1, "#1e6a18")
        p.put(x + 2, y, "#1e6a18")
    p.poly([(27, 55), (33, 55), (38, 63), (22, 63)], "#c8a060")
    return p


# ---------------------------------------------------------------- writers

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
    canvas = [[(236, 236, 236, 255)] * W for _ in range(H)]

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
                    c = (212, 208, 200, 255) if (x // 4 + y // 4) % 2 else (196, 192, 184, 255)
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
                    dot(ox + j * 4 + b % 3, ly + b // 3, (0, 0, 0, 255))
    data = png_bytes(W, H, lambda x, y: canvas[y][x])
    with open(path, "wb") as f:
        f.write(data)


def map_preview(path, cells, scale=2):
    """A 15x15 map with the cell pictures laid out on the green grid, as the game draws it."""
    W = 466
    img = [[(0, 128, 0, 255)] * W for _ in range(W)]
    for k in range(16):
        for t in range(W):
            img[t][k * 31] = img[k * 31][t] = (192, 192, 192, 255)
    for i in range(225):
        p = cells[(i * 7 + i // 15) % len(cells)][1] if i % 3 else cells[0][1]
        x0, y0 = (i % 15) * 31 + 1, (i // 15) * 31 + 1
        for y in range(30):
            for x in range(30):
                img[y0 + y][x0 + x] = rgba(p.get(x, y))
    data = png_bytes(W * scale, W * scale, lambda x, y: img[y // scale][x // scale])
    with open(path, "wb") as f:
        f.write(data)


CELLS = [("imPusto", im_pusto), ("imGory", im_gory), ("imLes", im_les), ("imOzero", im_ozero),
         ("imMogila", im_mogila), ("imLachuga", im_lachuga), ("imHoom", im_hoom), ("imPol", im_pol),
         ("imZakroma", im_zakroma), ("imLesopilka", im_lesopilka), ("imKamenolomny", im_kamenolomny),
         ("imStorojka", im_storojka), ("imMasterskay", im_masterskay), ("imSchkola", im_schkola),
         ("imBolnica", im_bolnica), ("imSchahta", im_schahta), ("imRabpos", im_rabpos),
         ("imRybackay", im_rybackay), ("imGorcentr", im_gorcentr)]
TOOLS = [("imUkrepit", im_ukrepit), ("imOtmena", im_otmena)]
RESOURCES = [("imFood", im_food), ("imDerevo", im_derevo), ("imKamen", im_kamen),
             ("imSchkura", im_schkura), ("imJelezo", im_jelezo)]


def main():
    sheet_dir = sys.argv[1] if len(sys.argv) > 1 else None
    made = []          # (name, picture, colour limit)
    for name, draw in CELLS + TOOLS + RESOURCES:
        made.append((name, draw(), 16))
    for i in range(4):
        made.append(("imsol%d" % (i + 1), sun_frame(i), None))
    for name, rows in (("glyph_sun", GLYPH_SUN), ("glyph_hourglass", GLYPH_HOURGLASS),
                       ("glyph_camera", GLYPH_CAMERA)):
        g = glyph(rows)
        made.append((name, g, None))
        made.append((name + "_disabled", disabled(g), None))
    zarvel = icon()
    made.append(("zarvel", zarvel, None))

    os.makedirs(PICTURES, exist_ok=True)
    for name, p, limit in made:
        with open(os.path.join(PICTURES, name + ".xpm"), "w") as f:
            f.write(xpm_text(name, p, limit))
    with open(os.path.join(ROOT, "res", "zarvel.png"), "wb") as f:
        f.write(png_bytes(64, 64, lambda x, y: rgba(zarvel.get(x, y))))

    if sheet_dir:
        os.makedirs(sheet_dir, exist_ok=True)
        contact_sheet(os.path.join(sheet_dir, "sheet.png"), [(n, p) for n, p, _ in made])
        cells = [(n, p) for n, p, _ in made[:19]]
        map_preview(os.path.join(sheet_dir, "map.png"), cells)


if __name__ == "__main__":
    main()
