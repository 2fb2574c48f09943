#!/usr/bin/env python3
"""Writes assets/maps/ArenaA.json, the first arena, as a Tiled isometric map.

56 x 56 tiles of 128 x 64 pixels (56 x 28 world units: a little over two phone screens each way at the
camera's default view). An outer wall ring; a pinwheel of four long walls that makes lanes around the
middle; four short cover walls around an open central plaza; scattered pillars. Waypoints sit on a
grid wherever their disc is clear of walls and link to their grid neighbours in sight, both ways.
Open the result in Tiled to edit it by hand; run mapcheck on it either way."""
import json
import math
import os
import sys

SIDE = 56
TW, TH = 128, 64
RADIUS = 0.8          # waypoint disc, world units
CLEARANCE = 0.45      # half a fighter's width: links keep this far from walls
SPACING = 4           # waypoint grid step, tiles

# Wall rectangles in tile coordinates: (first column, first row, columns, rows).
WALLS = [
    (0, 0, SIDE, 1), (0, SIDE - 1, SIDE, 1), (0, 0, 1, SIDE), (SIDE - 1, 0, 1, SIDE),   # the ring
    (10, 14, 2, 12), (44, 30, 2, 12), (14, 44, 12, 2), (30, 10, 12, 2),                 # lane walls
    (21, 22, 2, 5), (33, 29, 2, 5), (29, 21, 5, 2), (22, 33, 5, 2),                     # plaza cover
    (7, 7, 2, 2), (47, 7, 2, 2), (7, 47, 2, 2), (47, 47, 2, 2),                         # corner pillars
    (17, 37, 2, 2), (37, 17, 2, 2), (16, 27, 2, 2), (38, 27, 2, 2), (27, 16, 2, 2), (27, 38, 2, 2),
]

GRASS, GRASS_1, GRASS_2, DIRT, STONE, WALL = 1, 2, 3, 4, 5, 6
TILE_IMAGES = ["tiles/grass_0.svg", "tiles/grass_1.svg", "tiles/grass_2.svg", "tiles/dirt_0.svg",
               "tiles/stone_0.svg", "walls/wall_block.svg"]


def world(c, r):
    u, v = c - SIDE / 2, r - SIDE / 2
    return ((u - v) / 2, -(u + v) * (TH / TW) / 2)


def wall_cells():
    cells = set()
    for c0, r0, w, h in WALLS:
        cells.update((c, r) for c in range(c0, c0 + w) for r in range(r0, r0 + h))
    return cells


def diamond(c, r):
    return [world(c, r), world(c + 1, r), world(c + 1, r + 1), world(c, r + 1)]


def seg_dist(p, a, b):
    ab = (b[0] - a[0], b[1] - a[1])
    t = max(0.0, min(1.0, ((p[0] - a[0]) * ab[0] + (p[1] - a[1]) * ab[1]) / max(ab[0] ** 2 + ab[1] ** 2, 1e-12)))
    return math.dist(p, (a[0] + ab[0] * t, a[1] + ab[1] * t))


def inside(p, poly):
    return all((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0
               for a, b in zip(poly, poly[1:] + poly[:1])) or all(
        (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) <= 0 for a, b in zip(poly, poly[1:] + poly[:1]))


def clear(p, radius, polys):
    for poly in polys:
        if inside(p, poly) or min(seg_dist(p, a, b) for a, b in zip(poly, poly[1:] + poly[:1])) < radius:
            return False
    return True


def main():
    walls = wall_cells()
    polys = [diamond(c, r) for c, r in walls]
    floor = []
    for r in range(SIDE):
        for c in range(SIDE):
            ring = max(abs(c - SIDE / 2 + 0.5), abs(r - SIDE / 2 + 0.5))
            lane = (c + r) % 11 == 0 or abs(c - r) % 13 == 0
            floor.append(STONE if ring < 5 else DIRT if lane else (GRASS, GRASS_1, GRASS_2)[(c * 7 + r * 3) % 3])
    wall_data = [WALL if (c, r) in walls else 0 for r in range(SIDE) for c in range(SIDE)]

    # Waypoints on the grid, nudged by up to a tile when the grid point is blocked.
    nodes = []
    for r in range(2, SIDE - 1, SPACING):
        for c in range(2, SIDE - 1, SPACING):
            for dc, dr in [(0, 0), (1, 0), (0, 1), (-1, 0), (0, -1), (1, 1), (-1, -1)]:
                p = world(c + dc + 0.5, r + dr + 0.5)
                if clear(p, RADIUS + 0.05, polys):
                    nodes.append({"grid": (c // SPACING, r // SPACING), "tile": (c + dc + 0.5, r + dr + 0.5), "p": p})
                    break
    by_grid = {n["grid"]: i for i, n in enumerate(nodes)}
    links = [[] for _ in nodes]
    for i, n in enumerate(nodes):
        gc, gr = n["grid"]
        for dc, dr in [(1, 0), (0, 1), (1, 1), (1, -1), (-1, 0), (0, -1), (-1, -1), (-1, 1)]:
            j = by_grid.get((gc + dc, gr + dr))
            if j is None:
                continue
            a, b = n["p"], nodes[j]["p"]
            steps = max(2, int(math.dist(a, b) / 0.2))
            if all(clear((a[0] + (b[0] - a[0]) * k / steps, a[1] + (b[1] - a[1]) * k / steps), CLEARANCE, polys)
                   for k in range(steps + 1)):
                links[i].append(j)
    # Keep the part that the centre reaches; links are two-way by construction.
    centre = min(range(len(nodes)), key=lambda i: math.dist(nodes[i]["p"], (0, 0)))
    keep, stack = {centre}, [centre]
    while stack:
        for j in links[stack.pop()]:
            if j not in keep:
                keep.add(j)
                stack.append(j)
    order = sorted(keep)
    ids = {old: 1 + k for k, old in enumerate(order)}

    def obj_xy(tile):
        return tile[0] * TH, tile[1] * TH

    objects, next_id = [], len(order) + 1
    nav_objects = []
    for old in order:
        n = nodes[old]
        x, y = obj_xy(n["tile"])
        props = [{"name": "radius", "type": "float", "value": RADIUS}]
        props += [{"name": f"neighbour{k}", "type": "object", "value": ids[j]} for k, j in enumerate(links[old])]
        nav_objects.append({"id": ids[old], "name": f"Node{ids[old]:02d}", "type": "NavNode", "point": True,
                            "x": x, "y": y, "width": 0, "height": 0, "rotation": 0, "visible": True,
                            "properties": sorted(props, key=lambda p: p["name"])})

    def nearest_node(tile):
        p = world(*tile)
        return ids[min(order, key=lambda i: math.dist(nodes[i]["p"], p))]

    def placed(name, kind, tile, props=()):
        nonlocal next_id
        x, y = obj_xy(tile)
        o = {"id": next_id, "name": name, "type": kind, "point": True, "x": x, "y": y, "width": 0, "height": 0,
             "rotation": 0, "visible": True}
        if props:
            o["properties"] = sorted(props, key=lambda p: p["name"])
        next_id += 1
        return o

    def ref(name, tile):
        return {"name": name, "type": "object", "value": nearest_node(tile)}

    boxes = [placed(f"Box{k + 1:02d}", "Box", t) for k, t in enumerate(
        [(20.5, 20.5), (35.5, 35.5), (35.5, 20.5), (20.5, 35.5), (13.5, 30.5), (42.5, 25.5), (25.5, 13.5),
         (30.5, 42.5), (5.5, 27.5), (50.5, 28.5)])]
    chests = [placed(f"Chest{k + 1:02d}", "Chest", t, [ref("destinationNode", t)]) for k, t in enumerate(
        [(12.5, 12.5), (43.5, 12.5), (12.5, 43.5), (43.5, 43.5)])]
    spawner_props = lambda t, nav: ([ref("firstNavNode", t)] if nav else []) + [
        {"name": "minUnitsWave", "type": "int", "value": 2}, {"name": "maxUnits", "type": "int", "value": 6},
        {"name": "updateRate", "type": "float", "value": 5.0}]
    spawners = [placed(name, kind, t, spawner_props(t, kind != "WaspSpawner")) for name, kind, t in [
        ("FlySpawnerNorth", "FlySpawner", (4.5, 4.5)), ("FlySpawnerSouth", "FlySpawner", (51.5, 51.5)),
        ("SpiderSpawnerEast", "SpiderSpawner", (51.5, 4.5)), ("SpiderSpawnerWest", "SpiderSpawner", (4.5, 51.5)),
        ("WaspSpawnerCentre", "WaspSpawner", (28.0, 28.0))]]

    def group(lid, name, objs):
        return {"id": lid, "name": name, "type": "objectgroup", "draworder": "topdown", "opacity": 1,
                "visible": True, "x": 0, "y": 0, "objects": objs}

    def tiles(lid, name, data, flag):
        return {"id": lid, "name": name, "type": "tilelayer", "width": SIDE, "height": SIDE, "opacity": 1,
                "visible": True, "x": 0, "y": 0, "data": data,
                "properties": [{"name": flag, "type": "bool", "value": True}]}

    arena = {
        "type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "isometric",
        "renderorder": "right-down", "infinite": False, "compressionlevel": -1,
        "width": SIDE, "height": SIDE, "tilewidth": TW, "tileheight": TH,
        "nextlayerid": 7, "nextobjectid": next_id,
        "properties": sorted([{"name": "maxPlayers", "type": "int", "value": 15},
                              {"name": "tutorialSpawnNode", "type": "object", "value": ids[centre]}],
                             key=lambda p: p["name"]),
        "tilesets": [{"firstgid": 1, "name": "ArenaTiles", "tilewidth": 128, "tileheight": 160,
                      "tilecount": len(TILE_IMAGES), "columns": 0, "margin": 0, "spacing": 0,
                      "grid": {"orientation": "isometric", "width": TW, "height": TH},
                      "tiles": [{"id": k, "image": "../sprites/arena/" + img, "imagewidth": 128,
                                 "imageheight": 160 if img.startswith("walls") else 64}
                                for k, img in enumerate(TILE_IMAGES)]}],
        "layers": [tiles(1, "Floor", floor, "floor"), tiles(2, "Walls", wall_data, "walls"),
                   group(3, "NavNodes", nav_objects), group(4, "Boxes", boxes), group(5, "Chests", chests),
                   group(6, "Spawners", spawners)],
    }
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../assets/maps/ArenaA.json")
    with open(out, "w") as f:
        json.dump(arena, f, indent=1)
        f.write("\n")
    print(f"{out}: {len(order)} nodes (of {len(nodes)} placed), {sum(len(links[i]) for i in order)} links")


main()
