#!/usr/bin/env python3
"""Redraws assets/sprites: every family of pictures, or only the modules named as arguments.

A family is any module of this folder with a `pictures()` function that yields (name, drawing)
pairs: a name such as "flasksheet/0", and a 64 by 64 fragment or a whole `svg.document`.
"""

import importlib
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import svg

HERE = Path(__file__).resolve().parent
SPRITES = HERE.parents[1] / "assets" / "sprites"


def write(name, drawing):
    file = SPRITES / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    text = drawing if drawing.startswith("<svg") else svg.document(drawing)
    if not file.exists() or file.read_text(encoding="utf-8") != text:
        file.write_text(text, encoding="utf-8")


def main(names):
    for name in names or sorted(file.stem for file in HERE.glob("*.py")):
        family = importlib.import_module(name)
        if hasattr(family, "pictures"):
            pictures = list(family.pictures())
            for picture in pictures:
                write(*picture)
            print(f"{name}: {len(pictures)} pictures")


if __name__ == "__main__":
    main(sys.argv[1:])
