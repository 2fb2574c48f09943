#!/usr/bin/env python3
"""Writes assets/maps/ArenaA.json, the first arena, as a Tiled isometric map.

56 x 56 tiles of 128 x 64 pixels (56 x 28 world units: a little over two phone screens each way at the
camera's default view). An outer wall ring; a pinwheel of four long walls that makes lanes around the
middle; four short cover walls around an open central plaza; scattered pillars. Waypoints sit on a
grid wherever their disc is clear of walls and link to their grid neighbours in sight, both ways.
Open the result in Tiled to edit it by hand; run mapcheck on it either way.

With --copies N the layout is repeated N x N times inside one outer ring, with N x N times the fighters,
boxes, chests and spawners: a larger arena at the same density for the benchmarks (the build writes it;
the game's arena list never names it).
Usage: make_arena_a.py [--copies N] [out.json]"""
import math
import os
import sys

from arena_maps import clear, diamond, line_clear, reachable, world as iso_world, write_map

SIDE = 56             # one copy of the layout, tiles
RADIUS = 0.8          # waypoint disc, world units
CLEARANCE = 0.45      # half a fighter's width: links keep this far from walls
SPACING = 4           # waypoint grid step, tiles

# Wall rectangles of one copy in tile coordinates: (first column, first row, columns, rows); the outer ring
# goes around all copies.
WALLS = [
    (10, 14, 2, 12), (44, 30, 2, 12), (14, 44, 12, 2), (30, 10, 12, 2),                 # lane walls
    (21, 22, 2, 5), (33, 29, 2, 5), (29, 21, 5, 2), (22, 33, 5, 2),                     # plaza cover
    (7, 7, 2, 2), (47, 7, 2, 2), (7, 47, 2, 2), (47, 47, 2, 2),                         # corner pillars
    (17, 37, 2, 2), (37, 17, 2, 2), (16, 27, 2, 2), (38, 27, 2, 2), (27, 16, 2, 2), (27, 38, 2, 2),
]

GRASS, GRASS_1, GRASS_2, DIRT, STONE, WALL = 1, 2, 3, 4, 5, 6
TILE_IMAGES = [("tiles/grass_0.svg", 64), ("tiles/grass_1.svg", 64), ("tiles/grass_2.svg", 64),
               ("tiles/dirt_0.svg", 64), ("tiles/stone_0.svg", 64), ("walls/wall_block.svg", 160)]


def ring(side):
    return [(0, 0, side, 1), (0, side - 1, side, 1), (0, 0, 1, side), (side - 1, 0, 1, side)]


def offsets(copies):
    """Tile offsets of the copies, row by row."""
    return [(SIDE * i, SIDE * j) for j in range(copies) for i in range(copies)]


def wall_cells(copies):
    rects = ring(SIDE * copies) + [(c0 + dc, r0 + dr, w, h) for dc, dr in offsets(copies) for c0, r0, w, h in WALLS]
    cells = set()
    for c0, r0, w, h in rects:
        cells.update((c, r) for c in range(c0, c0 + w) for r in range(r0, r0 + h))
    return cells


def main():
    args = sys.argv[1:]
    copies = 1
    if args[:1] == ["--copies"]:
        copies, args = int(args[1]), args[2:]
    side = SIDE * copies

    def world(c, r):
        return iso_world(c, r, side)

    walls = wall_cells(copies)
    polys = [diamond(c, r, side) for c, r in walls]
    floor = []
    for r in range(side):
        for c in range(side):
            lc, lr = c % SIDE, r % SIDE
            plaza = max(abs(lc - SIDE / 2 + 0.5), abs(lr - SIDE / 2 + 0.5))
            lane = (lc + lr) % 11 == 0 or abs(lc - lr) % 13 == 0
            floor.append(STONE if plaza < 5 else DIRT if lane else (GRASS, GRASS_1, GRASS_2)[(lc * 7 + lr * 3) % 3])
    wall_data = [WALL if (c, r) in walls else 0 for r in range(side) for c in range(side)]

    # Waypoints on the grid, nudged by up to a tile when the grid point is blocked.
    nodes = []
    for r in range(2, side - 1, SPACING):
        for c in range(2, side - 1, SPACING):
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
            if j is not None and line_clear(n["p"], nodes[j]["p"], CLEARANCE, polys):
                links[i].append(j)
    # The part that the centre reaches is kept.
    centre = min(range(len(nodes)), key=lambda i: math.dist(nodes[i]["p"], (0, 0)))
    kept = set(reachable(links, centre))

    def nearest_node(tile):
        p = world(*tile)
        return min(kept, key=lambda i: (math.dist(nodes[i]["p"], p), i))

    def ref(name, tile):
        return (name, "node", nearest_node(tile))

    def placed(kind_names, tiles):
        """Each copy's objects: (name, class, tile) per copy, the copy's number after the name beyond the first."""
        out = []
        for k, (dc, dr) in enumerate(offsets(copies)):
            suffix = "" if k == 0 else f"_{k + 1}"
            out += [(name + suffix, kind, (t[0] + dc, t[1] + dr)) for (name, kind), t in zip(kind_names, tiles)]
        return out

    box_tiles = [(20.5, 20.5), (35.5, 35.5), (35.5, 20.5), (20.5, 35.5), (13.5, 30.5), (42.5, 25.5), (25.5, 13.5),
                 (30.5, 42.5), (5.5, 27.5), (50.5, 28.5)]
    chest_tiles = [(12.5, 12.5), (43.5, 12.5), (12.5, 43.5), (43.5, 43.5)]
    boxes = [(name, kind, t, []) for name, kind, t in placed(
        [(f"Box{k + 1:02d}", "Box") for k in range(len(box_tiles))], box_tiles)]
    chests = [(name, kind, t, [ref("destinationNode", t)]) for name, kind, t in placed(
        [(f"Chest{k + 1:02d}", "Chest") for k in range(len(chest_tiles))], chest_tiles)]
    spawner_props = lambda t, nav: ([ref("firstNavNode", t)] if nav else []) + [
        ("minUnitsWave", "int", 2), ("maxUnits", "int", 6), ("updateRate", "float", 5.0)]
    spawners = [(name, kind, t, spawner_props(t, kind != "WaspSpawner")) for name, kind, t in placed(
        [("FlySpawnerNorth", "FlySpawner"), ("FlySpawnerSouth", "FlySpawner"), ("SpiderSpawnerEast", "SpiderSpawner"),
         ("SpiderSpawnerWest", "SpiderSpawner"), ("WaspSpawnerSouth", "WaspSpawner")],
        [(4.5, 4.5), (51.5, 51.5), (51.5, 4.5), (4.5, 51.5), (28.0, 50.0)])]

    out = args[0] if args else os.path.join(os.path.dirname(__file__), "../../assets/maps/ArenaA.json")
    kept_nodes, link_count = write_map(out, side, floor, wall_data, TILE_IMAGES, [n["tile"] for n in nodes], links,
                                       RADIUS, [("Boxes", boxes), ("Chests", chests), ("Spawners", spawners)],
                                       15 * copies * copies, centre)
    print(f"{out}: {kept_nodes} nodes (of {len(nodes)} placed), {link_count} links")


main()
