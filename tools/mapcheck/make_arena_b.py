#!/usr/bin/env python3
"""Writes assets/maps/ArenaB.json, the second arena ("the keep"), as a Tiled isometric map.

Where ArenaA is open lanes around a plaza, the keep is close quarters: sandstone rooms joined by corridors
one block wide, low parapets to hide behind, and a pillared hall in the middle. The layout below is drawn in
blocks of 3 x 3 tiles (17 x 17 blocks, 51 x 51 tiles):
  #  a sandstone wall          o  a low parapet (blocks walking and shots, drawn low)
  .  floor                     ,  corridor floor (flagstones)
  B  a box on the floor        C  a bank chest      T  the tutorial's spawn
  F, S, W  a fly, spider or wasp spawner
Every floor block but a box's holds a waypoint at its centre, linked to its neighbours (diagonally only
where both blocks beside the diagonal are open, so no link cuts a corner). Open the result in Tiled to edit
it by hand; run mapcheck on it either way."""
import os
import sys

from arena_maps import diamond, line_clear, world, write_map

LAYOUT = [
    "#################",
    "#F..#...o...#..S#",
    "#.C.#.#.B.#.#.C.#",
    "#...,,o...o,,...#",
    "#.o.#.#...#.#.o.#",
    "##,###.#,#.###,##",
    "#...B#.....#....#",
    "#.o..,.o.o.,..o.#",
    "#.##.#..W..#.##.#",
    "#.o..,.o.o.,..o.#",
    "#....#.....#B...#",
    "##,###.#,#.###,##",
    "#.o.#.#...#.#.o.#",
    "#...,,o.T.o,,...#",
    "#.C.#.#.B.#.#.C.#",
    "#S..#...o...#..F#",
    "#################",
]
BLOCK = 3
SIDE = BLOCK * len(LAYOUT)
RADIUS = 0.35         # waypoint disc, world units: a block is 1.34 units across
CLEARANCE = 0.3       # a fighter's half width and a little: links keep this far from walls and boxes
MAX_PLAYERS = 12      # fewer fighters than ArenaA: the corridors are crowded sooner

SAND, SAND_1, FLAG, STONE, WALL, LOW_WALL = 1, 2, 3, 4, 5, 6
TILE_IMAGES = [("tiles/sand_0.svg", 64), ("tiles/sand_1.svg", 64), ("tiles/flag_0.svg", 64),
               ("tiles/stone_0.svg", 64), ("walls/wall_brick.svg", 160), ("walls/wall_low_brick.svg", 112)]
WALKABLE = set(".,CTFSW")
SPAWNERS = {"F": "FlySpawner", "S": "SpiderSpawner", "W": "WaspSpawner"}


def cell(bc, br):
    return LAYOUT[br][bc]


def centre(bc, br):
    return (bc * BLOCK + BLOCK / 2, br * BLOCK + BLOCK / 2)


def floor_tile(c, r):
    bc, br = c // BLOCK, r // BLOCK
    if cell(bc, br) == ",":
        return FLAG
    if 6 <= bc <= 10 and 6 <= br <= 10:  # the hall
        return STONE if (bc + br) % 2 == 0 else FLAG
    return (SAND, SAND, SAND_1)[(c * 5 + r * 3) % 3]


def main():
    assert all(len(row) == len(LAYOUT) for row in LAYOUT), "the layout is square"
    blocks = [(bc, br) for br in range(len(LAYOUT)) for bc in range(len(LAYOUT))]
    obstacles = [diamond(bc * BLOCK, br * BLOCK, SIDE, BLOCK, BLOCK) for bc, br in blocks if cell(bc, br) in "#o"]
    # A box is about half a tile across: its diamond tile keeps links off it.
    obstacles += [diamond(centre(bc, br)[0] - 0.5, centre(bc, br)[1] - 0.5, SIDE) for bc, br in blocks
                  if cell(bc, br) == "B"]
    kind = {"#": WALL, "o": LOW_WALL}
    walls = [kind.get(cell(c // BLOCK, r // BLOCK), 0) for r in range(SIDE) for c in range(SIDE)]
    floor = [floor_tile(c, r) for r in range(SIDE) for c in range(SIDE)]

    open_blocks = [b for b in blocks if cell(*b) in WALKABLE]
    index = {b: i for i, b in enumerate(open_blocks)}
    links = [[] for _ in open_blocks]
    for i, (bc, br) in enumerate(open_blocks):
        for dc, dr in [(1, 0), (0, 1), (1, 1), (1, -1), (-1, 0), (0, -1), (-1, -1), (-1, 1)]:
            j = index.get((bc + dc, br + dr))
            if j is None or (dc and dr and not ((bc + dc, br) in index and (bc, br + dr) in index)):
                continue
            if line_clear(world(*centre(bc, br), SIDE), world(*centre(bc + dc, br + dr), SIDE), CLEARANCE, obstacles):
                links[i].append(j)

    def node(letter):
        return next(index[b] for b in open_blocks if cell(*b) == letter)

    def named(letter, prefix):
        found = [b for b in blocks if cell(*b) == letter]
        return [(f"{prefix}{k + 1:02d}", b) for k, b in enumerate(found)]

    boxes = [(name, "Box", centre(*b), []) for name, b in named("B", "Box")]
    chests = [(name, "Chest", centre(*b), [("destinationNode", "node", index[b])]) for name, b in named("C", "Chest")]
    spawners = []
    for letter, kind_name in SPAWNERS.items():
        for name, b in named(letter, kind_name):
            props = [("minUnitsWave", "int", 2), ("maxUnits", "int", 5), ("updateRate", "float", 6.0)]
            if letter != "W":
                props.append(("firstNavNode", "node", index[b]))
            spawners.append((name, kind_name, centre(*b), props))

    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../assets/maps/ArenaB.json")
    kept, link_count = write_map(out, SIDE, floor, walls, TILE_IMAGES, [centre(*b) for b in open_blocks], links,
                                 RADIUS, [("Boxes", boxes), ("Chests", chests), ("Spawners", spawners)],
                                 MAX_PLAYERS, node("T"))
    print(f"{out}: {kept} nodes (of {len(open_blocks)} placed), {link_count} links")


main()
