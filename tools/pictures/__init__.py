# SPDX-License-Identifier: GPL-3.0-or-later
"""Every picture of the game, by name, and the files they are written to under res/."""

from . import buildings as b, glyphs as g, icon as i, resources as r, terrain as t, writers as w

# The map's cells in the order of their kinds, then the two tool buttons and the five resources: at most 16 colours.
CELLS = [("imPusto", t.im_pusto), ("imGory", t.im_gory), ("imLes", t.im_les), ("imOzero", t.im_ozero),
         ("imMogila", t.im_mogila), ("imLachuga", t.im_lachuga), ("imHoom", b.im_hoom), ("imPol", b.im_pol),
         ("imZakroma", b.im_zakroma), ("imLesopilka", b.im_lesopilka), ("imKamenolomny", b.im_kamenolomny),
         ("imStorojka", b.im_storojka), ("imMasterskay", b.im_masterskay), ("imSchkola", b.im_schkola),
         ("imBolnica", b.im_bolnica), ("imSchahta", b.im_schahta), ("imRabpos", b.im_rabpos),
         ("imRybackay", b.im_rybackay), ("imGorcentr", b.im_gorcentr)]
TOOLS = [("imUkrepit", g.im_ukrepit), ("imOtmena", g.im_otmena)]
RESOURCES = [("imFood", r.im_food), ("imDerevo", r.im_derevo), ("imKamen", r.im_kamen),
             ("imSchkura", r.im_schkura), ("imJelezo", r.im_jelezo)]
GLYPHS = [("glyph_sun", g.GLYPH_SUN), ("glyph_hourglass", g.GLYPH_HOURGLASS), ("glyph_camera", g.GLYPH_CAMERA)]


def pictures():
    """(name, picture, colour limit) for every XPM the game's resources hold."""
    made = [(name, draw(), 16) for name, draw in CELLS + TOOLS + RESOURCES]
    made += [("imsol%d" % (k + 1), g.sun_frame(k), None) for k in range(4)]
    for name, rows in GLYPHS:
        glyph = g.glyph(rows)
        made += [(name, glyph, None), (name + "_disabled", g.disabled(glyph), None)]
    made.append(("zarvel", i.icon(), None))
    return made


def files(made):
    """Every file the script writes, as {path under res/: bytes}: the XPMs and the desktop icons."""
    out = {"pictures/%s.xpm" % name: w.xpm_text(name, p, limit).encode() for name, p, limit in made}
    for size in i.SIZES:
        p = i.icon(size)
        out["icons/%dx%d/zarvel.png" % (size, size)] = w.png_bytes(size, size, lambda x, y: w.rgba(p.get(x, y)))
    out["icons/scalable/zarvel.svg"] = i.icon_svg().encode()
    return out
