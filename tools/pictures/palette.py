# SPDX-License-Identifier: GPL-3.0-or-later
"""The colours the pictures share, as "#rrggbb", and those of the map itself; None is transparent."""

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

# The map as the game draws it: this ground under every empty cell, this grid between the cells.
MAP_GROUND = GROUND
MAP_GRID = SILVER

# The contact sheet's backdrop and the two squares that show transparency on it.
SHEET_BACK = "#ececec"
SHEET_CHECKS = ("#c4c0b8", "#d4d0c8")
SHEET_INK = BLACK
