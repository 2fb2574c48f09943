"""Arena (floor tiles, walls, obstacles, decorations, boxes, bank chests), bugs and effects."""

import math

from items import POWERUP_LOOK, coin, crate
from svgkit import (OUTLINE, Svg, circle, colour_filter, darker, diamond, ellipse, flash, group, lighter, path, poly,
                    rect, shadow, star_points)

TILE_W, TILE_H = 128, 64


def tiles(w):
    looks = {"grass_0": ("#7cc46a", "#6ab45a", "tufts"), "grass_1": ("#7cc46a", "#6ab45a", "flowers"),
             "grass_2": ("#74bc62", "#62a852", "plain"), "stone_0": ("#c9c2b4", "#b3ab9c", "slabs"),
             "dirt_0": ("#c99a63", "#b5854f", "pebbles"), "sand_0": ("#e3c98f", "#d2b57a", "ripples"),
             "sand_1": ("#dcc088", "#c9ab72", "grains"), "flag_0": ("#8f8a86", "#77716c", "flags")}
    for name, (base, edge, detail) in looks.items():
        s = Svg(TILE_W, TILE_H)
        s.add(poly(diamond(64, 32, 128, 64), s.radial(lighter(base, 0.12), base, "40%", "30%", "80%"), edge, 1.5))
        if detail == "tufts":
            s.add([path(f"M{x} {y} l-3 -6 M{x} {y} l0 -7 M{x} {y} l3 -6", None, "#4e9a44", 2) for x, y in
                   ((40, 30), (78, 22), (70, 46))])
        elif detail == "flowers":
            s.add([circle(x, y, 3, c, OUTLINE, 1) for x, y, c in ((44, 28, "#fff3b0"), (84, 36, "#ffb3c6"),
                                                                  (62, 44, "#ffffff"))])
        elif detail == "slabs":
            s.add(path("M32 32 L64 48 M64 16 L96 32 M48 24 L80 40", None, edge, 2))
        elif detail == "pebbles":
            s.add([ellipse(x, y, 4, 2.5, "#9b7447", None) for x, y in ((46, 30), (80, 26), (66, 42))])
        elif detail == "grains":
            s.add([ellipse(x, y, 3, 2, "#b08d5a", None) for x, y in ((40, 26), (74, 38), (88, 28), (56, 44))])
        elif detail == "ripples":
            s.add(path("M30 30 Q46 24 62 30 M62 42 Q78 36 94 42", None, edge, 2))
        elif detail == "flags":
            s.add(path("M16 32 L64 56 M64 8 L112 32 M40 20 L88 44 M40 44 L88 20", None, darker(edge, 0.2), 2))
        w.save(f"arena/tiles/{name}.svg", s)


def block(s, cx, base_y, width, height, top, side):
    half = width / 2
    q = width / 4
    t = base_y - height
    return [poly([(cx - half, t), (cx, t + q), (cx, base_y + q), (cx - half, base_y)], darker(side, 0.1)),
            poly([(cx, t + q), (cx + half, t), (cx + half, base_y), (cx, base_y + q)], darker(side, 0.3)),
            poly([(cx, t - q), (cx + half, t), (cx, t + q), (cx - half, t)], s.shade(top))]


def walls(w):
    s = Svg(128, 160)
    s.add(block(s, 64, 128, 128, 80, "#a7b0bd", "#8d96a3"))
    s.add(path("M8 80 L64 108 M64 136 L120 108 M20 104 L20 120 M100 112 L100 128", None, "#5d6570", 2))
    w.save("arena/walls/wall_block.svg", s)
    s = Svg(128, 112)
    s.add(block(s, 64, 80, 128, 32, "#a7b0bd", "#8d96a3"))
    w.save("arena/walls/wall_low.svg", s)
    s = Svg(128, 160)  # red brick: the keep's walls
    s.add(block(s, 64, 128, 128, 80, "#c98256", "#b06a42"))
    s.add(path("M0 72 L64 104 L128 72 M0 96 L64 128 L128 96 M32 80 L32 104 M96 80 L96 104 M16 104 L16 128 "
               "M112 104 L112 128", None, "#6e3b22", 2))
    w.save("arena/walls/wall_brick.svg", s)
    s = Svg(128, 112)  # a low sandstone parapet to hide behind
    s.add(block(s, 64, 80, 128, 32, "#e0b77a", "#c4935a"))
    s.add(path("M16 56 L64 80 L112 56", None, "#8a5f36", 2))
    w.save("arena/walls/wall_low_brick.svg", s)
    s = Svg(128, 128)  # a wooden fence segment running along the floor diagonal
    s.add([rect(20 + 40 * i, 50 + 20 * i - 20, 10, 50, s.shade("#a86b3c"), rx=3) for i in range(3)],
          path("M18 52 L108 96 M18 72 L108 116", None, "#8a5530", 6))
    w.save("arena/walls/fence.svg", s)
    obstacles = {
        "rock": lambda s: [shadow(64, 104, 44), path("M20 100 C14 70 40 44 66 46 C96 44 116 70 108 100 Z",
                                                     s.shade("#9aa1ab")),
                           path("M44 60 C56 54 70 54 80 60", None, "#d9dde2", 3)],
        "bush": lambda s: [shadow(64, 108, 42)] + [circle(x, y, r, s.shade("#4fa34a")) for x, y, r in
                                                   ((40, 86, 24), (88, 86, 24), (64, 66, 30))] +
                          [circle(x, y, 4, "#e63946", OUTLINE, 1.5) for x, y in ((50, 64), (76, 80), (40, 90))],
        "tree": lambda s: [shadow(64, 150, 40), rect(54, 96, 20, 56, s.shade("#8a5a34"), rx=6)] +
                          [circle(x, y, r, s.shade("#3f9e4a")) for x, y, r in ((40, 76, 28), (88, 76, 28), (64, 46, 36))],
        "pillar": lambda s: [shadow(64, 150, 36)] + block(s, 64, 140, 64, 110, "#d8cfbf", "#c2b8a6"),
    }
    for name, fn in obstacles.items():
        s = Svg(128, 160 if name in ("tree", "pillar") else 128)
        s.add(fn(s))
        w.save(f"arena/obstacles/{name}.svg", s)
    decorations = {
        "flowers": lambda s: [path("M20 40 L20 28 M32 42 L32 26 M44 40 L44 30", None, "#3f8f3a", 2.5)] +
                             [circle(x, y, 5, c, OUTLINE, 1.5) for x, y, c in ((20, 26, "#ffb3c6"), (32, 24, "#fff3b0"),
                                                                               (44, 28, "#a0c4ff"))],
        "mushroom": lambda s: [shadow(32, 50, 16), rect(26, 30, 12, 20, "#f5ecd9", rx=4),
                               path("M10 32 C10 12 54 12 54 32 Z", s.shade("#e5483b")),
                               circle(24, 22, 3, "#ffffff", None), circle(40, 24, 3.5, "#ffffff", None)],
        "grass_tuft": lambda s: [path("M32 50 C28 36 22 30 16 28 M32 50 C32 34 34 26 36 20 M32 50 C38 38 44 34 50 32",
                                      None, "#3f8f3a", 4)],
        "stones": lambda s: [ellipse(22, 40, 10, 6, s.shade("#a0a7b0")), ellipse(40, 44, 8, 5, s.shade("#b5bbc3"))],
    }
    for name, fn in decorations.items():
        s = Svg(64, 64)
        s.add(fn(s))
        w.save(f"arena/decorations/{name}.svg", s)


def boxes(w):
    names = ["FullHealth", "HalfHealth", "QuarterHealth"]
    for state, name in enumerate(names):
        s = Svg(96, 96)
        s.add(shadow(48, 86, 36, 12))
        s.add(group(crate(s, "#c58a4a", state), "scale(0.75)"))
        w.save(f"arena/boxes/box_{state}_{name}.svg", s)
    s = Svg(96, 96)  # what is left for a blink before the box hides
    s.add([poly([(x, y), (x + 22, y + 6), (x + 18, y + 14), (x - 4, y + 8)], s.shade("#c58a4a"), OUTLINE, 2.5)
           for x, y in ((14, 62), (50, 70), (30, 50), (58, 52))])
    w.save("arena/boxes/box_3_Destroyed.svg", s)


def chest_body(s, state, opened, full=False):
    wood, band = "#9c5b2c", "#ffc93c"
    out = [shadow(64, 114, 50, 14), rect(18, 58, 92, 52, s.shade(wood), rx=8),
           rect(18, 72, 92, 8, band, OUTLINE, 2), rect(56, 60, 16, 50, band, OUTLINE, 2)]
    if opened or full:
        fill = 0 if full else state
        out.append(path("M22 58 L106 58 L96 30 L32 30 Z", darker(wood, 0.35)))  # open lid seen from the front
        heap = [(64, 58, 0)] + [(40 + 16 * i, 56 - 4 * (i % 2), 0) for i in range(4)]
        for k in range(4 if full else fill):
            x, y, _ = heap[k + 1]
            out.append(group(coin(s, x, y - 4 * k, 9)))
        if full:
            out.append(poly(star_points(64, 30, 16, 7, 5), "#fff3b0", OUTLINE, 2.5))
    else:
        out.append(path("M18 60 C18 30 110 30 110 60 Z", s.shade(lighter(wood, 0.08))))
        out.append(rect(56, 48, 16, 18, band, OUTLINE, 2, rx=3))
    return out


def chests(w):
    s = Svg(128, 128)
    s.add(chest_body(s, 0, False))
    w.save("arena/chest/closed.svg", s)
    for state in range(4):
        s = Svg(128, 128)
        s.add(chest_body(s, state, True))
        w.save(f"arena/chest/open_{state}.svg", s)
    s = Svg(128, 128)
    s.add(chest_body(s, 4, True, full=True))
    w.save("arena/chest/full.svg", s)
    s = Svg(96, 16)
    s.add(rect(2, 2, 92, 12, "#2a1d1a", OUTLINE, 2, rx=6))
    w.save("arena/chest/gauge_frame.svg", s)
    s = Svg(88, 8)
    s.add(rect(0, 0, 88, 8, s.linear("#fff1a8", "#f4a300"), None, rx=4))
    w.save("arena/chest/gauge_fill.svg", s)


# ---------------------------------------------------------------- bugs, drawn facing right


def fly(s, wing):
    wy = -6 if wing == 0 else 4
    return [shadow(32, 58, 12),
            ellipse(24, 20 + wy, 10, 14, "#dff6ff", OUTLINE, 2, opacity=0.75,
                    extra=f' transform="rotate(-30 24 {20 + wy})"'),
            ellipse(30, 30, 14, 11, s.shade("#2f5d50")), path("M22 26 L22 36 M28 24 L28 38", None, "#6fcf97", 2),
            circle(42, 26, 7, s.radial("#ffb3a7", "#d62828")), circle(40, 24, 2, "#ffffff", None),
            ellipse(34, 18 + wy, 9, 12, "#eefaff", OUTLINE, 2, opacity=0.85, extra=f' transform="rotate(20 34 {18 + wy})"')]


def spider(s, step, jump=False):
    legs = []
    for i in range(4):
        x = 22 + i * 8
        lift = (3 if (i + step) % 2 else -2) if not jump else (-6 if step == 0 else 6)
        spread = 12 if jump and step == 1 else 8
        legs += [path(f"M{x} 40 Q{x - spread} {28 + lift} {x - spread - 4} {52 + lift}", None, OUTLINE, 4),
                 path(f"M{x + 4} 40 Q{x + spread + 8} {28 - lift} {x + spread + 10} {52 - lift}", None, OUTLINE, 4)]
    return [shadow(32, 56, 20)] + legs + [ellipse(30, 38, 17, 13, s.shade("#5b3d8a")),
                                          circle(46, 40, 9, s.shade("#6d4ba1")),
                                          circle(48, 37, 2.5, "#ff4d6d", None), circle(52, 39, 2.5, "#ff4d6d", None),
                                          path("M24 32 L36 32 M26 38 L34 38", None, "#f0e442", 2.5)]


def wasp(s, wing, charging=False):
    wy = -5 if wing == 0 else 3
    tilt = ' transform="rotate(18 32 32)"' if charging else ""
    body = [ellipse(20, 16 + wy, 11, 7, "#eefaff", OUTLINE, 2, opacity=0.8),
            ellipse(28, 34, 15, 10, s.linear("#ffd60a", "#f4a300")),
            path("M20 26 L20 42 M28 24 L28 44 M36 26 L36 42", None, OUTLINE, 3.5),
            poly([(12, 34), (2, 38), (13, 38)], OUTLINE, OUTLINE, 1.5),
            circle(46, 30, 8, s.shade("#ffd60a")), circle(49, 28, 3, OUTLINE, None),
            ellipse(30, 14 + wy, 12, 7, "#f7fdff", OUTLINE, 2, opacity=0.85)]
    out = [shadow(32, 58, 14), f"<g{tilt}>" + "".join(body) + "</g>"]
    if charging:
        out += [path(f"M2 {y} L14 {y}", None, "#ffffff", 2.5, opacity=0.8) for y in (22, 32, 42)]
    return out


def bugs(w):
    def save(name, items):
        s = Svg(64, 64)
        s.add(items(s))
        w.save(f"bugs/{name}.svg", s)

    def death(kind, fn):
        save(f"{kind}_death_0", lambda s: [group(fn(s), "translate(32 56) scale(1.1 0.8) translate(-32 -56)")] +
             [path("M40 20 l6 6 m0 -6 l-6 6", None, OUTLINE, 2.5)])
        save(f"{kind}_death_1", lambda s: [group(fn(s), "rotate(180 32 36)", opacity=0.6)])
        save(f"{kind}_death_2", lambda s: [circle(x, y, r, "#eef0f4", OUTLINE, 2, opacity=0.8)
                                           for x, y, r in ((32, 36, 14), (18, 42, 9), (46, 42, 10))])

    def hit(fn):
        def draw(s):
            with colour_filter(flash):
                return fn(s)
        return draw

    for k in range(2):
        save(f"fly_move_{k}", lambda s, k=k: fly(s, k))
    save("fly_hit_0", hit(lambda s: fly(s, 0)))
    death("fly", lambda s: fly(s, 0))
    for k in range(4):
        save(f"spider_move_{k}", lambda s, k=k: spider(s, k))
    for k in range(2):
        save(f"spider_jump_{k}", lambda s, k=k: [group(spider(s, k, True), f"translate(0 {-10 * (1 - k)})")])
    save("spider_hit_0", hit(lambda s: spider(s, 0)))
    death("spider", lambda s: spider(s, 0))
    for k in range(2):
        save(f"wasp_move_{k}", lambda s, k=k: wasp(s, k))
        save(f"wasp_charge_{k}", lambda s, k=k: wasp(s, k, True))
    save("wasp_hit_0", hit(lambda s: wasp(s, 0)))
    death("wasp", lambda s: wasp(s, 0))


# ---------------------------------------------------------------- effects


def effects(w):
    def save(name, width, height, fn):
        s = Svg(width, height)
        s.add(fn(s))
        w.save(f"effects/{name}.svg", s)

    for i in range(3):
        save(f"hit_spark_{i}", 48, 48, lambda s, i=i: [poly(star_points(24, 24, 10 + 7 * i, 4 + 2 * i, 6, 15 * i),
                                                            "#fff3b0", OUTLINE, 2, opacity=1 - 0.3 * i),
                                                       circle(24, 24, 4 + i, "#ffffff", None, opacity=1 - 0.3 * i)])
        save(f"dust_{i}", 48, 32, lambda s, i=i: [circle(14 + 10 * k - 2 * i + 4 * i * (k - 1), 22 - 2 * i - 3 * (k % 2),
                                                         5 + 2 * i, "#e8dcc8", OUTLINE, 1.5, opacity=0.85 - 0.25 * i)
                                                  for k in range(3)])
    save("level_up", 128, 128, lambda s: [ellipse(64, 104, 50, 20, None, "#ffd60a", 6, opacity=0.9),
                                          ellipse(64, 104, 50, 20, None, OUTLINE, 1.5)] +
         [poly([(x, 40 + d), (x + 12, 56 + d), (x + 5, 56 + d), (x + 5, 80 + d), (x - 5, 80 + d), (x - 5, 56 + d),
                (x - 12, 56 + d)], "#ffd60a", OUTLINE, 2.5) for x, d in ((34, 10), (64, -16), (94, 10))])
    for name, (colour, _shape) in POWERUP_LOOK.items():
        # each aura also carries its power-up's badge count of marks, so colour is not the only cue
        marks = {"SpeedUp": 3, "FireRateUp": 6, "PickupMagnet": 4, "Shield": 8, "PickupMultiplier": 2,
                 "InfiniteAmmo": 5, "Vampirisme": 7}[name]
        save(f"aura_{name}", 128, 64, lambda s, colour=colour, marks=marks: [
            ellipse(64, 32, 58, 26, s.radial(lighter(colour, 0.5), colour, "50%", "50%", "50%"), None,
                    opacity=0.45), ellipse(64, 32, 58, 26, None, colour, 7),
            ellipse(64, 32, 58, 26, None, OUTLINE, 1.5), ellipse(64, 32, 51, 22, None, "#ffffff", 1.5, opacity=0.8)] +
            [circle(64 + 58 * math.cos(6.283 * k / marks), 32 + 26 * math.sin(6.283 * k / marks),
                    4.5, "#ffffff", OUTLINE, 1.5) for k in range(marks)])
    save("spawn_glow", 128, 192, lambda s: [ellipse(64, 160, 54, 24, s.radial("#ffffff", "#ffd60a", "50%", "50%", "50%"),
                                                    None, opacity=0.7),
                                            rect(28, 10, 72, 150, s.linear("#fff9db", "#ffd60a"), None, rx=36, opacity=0.45)])
    save("respawn_glow", 128, 192, lambda s: [ellipse(64, 160, 54, 24, s.radial("#ffffff", "#56b4e9", "50%", "50%", "50%"),
                                                      None, opacity=0.7),
                                              rect(28, 10, 72, 150, s.linear("#e0f4ff", "#56b4e9"), None, rx=36, opacity=0.45)])
    save("bot_spawn_marker", 128, 64, lambda s: [ellipse(64, 32, 54, 24, None, "#d55e00", 5,
                                                         extra=' stroke-dasharray="14 8"'),
                                                 poly(diamond(64, 32, 28, 14), "#d55e00", OUTLINE, 2)])
    # who is who under the feet: the local fighter a blue ring with a forward chevron, bots an orange ring with spikes
    save("ring_local", 128, 64, lambda s: [ellipse(64, 32, 44, 20, None, "#0072b2", 6), ellipse(64, 32, 44, 20, None,
                                                                                              "#ffffff", 1.5),
                                           poly([(56, 58), (64, 50), (72, 58)], "#0072b2", OUTLINE, 2)])
    # and, above the local fighter's head, a bold arrow: another shape, readable at phone size on any ground
    save("local_marker", 64, 64, lambda s: [poly([(8, 10), (56, 10), (32, 54)], "#ffd400", OUTLINE, 6),
                                            poly([(20, 18), (44, 18), (32, 38)], "#ffffff", None, opacity=0.55)])
    save("ring_bot", 128, 64, lambda s: [ellipse(64, 32, 44, 20, None, "#d55e00", 5)] +
         [poly([(x - 5, y), (x, y + 8 * sy), (x + 5, y)], "#d55e00", OUTLINE, 1.5)
          for x, y, sy in ((20, 32, -1), (108, 32, -1), (64, 12, -1), (64, 52, 1))])
    save("kill_label", 160, 48, lambda s: [rect(4, 6, 152, 36, s.linear("#3a2a4a", "#1e1528"), OUTLINE, 3, rx=18)] +
         coin(s, 26, 24, 12) + [path("M128 14 l10 10 m0 -10 l-10 10", None, "#ff6b6b", 4)])
    save("mob_kill_label", 128, 40, lambda s: [rect(4, 4, 120, 32, s.linear("#2f4a3a", "#17281e"), OUTLINE, 3, rx=16)] +
         coin(s, 22, 20, 10))
    save("spark_ball", 64, 64, lambda s: [circle(32, 32, 22, s.radial("#ffffff", "#ffb703", "50%", "50%", "50%",
                                                                      mid="#ffe66d"), None, opacity=0.9),
                                          poly(star_points(32, 32, 30, 6, 4), "#ffffff", None, opacity=0.85)])
    save("light_rays", 512, 512, lambda s: [poly([(256, 256), (256 + 300 * math.cos(a - 0.12),
                                                               256 + 300 * math.sin(a - 0.12)),
                                                  (256 + 300 * math.cos(a + 0.12),
                                                   256 + 300 * math.sin(a + 0.12))],
                                                 "#fff6c4", None, opacity=0.45)
                                            for a in [k * 6.2832 / 12 for k in range(12)]] +
         [circle(256, 256, 90, s.radial("#ffffff", "#fff6c4", "50%", "50%", "50%"), None, opacity=0.6)])


def build(w):
    tiles(w)
    walls(w)
    boxes(w)
    chests(w)
    bugs(w)
    effects(w)
