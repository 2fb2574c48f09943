#!/usr/bin/env python3
"""Writes assets/maps/ArenaA.json, the first arena, as a Tiled isometric map.

56 x 56 tiles of 128 x 64 pixels (56 x 28 world units: a little over two phone screens each way at the
camera's default view). An outer wall ring; a pinwheel of four long walls that makes lanes around the
middle; four short cover walls around an open central plaza; scattered pillars. Waypoints sit on a
grid wherever their disc is clear of walls and link to their grid neighbours in sight, both ways.
Open the result in Tiled to edit it by hand; run mapcheck on it either way."""
import math
import os
import sys

from arena_maps import clear, diamond, line_clear, reachable, world as iso_world, write_map

SIDE = 56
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
TILE_IMAGES = [("tiles/grass_0.svg", 64), ("tiles/grass_1.svg", 64), ("tiles/grass_2.svg", 64),
               ("tiles/dirt_0.svg", 64), ("tiles/stone_0.svg", 64), ("walls/wall_block.svg", 160)]


def world(c, r):
    return iso_world(c, r, SIDE)


def wall_cells():
    cells = set()
    for c0, r0, w, h in WALLS:
        cells.update((c, r) for c in range(c0, c0 + w) for r in range(r0, r0 + h))
    return cells


def main():
    walls = wall_cells()
    polys = [diamond(c, r, SIDE) for c, r in walls]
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

    boxes = [(f"Box{k + 1:02d}", "Box", t, []) for k, t in enumerate(
        [(20.5, 20.5), (35.5, 35.5), (35.5, 20.5), (20.5, 35.5), (13.5, 30.5), (42.5, 25.5), (25.5, 13.5),
         (30.5, 42.5), (5.5, 27.5), (50.5, 28.5)])]
    chests = [(f"Chest{k + 1:02d}", "Chest", t, [ref("destinationNode", t)]) for k, t in enumerate(
        [(12.5, 12.5), (43.5, 12.5), (12.5, 43.5), (43.5, 43.5)])]
    spawner_props = lambda t, nav: ([ref("firstNavNode", t)] if nav else []) + [
        ("minUnitsWave", "int", 2), ("maxUnits", "int", 6), ("updateRate", "float", 5.0)]
    spawners = [(name, kind, t, spawner_props(t, kind != "WaspSpawner")) for name, kind, t in [
        ("FlySpawnerNorth", "FlySpawner", (4.5, 4.5)), ("FlySpawnerSouth", "FlySpawner", (51.5, 51.5)),
        ("SpiderSpawnerEast", "SpiderSpawner", (51.5, 4.5)), ("SpiderSpawnerWest", "SpiderSpawner", (4.5, 51.5)),
        ("WaspSpawnerSouth", "WaspSpawner", (28.0, 50.0))]]

    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../assets/maps/ArenaA.json")
    kept_nodes, link_count = write_map(out, SIDE, floor, wall_data, TILE_IMAGES, [n["tile"] for n in nodes], links,
                                       RADIUS, [("Boxes", boxes), ("Chests", chests), ("Spawners", spawners)],
                                       15, centre)
    print(f"{out}: {kept_nodes} nodes (of {len(nodes)} placed), {link_count} links")


main()
