# SPDX-License-Identifier: GPL-3.0-or-later
"""The five resources, each drawn on white."""

from .canvas import Pic
from .palette import BLACK, WHITE, OUTLINE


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

