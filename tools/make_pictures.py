#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws every picture of the game into res/: make_pictures.py [--check] [SHEET_DIR]

With --check it draws into a temporary folder and fails, naming them, on the files of res/ that differ.
SHEET_DIR, if given, receives a contact sheet of every picture and a preview of the map.
"""

import os
import sys
import tempfile

sys.dont_write_bytecode = True     # the package is run from the checkout; leave no caches in it
import pictures  # noqa: E402
from pictures import writers  # noqa: E402

RES = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "res")


def write(folder, files):
    for path, data in files.items():
        os.makedirs(os.path.dirname(os.path.join(folder, path)), exist_ok=True)
        with open(os.path.join(folder, path), "wb") as f:
            f.write(data)


def differing(drawn, files):
    """The files of res/ that are missing or not what was drawn into `drawn`."""
    bad = []
    for path in sorted(files):
        mine = os.path.join(RES, path)
        with open(os.path.join(drawn, path), "rb") as f:
            data = f.read()
        if not os.path.exists(mine) or open(mine, "rb").read() != data:
            bad.append(path)
    return bad


def main(args):
    made = pictures.pictures()
    files = pictures.files(made)
    if "--check" in args:
        with tempfile.TemporaryDirectory() as drawn:
            write(drawn, files)
            bad = differing(drawn, files)
        for path in bad:
            print("res/%s is not what tools/make_pictures.py draws" % path, file=sys.stderr)
        return 1 if bad else 0
    write(RES, files)
    sheets = [a for a in args if not a.startswith("-")]
    if sheets:
        os.makedirs(sheets[0], exist_ok=True)
        writers.contact_sheet(os.path.join(sheets[0], "sheet.png"), [(n, p) for n, p, _ in made])
        writers.map_preview(os.path.join(sheets[0], "map.png"), [(n, p) for n, p, _ in made[:len(pictures.CELLS)]])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
