#!/usr/bin/env python3
"""Writes every sprite of the game below assets/sprites (standard library only).
Run from anywhere: python3 tools/art/make_sprites.py [--only fighters,items,...]"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import fighters  # noqa: E402
import items  # noqa: E402
import world  # noqa: E402
import ui  # noqa: E402
from svgkit import Writer  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")
GROUPS = {"fighters": fighters.build, "items": items.build, "world": world.build, "ui": ui.build}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--only", default=",".join(GROUPS))
    args = parser.parse_args()
    writer = Writer(os.path.normpath(ROOT))
    for name in args.only.split(","):
        GROUPS[name](writer)
    print(f"wrote {len(writer.written)} sprites")


if __name__ == "__main__":
    main()
