"""Interface sprites: buttons, panels, icons, HUD pieces, tutorial hints, the two sticks and the
loading-screen pictures."""

import re

from fighters import ANIMALS, frame_svg
from items import coin, crate, weapon_items
from svgkit import OUTLINE, Svg, circle, darker, ellipse, group, lighter, path, poly, rect, star_points

BUTTONS = {"primary": "#3ddc84", "secondary": "#4ea8ff", "danger": "#ff6b5b", "disabled": "#b7bcc4"}


def buttons(w):
    for name, colour in BUTTONS.items():
        s = Svg(192, 72)  # nine-slice: keep 24 px corners
        s.add(rect(4, 8, 184, 60, darker(colour, 0.3), OUTLINE, 3, rx=22),
              rect(4, 4, 184, 58, s.linear(lighter(colour, 0.3), colour), OUTLINE, 3, rx=22),
              rect(18, 10, 156, 12, "#ffffff", None, rx=6, opacity=0.35))
        w.save(f"ui/buttons/button_{name}.svg", s)
    s = Svg(96, 96)
    s.add(circle(48, 51, 42, darker("#ffc93c", 0.3), OUTLINE, 3), circle(48, 47, 42, s.linear("#ffe680", "#ffc93c"),
                                                                         OUTLINE, 3))
    w.save("ui/buttons/button_round.svg", s)
    icons = {
        "close": lambda s: [path("M30 30 L66 66 M66 30 L30 66", None, OUTLINE, 16), path("M30 30 L66 66 M66 30 L30 66",
                                                                                       None, "#ffffff", 9)],
        "back": lambda s: [poly([(24, 48), (52, 22), (52, 38), (74, 38), (74, 58), (52, 58), (52, 74)], "#ffffff")],
        "play": lambda s: [poly([(34, 22), (76, 48), (34, 74)], "#ffffff")],
        "pause": lambda s: [rect(28, 24, 14, 48, "#ffffff", rx=3), rect(54, 24, 14, 48, "#ffffff", rx=3)],
        "settings": lambda s: [poly(star_points(48, 48, 32, 24, 8, -90), "#ffffff"), circle(48, 48, 10, "#9aa5b1")],
        "sound_on": lambda s: [poly([(20, 38), (34, 38), (50, 24), (50, 72), (34, 58), (20, 58)], "#ffffff"),
                               path("M60 36 Q68 48 60 60 M68 28 Q82 48 68 68", None, "#ffffff", 5)],
        "sound_off": lambda s: [poly([(20, 38), (34, 38), (50, 24), (50, 72), (34, 58), (20, 58)], "#ffffff"),
                                path("M60 38 L78 58 M78 38 L60 58", None, "#ff6b5b", 6)],
        "music": lambda s: [path("M40 66 L40 26 L70 20 L70 60", None, "#ffffff", 6), circle(34, 66, 9, "#ffffff"),
                            circle(64, 60, 9, "#ffffff")],
        "shop": lambda s: [path("M18 24 L28 24 L36 60 L72 60 L78 34 L30 34", None, "#ffffff", 6),
                           circle(40, 72, 6, "#ffffff"), circle(68, 72, 6, "#ffffff")],
        "lock": lambda s: [path("M34 44 L34 34 A14 14 0 0 1 62 34 L62 44", None, "#ffffff", 7),
                           rect(26, 42, 44, 34, "#ffffff", rx=6), circle(48, 58, 5, OUTLINE, None)],
        "check": lambda s: [path("M26 50 L42 66 L72 32", None, OUTLINE, 16), path("M26 50 L42 66 L72 32", None,
                                                                                 "#ffffff", 9)],
        "language": lambda s: [circle(48, 48, 28, None, "#ffffff", 6), ellipse(48, 48, 12, 28, None, "#ffffff", 4),
                               path("M22 48 L74 48", None, "#ffffff", 4)],
        # The touch layout screen's focus: a ring around the chosen control (tinted while it is moved).
        "focus_ring": lambda s: [circle(48, 48, 43, None, OUTLINE, 8), circle(48, 48, 43, None, "#ffffff", 5)],
        # The touch layout screen's grip: drag it to resize a control.
        "resize": lambda s: [circle(48, 48, 40, "#2a3a55", "#ffffff", 4), path("M32 64 L64 32", None, "#ffffff", 7),
                             poly([(70, 26), (70, 50), (46, 26)], "#ffffff"), poly([(26, 70), (26, 46), (50, 70)],
                                                                                  "#ffffff")],
        "reset": lambda s: [path("M70 50 A22 22 0 1 1 60 30", None, "#ffffff", 7), poly([(56, 18), (72, 30), (54, 38)],
                                                                                       "#ffffff")],
    }
    for name, fn in icons.items():
        s = Svg(96, 96)
        s.add(fn(s))
        w.save(f"ui/icons/{name}.svg", s)


def panels(w):
    s = Svg(256, 256)  # nine-slice: keep 48 px corners
    s.add(rect(6, 10, 244, 240, "#8a5a34", OUTLINE, 4, rx=36), rect(6, 6, 244, 236, s.linear("#fff4dc", "#f3dcb0"),
                                                                    OUTLINE, 4, rx=36),
          rect(20, 20, 216, 208, None, "#e2c48e", 3, rx=26))
    w.save("ui/panels/panel.svg", s)
    s = Svg(256, 256)
    s.add(rect(6, 6, 244, 244, s.linear("#3b3352", "#241f33"), OUTLINE, 4, rx=36),
          rect(20, 20, 216, 216, None, "#5a4f7a", 3, rx=26))
    w.save("ui/panels/panel_dark.svg", s)
    s = Svg(256, 80)
    s.add(path("M10 10 L246 10 L230 40 L246 70 L10 70 L26 40 Z", s.linear("#ff9f43", "#e8590c"), OUTLINE, 4))
    w.save("ui/panels/ribbon.svg", s)
    s = Svg(128, 64)
    s.add(rect(4, 8, 120, 52, s.linear("#fff4dc", "#e9cf9c"), OUTLINE, 3, rx=16))
    w.save("ui/panels/tab.svg", s)
    s = Svg(16, 16)
    s.add(rect(0, 0, 16, 16, "#10101a", None, opacity=0.6))
    w.save("ui/panels/dim.svg", s)


def hud(w):
    def save(name, width, height, fn):
        s = Svg(width, height)
        s.add(fn(s))
        w.save(f"ui/hud/{name}.svg", s)

    save("crosshair", 64, 64, lambda s: [circle(32, 32, 20, None, OUTLINE, 7), circle(32, 32, 20, None, "#ffffff", 3.5),
                                         path("M32 4 L32 18 M32 46 L32 60 M4 32 L18 32 M46 32 L60 32", None, "#ffffff", 3.5),
                                         circle(32, 32, 3, "#ff4d6d", None)])
    save("chest_pointer", 96, 96, lambda s: [circle(48, 48, 34, s.linear("#ffe680", "#ffb703"), OUTLINE, 3),
                                             poly([(48, 2), (60, 18), (36, 18)], "#ffb703", OUTLINE, 3)] +
         [group(coin(s, 48, 48, 18))])
    save("lifebar_frame", 100, 16, lambda s: [rect(2, 2, 96, 12, "#2a1d1a", OUTLINE, 2, rx=6)])
    save("lifebar_fill", 92, 8, lambda s: [rect(0, 0, 92, 8, s.linear("#8cf0a8", "#22b35e"), None, rx=4)])
    save("lifebar_fill_bot", 92, 8, lambda s: [rect(0, 0, 92, 8, s.linear("#ffb38a", "#d55e00"), None, rx=4),
                                               path("M6 4 L86 4", None, "#ffffff", 1.5, opacity=0.5,
                                                    ) .replace("/>", ' stroke-dasharray="4 6"/>')])
    save("lifebar_fill_shield", 92, 8, lambda s: [rect(0, 0, 92, 8, s.linear("#b3e5ff", "#0072b2"), None, rx=4),
                                                  path("M4 6 L10 2 M16 6 L22 2 M28 6 L34 2 M40 6 L46 2 M52 6 L58 2 "
                                                       "M64 6 L70 2 M76 6 L82 2", None, "#ffffff", 1.5)])
    save("xp_frame", 256, 24, lambda s: [rect(2, 2, 252, 20, "#2a1d1a", OUTLINE, 2.5, rx=10)])
    save("xp_fill", 244, 14, lambda s: [rect(0, 0, 244, 14, s.linear("#b8f2ff", "#4ea8ff"), None, rx=7)])
    save("ammo_frame", 128, 16, lambda s: [rect(2, 2, 124, 12, "#2a1d1a", OUTLINE, 2, rx=6)])
    save("ammo_fill", 120, 8, lambda s: [rect(0, 0, 120, 8, s.linear("#fff1a8", "#ffb703"), None, rx=4)])
    save("interest_gauge", 24, 64, lambda s: [rect(2, 2, 20, 60, "#2a1d1a", OUTLINE, 2, rx=8),
                                              rect(6, 20, 12, 38, s.linear("#b8ffcf", "#22b35e"), None, rx=5)])
    save("level_banner", 384, 96, lambda s: [path("M20 20 L364 20 L344 48 L364 76 L20 76 L40 48 Z",
                                                  s.linear("#ffe680", "#ffb703"), OUTLINE, 4),
                                             poly(star_points(52, 48, 20, 9, 5), "#ffffff", OUTLINE, 2),
                                             poly(star_points(332, 48, 20, 9, 5), "#ffffff", OUTLINE, 2)])
    save("weapon_slot", 160, 96, lambda s: [rect(4, 4, 152, 88, s.linear("#3b3352", "#241f33"), OUTLINE, 3, rx=20)])
    save("powerup_entry", 192, 48, lambda s: [rect(2, 2, 188, 44, s.linear("#3b3352", "#241f33"), OUTLINE, 3, rx=22)])
    # A landed shot: four ticks around the crosshair's centre.
    save("hit_marker", 48, 48, lambda s: [path("M8 8 L18 18 M40 8 L30 18 M8 40 L18 30 M40 40 L30 30", None, OUTLINE, 8),
                                          path("M8 8 L18 18 M40 8 L30 18 M8 40 L18 30 M40 40 L30 30", None, "#ffffff", 4)])
    # What a bot is after, beside its name: fighting (a red reticle), carrying coins to a chest (a chest with a
    # coin over it) and fetching a pickup (a green arrow down onto a spot), each on a dark disc over any floor.
    plate = lambda: circle(24, 24, 21, "#2a1d1aD9", "#ffffff", 2.5)
    save("bot_goal_fight", 48, 48, lambda s: [plate(), circle(24, 24, 11, None, "#ff4d6d", 4),
                                              path("M24 6 L24 14 M24 34 L24 42 M6 24 L14 24 M34 24 L42 24", None,
                                                   "#ff4d6d", 4),
                                              circle(24, 24, 3, "#ffffff", None)])
    save("bot_goal_chest", 48, 48, lambda s: [plate(), rect(11, 22, 26, 15, "#b5651d", OUTLINE, 2, rx=2),
                                              path("M11 22 Q24 12 37 22 Z", "#d9822b", OUTLINE, 2),
                                              rect(21, 24, 6, 7, "#ffc93c", OUTLINE, 1.5, rx=1),
                                              circle(24, 11, 5, "#ffc93c", OUTLINE, 1.5)])
    save("bot_goal_pickup", 48, 48, lambda s: [plate(), ellipse(24, 36, 11, 4, "#3ddc84", OUTLINE, 2),
                                               path("M24 9 L24 27 M16 20 L24 28 L32 20", None, "#3ddc84", 5)])
    # A hit taken: a red edge around the screen (drawn nine-sliced, so the middle stays clear).
    save("hurt_flash", 128, 128, lambda s: [rect(10, 10, 108, 108, None, "#f0445a", 20, rx=10, opacity=0.6),
                                            rect(26, 26, 76, 76, None, "#d55e00", 8, rx=8, opacity=0.3)])


def sticks(w):
    for kind, colour in (("move", "#4ea8ff"), ("aim", "#ff6b5b")):
        s = Svg(256, 256)
        s.add(circle(128, 128, 120, "#ffffff", OUTLINE, 4, opacity=0.28), circle(128, 128, 120, None, colour, 6))
        if kind == "move":
            s.add([poly(p, "#ffffff", OUTLINE, 2, opacity=0.8) for p in
                   ([(128, 18), (142, 36), (114, 36)], [(128, 238), (142, 220), (114, 220)],
                    [(18, 128), (36, 114), (36, 142)], [(238, 128), (220, 114), (220, 142)])])
        else:
            s.add(path("M128 14 L128 42 M128 214 L128 242 M14 128 L42 128 M214 128 L242 128", None, "#ffffff", 6,
                       opacity=0.8))
        w.save(f"ui/sticks/{kind}_base.svg", s)
        s = Svg(112, 112)
        s.add(circle(56, 58, 48, darker(colour, 0.3), OUTLINE, 3), circle(56, 54, 48, s.radial(lighter(colour, 0.5), colour),
                                                                          OUTLINE, 3))
        if kind == "aim":
            s.add(circle(56, 54, 16, None, "#ffffff", 5), circle(56, 54, 4, "#ffffff", None))
        else:
            s.add(circle(56, 54, 14, "#ffffff", None, opacity=0.6))
        w.save(f"ui/sticks/{kind}_knob.svg", s)


def tutorial(w):
    s = Svg(96, 128)
    s.add(poly([(48, 120), (90, 66), (64, 66), (64, 8), (32, 8), (32, 66), (6, 66)], s.linear("#fff1a8", "#ffb703"),
               OUTLINE, 4))
    w.save("ui/tutorial/hint_arrow.svg", s)
    s = Svg(128, 128)
    s.add(circle(64, 64, 56, None, "#ffffff", 6, opacity=0.8), circle(64, 64, 38, None, "#ffb703", 6, opacity=0.9),
          circle(64, 64, 14, "#ffffff", OUTLINE, 3))
    w.save("ui/tutorial/hint_tap.svg", s)


def loading(w):
    scenes = [("Cat", "Wolf", "Shotgun"), ("Rabbit", "Rhino", "Lazer"), ("Squid", "Racoon", "Splasher")]
    for i, (hero, foe, weapon) in enumerate(scenes):
        s = Svg(512, 288)
        s.add(rect(0, 0, 512, 288, s.linear("#9be7ff", "#d9f99d"), None))
        s.add(path("M0 190 L256 120 L512 190 L512 288 L0 288 Z", s.linear("#7cc46a", "#4f9a45"), None))
        for x, y in ((60, 230), (300, 250), (440, 210)):
            s.add(path(f"M{x} {y} l-6 -10 M{x} {y} l0 -12 M{x} {y} l6 -10", None, "#3f8f3a", 3))
        s.add(group(crate(s, "#ffc93c", 0), "translate(226 120) scale(0.5)"))
        for name, x, flip in ((hero, 110, False), (foe, 300, True)):
            inner = frame_svg(ANIMALS[name], "left" if flip else "right", ("idle", 0))
            body = re.sub(r"<svg[^>]*>|</svg>\n?", "", inner.text())
            ids = re.findall(r'id="(g\d+)"', body)
            for gid in ids:  # keep gradient ids unique inside the combined picture
                body = body.replace(f'"{gid}"', f'"{name}{gid}"').replace(f"#{gid})", f"#{name}{gid})")
            s.add(f'<g transform="translate({x} 90) scale(1.4)">{body}</g>')
        s.add(group(weapon_items(s, weapon), "translate(206 214) scale(1.1)"))
        w.save(f"ui/loading/loading_{i}.svg", s)


def backdrop(w):
    """A seamless tile of scattered paw prints for scrolling menu backgrounds: nothing crosses the edges."""
    s = Svg(128, 128)
    s.add(rect(0, 0, 128, 128, "#56b4e9", None))
    for x, y, turn in ((34, 38, -20), (98, 100, 25)):
        toes = [circle(dx, dy, 5.5, "#ffffff", None) for dx, dy in ((-11, -12), (-4, -18), (4, -18), (11, -12))]
        s.add(group([ellipse(0, 2, 11, 9, "#ffffff", None)] + toes, f"translate({x} {y}) rotate({turn})",
                    opacity=0.22))
    w.save("ui/panels/backdrop_paws.svg", s)


def build(w):
    backdrop(w)
    buttons(w)
    panels(w)
    hud(w)
    sticks(w)
    tutorial(w)
    loading(w)
