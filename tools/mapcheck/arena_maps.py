"""What the arena generators share: isometric geometry, wall tests, and writing a Tiled JSON map with its
floor and wall tile layers, waypoints, boxes, chests and spawners. Each make_arena_*.py lays out one arena
and hands the result to write_map."""
import json
import math

TW, TH = 128, 64


def world(c, r, side):
    """World position of tile coordinates (column, row) on a side x side map centred on the origin."""
    u, v = c - side / 2, r - side / 2
    return ((u - v) / 2, -(u + v) * (TH / TW) / 2)


def diamond(c, r, side, columns=1, rows=1):
    return [world(c, r, side), world(c + columns, r, side), world(c + columns, r + rows, side),
            world(c, r + rows, side)]


def seg_dist(p, a, b):
    ab = (b[0] - a[0], b[1] - a[1])
    t = max(0.0, min(1.0, ((p[0] - a[0]) * ab[0] + (p[1] - a[1]) * ab[1]) / max(ab[0] ** 2 + ab[1] ** 2, 1e-12)))
    return math.dist(p, (a[0] + ab[0] * t, a[1] + ab[1] * t))


def inside(p, poly):
    return all((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0
               for a, b in zip(poly, poly[1:] + poly[:1])) or all(
        (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) <= 0 for a, b in zip(poly, poly[1:] + poly[:1]))


CELL = 2.0  # world units per bucket of the polygon index
_indexes = {}


def _index(polys):
    """Polygons by the buckets their bounds touch, built once per polygon list (the lists live for the run)."""
    key = id(polys)
    if key not in _indexes or _indexes[key][0] is not polys:
        buckets = {}
        for poly in polys:
            xs, ys = [q[0] for q in poly], [q[1] for q in poly]
            for bx in range(math.floor(min(xs) / CELL), math.floor(max(xs) / CELL) + 1):
                for by in range(math.floor(min(ys) / CELL), math.floor(max(ys) / CELL) + 1):
                    buckets.setdefault((bx, by), []).append(poly)
        _indexes[key] = (polys, buckets)
    return _indexes[key][1]


def clear(p, radius, polys):
    buckets = _index(polys)
    reach = math.ceil(radius / CELL)
    bx, by = math.floor(p[0] / CELL), math.floor(p[1] / CELL)
    seen = set()
    for cx in range(bx - reach, bx + reach + 1):
        for cy in range(by - reach, by + reach + 1):
            for poly in buckets.get((cx, cy), ()):
                if id(poly) in seen:
                    continue
                seen.add(id(poly))
                if inside(p, poly) or min(seg_dist(p, a, b) for a, b in zip(poly, poly[1:] + poly[:1])) < radius:
                    return False
    return True


def line_clear(a, b, clearance, polys):
    """Whether a walker as wide as twice the clearance goes from a to b without touching a polygon."""
    steps = max(2, int(math.dist(a, b) / 0.2))
    return all(clear((a[0] + (b[0] - a[0]) * k / steps, a[1] + (b[1] - a[1]) * k / steps), clearance, polys)
               for k in range(steps + 1))


def reachable(links, start):
    """Indices reached from start along links (which are two-way by construction), in index order."""
    keep, stack = {start}, [start]
    while stack:
        for j in links[stack.pop()]:
            if j not in keep:
                keep.add(j)
                stack.append(j)
    return sorted(keep)


def write_map(out, side, floor, walls, tile_images, nodes, links, radius, objects, max_players, tutorial):
    """Writes the map. nodes: tile positions of the waypoints; links: neighbour indices per waypoint; objects:
    (layer name, [(name, class, tile position, [property])]) where a property is (name, Tiled type, value) or
    (name, "node", waypoint index); tutorial: the waypoint index of the tutorial spawn. Waypoints not reached
    from the tutorial spawn are left out."""
    order = reachable(links, tutorial)
    ids = {old: 1 + k for k, old in enumerate(order)}

    def obj_xy(tile):
        return tile[0] * TH, tile[1] * TH

    def prop(name, kind, value):
        return {"name": name, "type": "object", "value": ids[value]} if kind == "node" else \
            {"name": name, "type": kind, "value": value}

    nav_objects = []
    for old in order:
        x, y = obj_xy(nodes[old])
        props = [{"name": "radius", "type": "float", "value": radius}]
        props += [{"name": f"neighbour{k}", "type": "object", "value": ids[j]} for k, j in enumerate(links[old])]
        nav_objects.append({"id": ids[old], "name": f"Node{ids[old]:02d}", "type": "NavNode", "point": True,
                            "x": x, "y": y, "width": 0, "height": 0, "rotation": 0, "visible": True,
                            "properties": sorted(props, key=lambda p: p["name"])})

    next_id = len(order) + 1
    groups = []
    for layer, placed in objects:
        group = []
        for name, kind, tile, props in placed:
            x, y = obj_xy(tile)
            o = {"id": next_id, "name": name, "type": kind, "point": True, "x": x, "y": y, "width": 0,
                 "height": 0, "rotation": 0, "visible": True}
            if props:
                o["properties"] = sorted((prop(*p) for p in props), key=lambda p: p["name"])
            next_id += 1
            group.append(o)
        groups.append((layer, group))

    def group(lid, name, objs):
        return {"id": lid, "name": name, "type": "objectgroup", "draworder": "topdown", "opacity": 1,
                "visible": True, "x": 0, "y": 0, "objects": objs}

    def tiles(lid, name, data, flag):
        return {"id": lid, "name": name, "type": "tilelayer", "width": side, "height": side, "opacity": 1,
                "visible": True, "x": 0, "y": 0, "data": data,
                "properties": [{"name": flag, "type": "bool", "value": True}]}

    layers = [tiles(1, "Floor", floor, "floor"), tiles(2, "Walls", walls, "walls"), group(3, "NavNodes", nav_objects)]
    layers += [group(4 + k, name, objs) for k, (name, objs) in enumerate(groups)]
    arena = {
        "type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "isometric",
        "renderorder": "right-down", "infinite": False, "compressionlevel": -1,
        "width": side, "height": side, "tilewidth": TW, "tileheight": TH,
        "nextlayerid": len(layers) + 1, "nextobjectid": next_id,
        "properties": sorted([{"name": "maxPlayers", "type": "int", "value": max_players},
                              {"name": "tutorialSpawnNode", "type": "object", "value": ids[tutorial]}],
                             key=lambda p: p["name"]),
        "tilesets": [{"firstgid": 1, "name": "ArenaTiles", "tilewidth": 128, "tileheight": 160,
                      "tilecount": len(tile_images), "columns": 0, "margin": 0, "spacing": 0,
                      "grid": {"orientation": "isometric", "width": TW, "height": TH},
                      "tiles": [{"id": k, "image": "../sprites/arena/" + img, "imagewidth": 128,
                                 "imageheight": height}
                                for k, (img, height) in enumerate(tile_images)]}],
        "layers": layers,
    }
    with open(out, "w") as f:
        json.dump(arena, f, indent=1)
        f.write("\n")
    return len(order), sum(len(links[i]) for i in order)
