"""Weapons (held, pickup, UI), projectiles, blasts, puddles, coins, hearts, power-ups, upgrades,
currencies, crates, diamond packs and rank icons."""

from svgkit import (OUTLINE, Svg, circle, darker, diamond, ellipse, group, heart_path, lighter, mix, path, poly,
                    rect, regular_points, shadow, star_points)

WEAPONS = ["Pistol", "Uzi", "Shotgun", "BouncingGun", "DualGun", "RocketLauncher", "FourWayGun", "Gatling", "Lazer",
           "Sniper", "Splasher", "MissileLaucher"]
POWERUPS = ["SpeedUp", "FireRateUp", "PickupMagnet", "Shield", "PickupMultiplier", "InfiniteAmmo", "Vampirisme"]
# Okabe-Ito hues, each paired with its own badge shape so colour is never the only cue.
POWERUP_LOOK = {
    "SpeedUp": ("#56b4e9", 0), "FireRateUp": ("#d55e00", 6), "PickupMagnet": ("#cc79a7", 4),
    "Shield": ("#0072b2", "shield"), "PickupMultiplier": ("#f0e442", 8), "InfiniteAmmo": ("#009e73", 5),
    "Vampirisme": ("#a3243b", "drop"),
}
UPGRADES = ["ChestCapacity", "CoinsDrop", "HeartDrop", "CoinSaver", "BankInterest", "StartWithWeapon"]
GRIP = (22, 26)  # where the hand holds a side sprite (80 x 40), muzzle to the right
GOLD, GOLD_DARK = "#ffc93c", "#c98a12"
STEEL, DARK = "#8a97a8", "#3c4350"


# ---------------------------------------------------------------- weapons, drawn pointing right


def grip(s, x=16, colour="#5b3a26"):
    return path(f"M{x} 22 L{x + 12} 22 L{x + 10} 36 L{x - 2} 36 Z", s.shade(colour))


def weapon_items(s, name):
    if name == "Pistol":
        return [grip(s), rect(12, 12, 44, 12, s.shade(STEEL), rx=3), rect(52, 14, 10, 7, DARK, rx=2)]
    if name == "Uzi":
        return [rect(24, 22, 8, 16, s.shade(DARK), rx=2), grip(s, 12, DARK),
                rect(8, 12, 54, 12, s.shade("#4b5360"), rx=3), rect(60, 15, 10, 5, "#ff9f1c", rx=2)]
    if name == "Shotgun":
        return [path("M2 20 L20 16 L22 30 L4 34 Z", s.shade("#9a5b2e")), rect(18, 14, 58, 6, s.shade(STEEL), rx=2),
                rect(18, 20, 58, 6, s.shade(darker(STEEL, 0.1)), rx=2), rect(30, 24, 18, 6, "#9a5b2e", rx=2)]
    if name == "BouncingGun":
        return [grip(s, 16, "#2f8f5b"), rect(12, 12, 40, 13, s.shade("#48c774"), rx=6),
                path("M50 18 l4 -5 l4 10 l4 -10 l4 5", None, OUTLINE, 2.5), circle(70, 18, 8, s.shade("#b8f266"))]
    if name == "DualGun":
        return [group([grip(s, 16, "#8a5a1e"), rect(12, 12, 42, 11, s.shade(GOLD), rx=3)], "translate(-4 -6)"),
                grip(s, 22, "#8a5a1e"), rect(18, 16, 44, 11, s.shade(GOLD), rx=3), rect(58, 18, 8, 6, DARK, rx=2)]
    if name == "RocketLauncher":
        return [grip(s, 26, "#4a5a2a"), rect(4, 10, 64, 16, s.shade("#7a8f3a"), rx=5),
                path("M68 10 L78 18 L68 26 Z", s.shade("#e5483b")), rect(10, 10, 8, 16, "#c7d36b", None)]
    if name == "FourWayGun":
        return [grip(s), rect(10, 13, 40, 12, s.shade("#6c5ce7"), rx=3), rect(50, 4, 10, 30, s.shade(STEEL), rx=3),
                rect(46, 14, 26, 10, s.shade(STEEL), rx=3), circle(55, 19, 4, "#ffd166")]
    if name == "Gatling":
        return [grip(s, 18, DARK), rect(6, 8, 26, 24, s.shade("#4b5360"), rx=6),
                rect(30, 9, 44, 6, s.shade(STEEL), rx=2), rect(30, 16, 44, 6, s.shade(STEEL), rx=2),
                rect(30, 23, 44, 6, s.shade(STEEL), rx=2), rect(40, 7, 6, 24, "#ffd166", rx=2)]
    if name == "Lazer":
        return [grip(s, 16, "#c9d6e3"), path("M8 14 L56 10 L62 18 L56 26 L8 24 Z", s.shade("#eef4fb")),
                circle(64, 18, 7, s.radial("#ffffff", "#22d3ee")), rect(20, 16, 24, 4, "#22d3ee", None)]
    if name == "Sniper":
        return [path("M0 18 L18 16 L20 28 L2 32 Z", s.shade("#3f6b4a")), rect(16, 16, 62, 6, s.shade("#4a5b4e"), rx=2),
                rect(22, 6, 24, 8, s.shade(DARK), rx=3), circle(46, 10, 4, "#9be7ff"), grip(s, 22, "#3f6b4a")]
    if name == "Splasher":
        return [grip(s, 18, "#ff7aa2"), rect(10, 16, 50, 10, s.shade("#ff9ec0"), rx=5),
                circle(30, 10, 10, s.radial("#b9fbf0", "#14b8a6")), rect(58, 18, 14, 6, "#14b8a6", rx=3)]
    # MissileLaucher
    return [grip(s, 24, DARK), rect(6, 8, 58, 22, s.shade("#7d8797"), rx=4),
            path("M64 10 L74 14 L64 18 Z", "#e5483b"), path("M64 20 L74 24 L64 28 Z", "#e5483b"),
            rect(12, 12, 14, 14, "#f3f4f6", rx=2)]


def silhouette(items, colour, grow):
    """The same shapes filled and stroked in one colour: an outline sprite to draw behind the icon."""
    import re
    out = []
    for item in items:
        item = re.sub(r'fill="[^"]*"', f'fill="{colour}"', item)
        item = re.sub(r'stroke="[^"]*"', f'stroke="{colour}"', item)
        item = re.sub(r'stroke-width="[^"]*"', f'stroke-width="{grow}"', item)
        if "stroke=" not in item:
            item = item.replace("/>", f' stroke="{colour}" stroke-width="{grow}" stroke-linejoin="round"/>', 1)
        out.append(item)
    return out


def weapon_sprites(w, name):
    s = Svg(80, 40)
    s.add(weapon_items(s, name))
    w.save(f"weapons/{name}_side.svg", s)
    # front view: the weapon turned toward the viewer, foreshortened
    s = Svg(48, 64)
    s.add(group(weapon_items(s, name), "translate(24 8) rotate(90) scale(0.75 0.9) translate(-22 -20)"))
    w.save(f"weapons/{name}_front.svg", s)
    s = Svg(128, 64)
    s.add(group(weapon_items(s, name), "translate(4 0) scale(1.5)"))
    w.save(f"ui/weapons/{name}_preview.svg", s)
    s = Svg(128, 64)
    s.add(group(silhouette(weapon_items(s, name), "#ffffff", 8), "translate(4 0) scale(1.5)"))
    w.save(f"ui/weapons/{name}_outline.svg", s)
    # floor pickup: the weapon over a glowing disc, and its outline for the highlight
    s = Svg(96, 64)
    s.add(ellipse(48, 50, 34, 12, s.radial("#fff6b0", "#ffb703", "50%", "50%", "60%"), OUTLINE, 2.5, opacity=0.85))
    s.add(group(weapon_items(s, name), "translate(12 8) scale(0.9)"))
    w.save(f"pickups/weapons/{name}.svg", s)
    s = Svg(96, 64)
    s.add(group(silhouette(weapon_items(s, name), "#ffffff", 8), "translate(12 8) scale(0.9)"))
    w.save(f"pickups/weapons/{name}_outline.svg", s)


# ---------------------------------------------------------------- projectiles and what they leave


def projectiles(w):
    def save(name, width, height, *items):
        s = Svg(width, height)
        s.add([i(s) if callable(i) else i for i in items])
        w.save(f"projectiles/{name}.svg", s)

    save("bullet", 28, 14, path("M2 7 L12 3 L12 11 Z", "#ffe08a", None, opacity=0.6),
         lambda s: ellipse(17, 7, 9, 5, s.radial("#fffbe0", "#ffb703"), OUTLINE, 2))
    save("bullet_shadow", 28, 10, ellipse(16, 5, 10, 3.5, "#000000", None, opacity=0.3))
    save("piercing", 48, 12, path("M2 6 L30 3 L46 6 L30 9 Z", "#bdf4ff", OUTLINE, 2),
         path("M8 6 L40 6", None, "#ffffff", 2))
    save("bouncing", 20, 20, lambda s: circle(10, 10, 7.5, s.radial("#eaffc2", "#48c774"), OUTLINE, 2),
         circle(7.5, 7, 2, "#ffffff", None))
    save("rocket", 40, 20, path("M2 10 L10 5 L10 15 Z", "#ff9f1c", None),
         lambda s: rect(9, 5, 22, 10, s.shade("#7a8f3a"), rx=3, sw=2), path("M30 5 L38 10 L30 15 Z", "#e5483b", OUTLINE, 2),
         path("M12 5 L8 1 L16 5 M12 15 L8 19 L16 15", "#7a8f3a", OUTLINE, 1.5))
    save("splasher", 24, 18, lambda s: path("M2 9 C6 2 16 1 22 9 C16 17 6 16 2 9 Z", s.radial("#d6fff7", "#14b8a6"),
                                            OUTLINE, 2), circle(15, 7, 2, "#ffffff", None))
    save("missile", 36, 16, path("M1 8 L8 4 L8 12 Z", "#ffd166", None),
         lambda s: rect(7, 4.5, 20, 7, s.shade("#d9dee6"), rx=3, sw=2), path("M26 4.5 L34 8 L26 11.5 Z", "#e5483b", OUTLINE, 2),
         path("M10 4 L6 0 L14 4 M10 12 L6 16 L14 12", "#e5483b", OUTLINE, 1.5))
    save("box_destroyer", 24, 24, poly(star_points(12, 12, 11, 6, 8), "#ff8c42", OUTLINE, 2), circle(12, 12, 4, "#ffe08a", None))
    # the beam: a body stretched along x, a glow at the tip and one at the weapon
    save("lazer_body", 64, 16, lambda s: rect(0, 3, 64, 10, s.linear("#22d3ee", "#0e7490", mid="#e0fbff"), None, rx=5),
         rect(0, 6.5, 64, 3, "#ffffff", None))
    save("lazer_tip", 32, 32, lambda s: circle(16, 16, 14, s.radial("#ffffff", "#22d3ee", "50%", "50%", "50%"), None,
                                               opacity=0.9), circle(16, 16, 5, "#ffffff", None))
    save("lazer_origin", 32, 32, lambda s: circle(16, 16, 12, s.radial("#ffffff", "#67e8f9", "50%", "50%", "50%"), None,
                                                  opacity=0.8), poly(star_points(16, 16, 15, 4, 4), "#ffffff", None, opacity=0.8))
    for i in range(3):  # a shot ending: a small puff of sparks
        s = Svg(32, 32)
        r = 5 + 4 * i
        s.add(circle(16, 16, r, "#fff3b0", None, opacity=0.9 - 0.3 * i),
              poly(star_points(16, 16, r + 5, r * 0.5, 5, i * 20), "#ffd166", OUTLINE, 1.5, opacity=1 - 0.3 * i))
        w.save(f"effects/impact_{i}.svg", s)
    for i in range(4):  # blast of rockets and missiles; 2 units across at radius 1
        s = Svg(256, 256)
        r = [50, 90, 112, 120][i]
        fade = [1, 0.95, 0.7, 0.35][i]
        s.add(circle(128, 128, r, s.radial("#fff7c2", "#e85d04", "50%", "50%", "50%", mid="#ffb703"), OUTLINE, 4,
                     opacity=fade))
        s.add(poly(star_points(128, 128, r * 0.8, r * 0.45, 9, i * 13), "#fff3c4", None, opacity=fade))
        if i >= 2:
            s.add([circle(128 + dx, 128 + dy, 22, "#6b6b73", OUTLINE, 3, opacity=0.6)
                   for dx, dy in ((-60, -40), (55, -50), (-40, 60), (62, 40))])
        w.save(f"effects/explosion_{i}.svg", s)
    for i, (base, hi) in enumerate((("#14b8a6", "#99f6e4"), ("#0ea5e9", "#bae6fd"), ("#8b5cf6", "#ddd6fe"))):
        s = Svg(256, 128)  # a puddle: radius 1 seen at the 2:1 floor angle
        s.add(path("M20 64 C20 24 80 10 128 14 C190 8 240 30 236 64 C244 100 180 120 128 116 C70 122 14 104 20 64 Z",
                   base, OUTLINE, 3, opacity=0.75))
        s.add([ellipse(80 + 40 * k, 50 + 10 * ((k + i) % 2), 16, 7, hi, None, opacity=0.7) for k in range(3)])
        s.add([circle(40 + 70 * k, 100 - 12 * k, 5, hi, OUTLINE, 1.5) for k in range(3)])
        w.save(f"effects/splash_{i}.svg", s)


# ---------------------------------------------------------------- coins, hearts, currencies


def coin(s, cx, cy, r, emblem=None):
    out = [circle(cx, cy + 2, r, GOLD_DARK), circle(cx, cy, r, s.radial("#fff1b8", GOLD, mid="#ffd75e")),
           circle(cx, cy, r * 0.68, None, darker(GOLD, 0.25), 2)]
    if emblem == "diamond":
        out.append(poly(diamond(cx, cy, r * 0.9, r * 1.1), "#4cc9f0", OUTLINE, 1.5))
    elif emblem == "star":
        out.append(poly(star_points(cx, cy, r * 0.5, r * 0.22, 5), "#fff7d6", OUTLINE, 1.5))
    else:
        out.append(rect(cx - r * 0.12, cy - r * 0.42, r * 0.24, r * 0.84, "#fff7d6", None, rx=2))
    return out


def coins(w):
    looks = {"x1": [(24, 22, 12, None)], "x2": [(18, 26, 11, None), (30, 18, 11, None)],
             "x5": [(16, 28, 10, None), (32, 28, 10, None), (24, 16, 12, "star")],
             "x10": [(24, 20, 17, "diamond")]}
    for value, stack in looks.items():
        s = Svg(48, 48)
        s.add(shadow(24, 42, 14))
        for cx, cy, r, emblem in stack:
            s.add(coin(s, cx, cy, r, emblem))
        w.save(f"pickups/coin_{value}.svg", s)
    hearts = {"Full": [(24, 22, 14, False)], "Double": [(17, 26, 11, False), (31, 18, 11, False)],
              "Big": [(24, 22, 19, True)]}
    for value, stack in hearts.items():
        s = Svg(48, 48)
        s.add(shadow(24, 43, 14))
        for cx, cy, r, plus in stack:
            s.add(path(heart_path(cx, cy, r), s.radial("#ff9aa8", "#d62839", mid="#f0445a"), OUTLINE, 2.5))
            s.add(ellipse(cx - r * 0.45, cy - r * 0.3, r * 0.22, r * 0.15, "#ffffff", None, opacity=0.8))
            if plus:
                s.add(path(f"M{cx} {cy - 6} L{cx} {cy + 8} M{cx - 7} {cy + 1} L{cx + 7} {cy + 1}", None, "#ffffff", 4))
        w.save(f"pickups/heart_{value}.svg", s)
    s = Svg(64, 64)
    s.add(coin(s, 32, 30, 26))
    w.save("ui/currency/coin.svg", s)
    s = Svg(64, 64)
    s.add(gem(s, 32, 32, 26))
    w.save("ui/currency/diamond.svg", s)


def gem(s, cx, cy, r, colour="#4cc9f0"):
    top = cy - r * 0.55
    return [poly([(cx - r, top), (cx - r * 0.55, cy - r), (cx + r * 0.55, cy - r), (cx + r, top), (cx, cy + r)],
                 s.radial(lighter(colour, 0.6), darker(colour, 0.2)), OUTLINE, 3),
            path(f"M{cx - r} {top} L{cx + r} {top} M{cx - r * 0.3} {top} L{cx} {cy + r} L{cx + r * 0.3} {top} "
                 f"M{cx - r * 0.55} {cy - r} L{cx - r * 0.3} {top} M{cx + r * 0.55} {cy - r} L{cx + r * 0.3} {top}",
                 None, darker(colour, 0.35), 1.5),
            poly([(cx - r * 0.5, cy - r * 0.85), (cx - r * 0.15, cy - r * 0.85), (cx - r * 0.35, top)], "#ffffff",
                 None, opacity=0.8)]


# ---------------------------------------------------------------- power-ups


def badge(s, cx, cy, r, colour, shape):
    fill = s.radial(lighter(colour, 0.45), darker(colour, 0.2), mid=colour)
    if shape == 0:
        return circle(cx, cy, r, fill, OUTLINE, 3)
    if shape == "shield":
        return path(f"M{cx} {cy - r} L{cx + r * 0.9} {cy - r * 0.6} C{cx + r * 0.9} {cy + r * 0.3} {cx + r * 0.4} "
                    f"{cy + r * 0.8} {cx} {cy + r} C{cx - r * 0.4} {cy + r * 0.8} {cx - r * 0.9} {cy + r * 0.3} "
                    f"{cx - r * 0.9} {cy - r * 0.6} Z", fill, OUTLINE, 3)
    if shape == "drop":
        return path(f"M{cx} {cy - r} C{cx + r * 0.6} {cy - r * 0.3} {cx + r * 0.95} {cy + r * 0.1} {cx + r * 0.9} "
                    f"{cy + r * 0.4} C{cx + r * 0.8} {cy + r} {cx - r * 0.8} {cy + r} {cx - r * 0.9} {cy + r * 0.4} "
                    f"C{cx - r * 0.95} {cy + r * 0.1} {cx - r * 0.6} {cy - r * 0.3} {cx} {cy - r} Z", fill, OUTLINE, 3)
    return poly(regular_points(cx, cy, r, shape, -90 if shape != 4 else -45), fill, OUTLINE, 3)


def powerup_symbol(s, name, cx, cy, k):
    white = "#ffffff"
    if name == "SpeedUp":
        return [path(f"M{cx - 12 * k} {cy - 10 * k} L{cx - 2 * k} {cy} L{cx - 12 * k} {cy + 10 * k} "
                     f"M{cx + 2 * k} {cy - 10 * k} L{cx + 12 * k} {cy} L{cx + 2 * k} {cy + 10 * k}", None, white, 5 * k)]
    if name == "FireRateUp":
        return [group([rect(cx - 3 * k + dx * k, cy - 8 * k, 6 * k, 16 * k, white, OUTLINE, 1.5 * k, rx=3 * k)
                       for dx in (-9, 0, 9)])]
    if name == "PickupMagnet":
        return [path(f"M{cx - 10 * k} {cy - 10 * k} L{cx - 10 * k} {cy + 2 * k} A{10 * k} {10 * k} 0 0 0 {cx + 10 * k} "
                     f"{cy + 2 * k} L{cx + 10 * k} {cy - 10 * k}", None, white, 7 * k),
                rect(cx - 14 * k, cy - 14 * k, 8 * k, 6 * k, "#e5e7eb", None), rect(cx + 6 * k, cy - 14 * k, 8 * k, 6 * k,
                                                                                   "#e5e7eb", None)]
    if name == "Shield":
        return [path(f"M{cx - 8 * k} {cy} L{cx - 2 * k} {cy + 7 * k} L{cx + 10 * k} {cy - 7 * k}", None, white, 5 * k)]
    if name == "PickupMultiplier":
        return coin(s, cx - 5 * k, cy + 3 * k, 8 * k) + coin(s, cx + 5 * k, cy - 4 * k, 8 * k) + \
            [path(f"M{cx + 10 * k} {cy + 4 * k} l0 10 M{cx + 5 * k} {cy + 9 * k} l10 0", None, OUTLINE, 3 * k)]
    if name == "InfiniteAmmo":
        return [path(f"M{cx} {cy} C{cx - 6 * k} {cy - 9 * k} {cx - 16 * k} {cy - 9 * k} {cx - 16 * k} {cy} "
                     f"C{cx - 16 * k} {cy + 9 * k} {cx - 6 * k} {cy + 9 * k} {cx} {cy} C{cx + 6 * k} {cy - 9 * k} "
                     f"{cx + 16 * k} {cy - 9 * k} {cx + 16 * k} {cy} C{cx + 16 * k} {cy + 9 * k} {cx + 6 * k} "
                     f"{cy + 9 * k} {cx} {cy} Z", None, white, 4.5 * k)]
    return [path(f"M{cx - 10 * k} {cy - 4 * k} L{cx + 10 * k} {cy - 4 * k}", None, white, 4 * k),
            poly([(cx - 8 * k, cy - 3 * k), (cx - 4 * k, cy - 3 * k), (cx - 6 * k, cy + 8 * k)], white, OUTLINE, 1.5 * k),
            poly([(cx + 4 * k, cy - 3 * k), (cx + 8 * k, cy - 3 * k), (cx + 6 * k, cy + 8 * k)], white, OUTLINE, 1.5 * k)]


def powerups(w):
    for name in POWERUPS:
        colour, shape = POWERUP_LOOK[name]
        s = Svg(64, 64)
        s.add(shadow(32, 58, 18), badge(s, 32, 30, 24, colour, shape), powerup_symbol(s, name, 32, 30, 1.0))
        w.save(f"pickups/powerups/{name}.svg", s)
        s = Svg(96, 96)
        s.add(badge(s, 48, 48, 42, colour, shape), powerup_symbol(s, name, 48, 48, 1.7))
        w.save(f"ui/powerups/{name}.svg", s)


# ---------------------------------------------------------------- upgrades, crates, packs, ranks


def chest_icon(s, cx, cy, k, colour="#b86b2b"):
    return [rect(cx - 24 * k, cy - 6 * k, 48 * k, 26 * k, s.shade(colour), rx=3 * k),
            path(f"M{cx - 24 * k} {cy - 6 * k} C{cx - 24 * k} {cy - 24 * k} {cx + 24 * k} {cy - 24 * k} {cx + 24 * k} "
                 f"{cy - 6 * k} Z", s.shade(lighter(colour, 0.1))),
            rect(cx - 5 * k, cy - 8 * k, 10 * k, 12 * k, GOLD, rx=2 * k)]


def arrow_up(cx, cy, k, colour="#3ddc84"):
    return poly([(cx, cy - 14 * k), (cx + 11 * k, cy - 2 * k), (cx + 5 * k, cy - 2 * k), (cx + 5 * k, cy + 12 * k),
                 (cx - 5 * k, cy + 12 * k), (cx - 5 * k, cy - 2 * k), (cx - 11 * k, cy - 2 * k)], colour, OUTLINE, 2.5)


def upgrades(w):
    for name in UPGRADES:
        s = Svg(96, 96)
        s.add(rect(6, 6, 84, 84, s.radial("#e8f1ff", "#8fb3e8"), OUTLINE, 3, rx=18))
        if name == "ChestCapacity":
            s.add(chest_icon(s, 42, 56, 1.1), arrow_up(74, 34, 1))
        elif name == "CoinsDrop":
            s.add(coin(s, 34, 30, 12), coin(s, 58, 46, 12), coin(s, 38, 66, 12),
                  path("M70 18 L70 30 M78 24 L78 36", None, "#ffffff", 3))
        elif name == "HeartDrop":
            s.add(path(heart_path(44, 50, 20), "#f0445a", OUTLINE, 3), path(heart_path(72, 30, 9), "#f0445a", OUTLINE, 2))
        elif name == "CoinSaver":
            s.add(coin(s, 48, 52, 24), path("M36 30 L36 22 A12 12 0 0 1 60 22 L60 30", None, OUTLINE, 5),
                  rect(30, 28, 36, 12, "#9aa5b1", rx=3))
        elif name == "BankInterest":
            s.add(coin(s, 36, 58, 18), path("M56 66 L66 52 L74 58 L86 36", None, "#3ddc84", 5),
                  poly([(86, 30), (88, 42), (78, 38)], "#3ddc84", OUTLINE, 2))
        else:
            s.add(group(weapon_items(s, "Pistol"), "translate(10 28) scale(1.0)"),
                  poly(star_points(72, 28, 14, 6, 5), GOLD, OUTLINE, 2.5))
        w.save(f"ui/upgrades/{name}.svg", s)


CRATES = {"Bronze": "#cd7f32", "Silver": "#c0c8d4", "Gold": "#ffc93c"}


def crate(s, colour, state, k=1.0, ox=0, oy=0):
    """An isometric crate in a 128 x 128 frame; state 0 whole ... 3 bursting open."""
    def pt(x, y):
        return (ox + x * k, oy + y * k)
    top = [pt(64, 20), pt(112, 44), pt(64, 68), pt(16, 44)]
    left = [pt(16, 44), pt(64, 68), pt(64, 118), pt(16, 94)]
    right = [pt(64, 68), pt(112, 44), pt(112, 94), pt(64, 118)]
    lid_lift = [0, 0, -4, -14][state] * k
    out = [poly(left, darker(colour, 0.15)), poly(right, darker(colour, 0.32))]
    band = "#6b4a2b"
    out.append(path(f"M{pt(16, 66)[0]} {pt(16, 66)[1]} L{pt(64, 90)[0]} {pt(64, 90)[1]} L{pt(112, 66)[0]} {pt(112, 66)[1]}",
                    None, band, 5 * k))
    cracks = ["", "M30 60 L38 74 L34 84", "M30 60 L38 74 L34 84 M86 76 L94 88 L90 100 M52 80 L58 92",
              "M30 60 L38 74 L34 84 M86 76 L94 88 L90 100 M52 80 L58 92 M70 96 L78 108"][state]
    if cracks:
        out.append(path(cracks, None, OUTLINE, 2.5 * k, extra=f' transform="translate({ox} {oy}) scale({k})"'))
    if state == 3:
        out.append(poly(star_points(*pt(64, 46), 46 * k, 18 * k, 10), "#fff6c4", None, opacity=0.85))
    lid = [(x, y + lid_lift) for x, y in top]
    out.append(poly(lid, s.shade(lighter(colour, 0.15))))
    out.append(poly(diamond(*pt(64, 44 + lid_lift / k), 30 * k, 15 * k), GOLD if colour != "#ffc93c" else "#fff1a8",
                    OUTLINE, 2 * k))
    return out


def crates(w):
    for name, colour in CRATES.items():
        for state in range(4):
            s = Svg(128, 128)
            s.add(crate(s, colour, state))
            w.save(f"ui/crates/{name}_{state}.svg", s)
    for i, name in enumerate(("Level1", "Level2", "Level3", "Tutorial")):
        s = Svg(128, 128)
        kinds = [["Bronze"], ["Silver", "Bronze"], ["Gold", "Silver", "Bronze"], ["Bronze"]][i]
        spots = [[(16, 16, 0.75)], [(0, 30, 0.55), (44, 34, 0.55)], [(36, 2, 0.5), (0, 52, 0.5), (64, 54, 0.5)],
                 [(16, 16, 0.75)]][i]
        for kind, (ox, oy, k) in zip(kinds, spots):
            s.add(crate(s, CRATES[kind], 0, k, ox, oy))
        if name == "Tutorial":
            s.add(poly(star_points(104, 24, 18, 8, 5), "#3ddc84", OUTLINE, 2.5))
        w.save(f"ui/crates/shop_{name}.svg", s)
    for i, name in enumerate(("Level1", "Level2", "Level3")):
        s = Svg(128, 128)
        spots = [[(64, 64, 30)], [(44, 76, 22), (84, 76, 22), (64, 44, 24)],
                 [(30, 90, 18), (64, 92, 20), (98, 90, 18), (46, 60, 20), (82, 60, 20), (64, 30, 22)]][i]
        for cx, cy, r in spots:
            s.add(gem(s, cx, cy, r))
        w.save(f"ui/diamonds/{name}.svg", s)


def ranks(w):
    metals = ["#b8a48f", "#cd7f32", "#c0c8d4", "#ffc93c", "#7ce0ff"]
    for level in range(5):
        s = Svg(64, 64)
        m = metals[level]
        s.add(poly(regular_points(32, 32, 28, 6, -90), s.radial(lighter(m, 0.5), darker(m, 0.25)), OUTLINE, 3))
        if level == 0:
            s.add(circle(32, 32, 7, "#ffffff", OUTLINE, 2))
        for c in range(min(level, 3)):  # chevrons count the level; the top rank wears a crown
            y = 40 - c * 9 if level < 4 else 46 - c * 8
            s.add(path(f"M20 {y} L32 {y - 8} L44 {y}", None, "#ffffff", 4.5))
        if level == 4:
            s.add(poly([(18, 26), (24, 12), (32, 22), (40, 12), (46, 26)], GOLD, OUTLINE, 2.5))
        w.save(f"ui/ranks/rank_{level}.svg", s)


def build(w):
    for name in WEAPONS:
        weapon_sprites(w, name)
    projectiles(w)
    coins(w)
    powerups(w)
    upgrades(w)
    crates(w)
    ranks(w)
