#!/usr/bin/env python3
"""Draws the preview picture of an arena from its Tiled map: an SVG of the whole isometric map from above,
each tile in the colour of its image (the base colour of the image's first gradient, else its first fill),
walls raised over a dark side, and the chests, spawners and boxes marked. The build runs it for every arena map, so a
new or edited arena shows its own picture in the menu.

    map_preview.py MAP.json OUT.svg [WIDTH]"""
import json
import os
import re
import sys

CHEST, SPAWNER, BOX, OUTLINE = "#ffd23f", "#d6336c", "#8a5a34", "#2a1d1a"
MARKERS = {"Chest": (CHEST, 1.0), "FlySpawner": (SPAWNER, 0.7), "SpiderSpawner": (SPAWNER, 0.7),
           "WaspSpawner": (SPAWNER, 0.7), "Box": (BOX, 0.45)}


def image_colour(path):
    try:
        with open(path) as f:
            svg = f.read()
    except OSError:
        return "#808080"
    gradient = re.search(r"<(?:radial|linear)Gradient.*?</(?:radial|linear)Gradient>", svg, re.S)
    if gradient:
        stops = re.findall(r'stop-color="(#[0-9a-fA-F]{6})"', gradient.group(0))
        if stops:
            return stops[-1]
    fill = re.search(r'fill="(#[0-9a-fA-F]{6})"', svg)
    return fill.group(1) if fill else "#808080"


def tile_colours(arena, map_dir):
    colours = {}
    for tileset in arena.get("tilesets", []):
        for tile in tileset.get("tiles", []):
            colours[tileset["firstgid"] + tile["id"]] = image_colour(os.path.join(map_dir, tile["image"]))
    return colours


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: map_preview.py MAP.json OUT.svg [WIDTH]")
    with open(sys.argv[1]) as f:
        arena = json.load(f)
    width_px = int(sys.argv[3]) if len(sys.argv) > 3 else 512
    columns, rows, tw, th = arena["width"], arena["height"], arena["tilewidth"], arena["tileheight"]
    colours = tile_colours(arena, os.path.dirname(os.path.abspath(sys.argv[1])))

    def corner(c, r):
        return ((c - r) * tw / 2 + rows * tw / 2, (c + r) * th / 2)

    # A stroke in the fill's own colour closes the hairline seams between runs; a wall also shows its side,
    # a darker copy a little lower, under its top.
    def run_polygon(c0, c1, r, colour, drop=0.0):
        points = " ".join(f"{x:g},{y + drop:g}" for x, y in (corner(c0, r), corner(c1, r), corner(c1, r + 1),
                                                            corner(c0, r + 1)))
        return f'<polygon points="{points}" fill="{colour}" stroke="{colour}" stroke-width="{th / 8:g}"/>'

    shapes, sides, tops = [], [], []
    for layer in arena["layers"]:
        if layer.get("type") != "tilelayer":
            continue
        flags = {p["name"]: p["value"] for p in layer.get("properties", [])}
        walls = flags.get("walls", False)
        if not walls and not flags.get("floor", False):
            continue
        data = layer["data"]
        for r in range(layer["height"]):
            c = 0
            while c < layer["width"]:
                gid = data[r * layer["width"] + c]
                end = c + 1
                while end < layer["width"] and data[r * layer["width"] + end] == gid:
                    end += 1
                if gid and walls:
                    sides.append(run_polygon(c, end, r, OUTLINE, th * 0.6))
                    tops.append(run_polygon(c, end, r, colours.get(gid, "#808080")))
                elif gid:
                    shapes.append(run_polygon(c, end, r, colours.get(gid, "#808080")))
                c = end
    shapes += sides + tops
    for layer in arena["layers"]:
        for obj in layer.get("objects", []):
            marker = MARKERS.get(obj.get("type"))
            if not marker:
                continue
            x, y = corner(obj["x"] / th, obj["y"] / th)
            shapes.append(f'<circle cx="{x:g}" cy="{y:g}" r="{marker[1] * tw:g}" fill="{marker[0]}" '
                          f'stroke="{OUTLINE}" stroke-width="{th / 4:g}"/>')
    view_w, view_h = (columns + rows) * tw / 2, (columns + rows) * th / 2
    height_px = round(width_px * view_h / view_w)
    with open(sys.argv[2], "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width_px}" height="{height_px}" '
                f'viewBox="0 0 {view_w:g} {view_h:g}">' + "".join(shapes) + "</svg>\n")


main()
