# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's main icon: one design on a 64-unit grid, drawn in pixels at any size or as SVG."""

import math

from .canvas import Pic

SKY, MEADOW, MEADOW_DARK, MEADOW_EDGE = "#8cc4f4", "#3ca830", "#2e8c26", "#64c048"
SUN_RAY, SUN_RIM, SUN, SUN_GLINT = "#ffb000", "#ff9800", "#ffd820", "#fff4a0"
CHIMNEY, CHIMNEY_TOP = "#a04030", "#602018"
LOGS, LOG_SEAM, TIMBER, DOOR, DOOR_DARK = "#b87838", "#7a4a1c", "#4a2a0c", "#5c3414", "#3a2008"
ROOF, ROOF_EDGE, ROOF_STRIPE, LAMP, TUFT, PATH = "#d03a24", "#6a140c", "#a82818", "#fbe070", "#1e6a18", "#c8a060"


class PixelPen:
    """Draws the 64-unit design at `size` pixels; at 64 every act is the canvas's own, pixel for pixel."""

    def __init__(self, size):
        self.s = size / 64
        self.pic = Pic(size, size, None)
        self.t = max(1, round(self.s))          # the width of a one-unit line
        self.fine = size >= 48                  # small icons leave out what would only be noise
        self.tiny = size < 32                   # and the smallest even the frames of window and door

    def span(self, a, b):
        lo = round(a * self.s)
        return lo, max(lo, round((b + 1) * self.s) - 1)

    def centre(self, a):
        return (a + 0.5) * self.s - 0.5

    def tile(self):
        """A tile with rounded corners: sky down to unit 40, a lit edge, the meadow, a darker strip at the foot."""
        p, n = self.pic, self.pic.w
        for y in range(n):
            v = (y + 0.5) / self.s
            for x in range(n):
                dx = max(0, 6 - ((x + 0.5) / self.s - 0.5), (x + 0.5) / self.s - 0.5 - 57)
                dy = max(0, 6 - (v - 0.5), v - 0.5 - 57)
                if dx * dx + dy * dy <= 36:
                    c = SKY if v < 40 else (MEADOW if v < 48 else MEADOW_DARK)
                    p.put(x, y, MEADOW_EDGE if 40 <= v < 42 else c)

    def rect(self, x0, y0, x1, y1, c):
        (a, b), (d, e) = self.span(x0, x1), self.span(y0, y1)
        self.pic.rect(a, d, b, e, c)

    def box(self, x0, y0, x1, y1, c):
        (a, b), (d, e), t = self.span(x0, x1), self.span(y0, y1), self.t
        for k in range(t):
            self.pic.box(a + k, d + k, b - k, e - k, c)

    def poly(self, pts, c, edge=None):
        self.pic.poly([(x * self.s, y * self.s) for x, y in pts], c)
        for _ in range(self.t if edge else 0):
            self.pic.outline({c} | ({edge} if _ else set()), edge)

    def ellipse(self, cx, cy, rx, ry, c):
        self.pic.ellipse(self.centre(cx), self.centre(cy), rx * self.s, ry * self.s, c)

    def line(self, x0, y0, x1, y1, c):
        """A one-unit line: the canvas's own at 64, squares of the unit's width along it when larger."""
        if self.t == 1:
            self.pic.line(round(x0 * self.s), round(y0 * self.s), round(x1 * self.s), round(y1 * self.s), c)
            return
        trace = Pic(self.pic.w, self.pic.h)
        trace.line(round(x0 * self.s), round(y0 * self.s), round(x1 * self.s), round(y1 * self.s), c)
        for y in range(trace.h):
            for x in range(trace.w):
                if trace.get(x, y):
                    self.pic.rect(x, y, x + self.t - 1, y + self.t - 1, c)

    def dot(self, x, y, c):
        self.rect(x, y, x, y, c)


class SvgPen:
    """Writes the same design as SVG shapes on a 64-unit view box."""

    def __init__(self):
        self.fine, self.tiny = True, False
        self.shapes = []

    def add(self, shape):
        self.shapes.append(shape)

    def tile(self):
        self.add('<clipPath id="tile"><rect width="64" height="64" rx="6.5"/></clipPath>')
        self.add('<g clip-path="url(#tile)"><rect width="64" height="40" fill="%s"/>'
                 '<rect y="40" width="64" height="8" fill="%s"/><rect y="48" width="64" height="16" fill="%s"/>'
                 '<rect y="40" width="64" height="2" fill="%s"/></g>' % (SKY, MEADOW, MEADOW_DARK, MEADOW_EDGE))

    def rect(self, x0, y0, x1, y1, c):
        self.add('<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x0, y0, x1 - x0 + 1, y1 - y0 + 1, c))

    def box(self, x0, y0, x1, y1, c):
        self.add('<rect x="%g" y="%g" width="%g" height="%g" fill="none" stroke="%s"/>'
                 % (x0 + 0.5, y0 + 0.5, x1 - x0, y1 - y0, c))

    def poly(self, pts, c, edge=None):
        points = " ".join("%g,%g" % (round(x, 3), round(y, 3)) for x, y in pts)
        if edge:    # the edge lies outside the shape, as on the pixel icon: a wide stroke under the fill
            self.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
                     % (points, edge, edge))
        self.add('<polygon points="%s" fill="%s"/>' % (points, c))

    def ellipse(self, cx, cy, rx, ry, c):
        self.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (cx + 0.5, cy + 0.5, rx, ry, c))

    def line(self, x0, y0, x1, y1, c):
        self.add('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s"/>' % (x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5, c))

    def dot(self, x, y, c):
        self.rect(x, y, x, y, c)

    def text(self):
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">\n'
                + "".join("  %s\n" % s for s in self.shapes) + "</svg>\n")


def draw(pen):
    """A log house with a red roof and a lit window, the sun beside its chimney, on a meadow with a path."""
    pen.tile()
    for ray in range(8):
        a = ray * math.pi / 4 + 0.2
        pen.poly([(48 + math.cos(a - 0.3) * 8, 16 + math.sin(a - 0.3) * 8),
                  (48 + math.cos(a) * 14, 16 + math.sin(a) * 14),
                  (48 + math.cos(a + 0.3) * 8, 16 + math.sin(a + 0.3) * 8)], SUN_RAY)
    pen.ellipse(48, 16, 8, 8, SUN_RIM)
    pen.ellipse(48, 16, 7, 7, SUN)
    if pen.fine:
        pen.ellipse(46, 14, 2.5, 2.5, SUN_GLINT)
    pen.rect(29, 13, 33, 24, CHIMNEY)
    pen.rect(28, 12, 34, 13, CHIMNEY_TOP)
    pen.rect(10, 32, 38, 54, LOGS)
    if pen.fine:
        for y in range(34, 55, 3):
            pen.rect(10, y, 38, y, LOG_SEAM)
    pen.box(10, 32, 38, 54, TIMBER)
    pen.poly([(5, 33), (24, 14), (43, 33)], ROOF, ROOF_EDGE)
    if pen.fine:
        for x in range(10, 40, 4):
            pen.line(x, 32, 24 + (x - 24) // 3, 20, ROOF_STRIPE)
    pen.rect(14, 37, 21, 44, LAMP)
    if not pen.tiny:
        pen.box(13, 36, 22, 45, TIMBER)
    if pen.fine:
        pen.rect(17, 37, 18, 44, TIMBER)
        pen.rect(14, 40, 21, 41, TIMBER)
    pen.rect(26, 39, 34, 54, DOOR)
    pen.rect(27, 40, 33, 54, DOOR_DARK)
    if pen.fine:
        pen.rect(31, 47, 32, 48, LAMP)
    if not pen.tiny:
        pen.box(26, 39, 34, 54, TIMBER)
    if pen.fine:
        for x, y in ((46, 50), (52, 46), (56, 53), (6, 58), (48, 58), (42, 46)):
            pen.dot(x, y, TUFT)
            pen.dot(x + 1, y - 1, TUFT)
            pen.dot(x + 2, y, TUFT)
    pen.poly([(27, 55), (33, 55), (38, 63), (22, 63)], PATH)


SIZES = (16, 32, 48, 64, 128, 256)


def icon(size=64):
    pen = PixelPen(size)
    draw(pen)
    return pen.pic


def icon_svg():
    pen = SvgPen()
    draw(pen)
    return pen.text()
