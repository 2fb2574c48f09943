"""The ten animal fighters: a rig of parts (tail, feet, body, hand, head) per facing, drawn in one
shared 128 x 128 frame so parts line up when drawn at the same origin, plus whole-sprite frames."""

import json
import math

from svgkit import (OUTLINE, Svg, circle, colour_filter, darker, ellipse, flash, ghost, group, lighter,
                    path, poly, shadow, star_points)

FRAME = 128
GROUND = (64, 121)
FACINGS = ("down", "right", "left", "up")

ANIMALS = {
    "Cat": dict(fur="#f08c2e", belly="#fde2b8", inner="#f7a1a8", accent="#a94c0c", ears="pointy", tail="long",
                marks="stripes", nose="#d9536b"),
    "Kitty": dict(fur="#f4eee6", belly="#ffffff", inner="#f59ab8", accent="#d6336c", ears="round", tail="long",
                  marks="bow", nose="#e0607e"),
    "Giraf": dict(fur="#f2c14e", belly="#fbe7b0", inner="#e8a640", accent="#a0622a", ears="ossicones", tail="tuft",
                  marks="spots", nose="#6b3d1e", neck=True),
    "Deer": dict(fur="#b9773f", belly="#f3dfc1", inner="#e8b08a", accent="#5e3a1e", ears="antlers", tail="short",
                 marks="dots", nose="#3a2418"),
    "Racoon": dict(fur="#8e8f9c", belly="#ebe8e2", inner="#5d5e6b", accent="#2b2b35", ears="roundsmall", tail="ringed",
                   marks="mask", nose="#1e1e26"),
    "Rabbit": dict(fur="#e3c79f", belly="#fff4e2", inner="#f5a3ad", accent="#b08a5a", ears="long", tail="puff",
                   marks="none", nose="#e0707e"),
    "Rhino": dict(fur="#8ea3b5", belly="#c9d5df", inner="#6f8496", accent="#f1ead2", ears="small", tail="tuft",
                  marks="horn", nose="#4a5866"),
    "Squid": dict(fur="#b569c9", belly="#f0c2f0", inner="#8d44a3", accent="#7d3a93", ears="fins", tail="tentacles",
                  marks="suckers", nose=None, feet="tentacle"),
    "Squirel": dict(fur="#c8642c", belly="#f6d6a8", inner="#f2a27a", accent="#7e3814", ears="tufted", tail="bushy",
                    marks="none", nose="#3a2016"),
    "Wolf": dict(fur="#6f7f96", belly="#e2e8f0", inner="#4a566a", accent="#3e4a5c", ears="tall", tail="wolf",
                 marks="none", nose="#1c2028", snout="long"),
}

EYE = "#1e1414"


def head_centre(a):
    return (64, 40) if a.get("neck") else (64, 54)


def rig(a):
    """Pivots and anchors the animator and the weapon holder use, in frame pixels (y down)."""
    hx, hy = head_centre(a)
    return {
        "down": dict(order=["tail", "foot_l", "foot_r", "body", "weapon", "hand", "head"],
                     hand=[88, 100], hand_aim=[84, 108], head_pivot=[hx, hy + 24]),
        "right": dict(order=["tail", "foot_l", "foot_r", "body", "head", "weapon", "hand"],
                      hand=[80, 102], hand_aim=[94, 98], head_pivot=[hx, hy + 24]),
        "left": dict(order=["tail", "foot_r", "foot_l", "body", "head", "weapon", "hand"],
                     hand=[48, 102], hand_aim=[34, 98], head_pivot=[128 - hx, hy + 24]),
        "up": dict(order=["weapon", "hand", "foot_l", "foot_r", "body", "tail", "head"],
                   hand=[40, 100], hand_aim=[44, 92], head_pivot=[hx, hy + 24]),
        "body_pivot": list(GROUND), "tail_root": [82, 104],
        "feet": {"foot_l": [52, 118], "foot_r": [76, 118]},
    }


def thick_line(d, colour, w):
    """A stroked line with the house outline: outline stroke under a narrower colour stroke."""
    return [path(d, None, OUTLINE, w + 5), path(d, None, colour, w)]


# ---------------------------------------------------------------- head


def eyes(x, y, state, spread=12, one=False):
    xs = [x] if one else [x - spread, x + spread]
    out = []
    for ex in xs:
        if state == "open":
            out += [ellipse(ex, y, 5, 6.5, EYE, None), circle(ex - 1.6, y - 2.4, 1.9, "#ffffff", None)]
        elif state == "shut":
            out.append(path(f"M{ex - 5} {y - 3} L{ex + 1} {y} L{ex - 5} {y + 3}" if ex < x or one else
                            f"M{ex + 5} {y - 3} L{ex - 1} {y} L{ex + 5} {y + 3}", None, EYE, 2.6))
        else:
            out += [path(f"M{ex - 4} {y - 4} L{ex + 4} {y + 4} M{ex + 4} {y - 4} L{ex - 4} {y + 4}", None, EYE, 2.6)]
    return out


def ears(s, a, hx, hy, back):
    fur, inner = a["fur"], (darker(a["fur"], 0.15) if back else a["inner"])
    kind = a["ears"]
    out = []
    for side in (-1, 1):
        if kind in ("pointy", "tufted", "tall"):
            tip = 44 if kind == "tall" else 38
            out.append(poly([(hx + side * 27, hy - 8), (hx + side * 22, hy - tip), (hx + side * 5, hy - 24)],
                            s.shade(fur)))
            out.append(poly([(hx + side * 22, hy - 12), (hx + side * 21, hy - tip + 9), (hx + side * 11, hy - 22)],
                            inner, None))
            if kind == "tufted":
                out.append(path(f"M{hx + side * 22} {hy - tip} l{side * 2} -8 M{hx + side * 22} {hy - tip} l{side * -3} -7",
                                None, a["accent"], 2.5))
        elif kind in ("round", "roundsmall"):
            r = 11 if kind == "round" else 9
            out += [circle(hx + side * 21, hy - 21, r, s.shade(fur)), circle(hx + side * 21, hy - 21, r - 5, inner, None)]
        elif kind == "long":
            t = f"rotate({side * 12} {hx + side * 12} {hy - 24})"
            out.append(group([ellipse(hx + side * 12, hy - 44, 8.5, 23, s.shade(fur)),
                              ellipse(hx + side * 12, hy - 42, 4, 16, inner, None)], t))
        elif kind == "small":
            out += [circle(hx + side * 24, hy - 18, 7, s.shade(fur)), circle(hx + side * 24, hy - 18, 3, inner, None)]
        elif kind == "antlers":
            out += thick_line(f"M{hx + side * 10} {hy - 22} L{hx + side * 16} {hy - 42} L{hx + side * 26} {hy - 52} "
                              f"M{hx + side * 16} {hy - 40} L{hx + side * 8} {hy - 50} M{hx + side * 20} {hy - 46} "
                              f"L{hx + side * 30} {hy - 42}", "#e9d3a6", 4)
            out.append(group([ellipse(hx + side * 33, hy - 8, 12, 6, s.shade(fur)),
                              ellipse(hx + side * 32, hy - 8, 7, 3, inner, None)],
                             f"rotate({side * -20} {hx + side * 33} {hy - 8})"))
        elif kind == "ossicones":
            out += thick_line(f"M{hx + side * 9} {hy - 22} L{hx + side * 12} {hy - 38}", a["fur"], 4)
            out.append(circle(hx + side * 12, hy - 40, 5, a["accent"]))
            out.append(group([ellipse(hx + side * 31, hy - 8, 10, 5, s.shade(fur))],
                             f"rotate({side * -25} {hx + side * 31} {hy - 8})"))
        elif kind == "fins":
            out.append(poly([(hx + side * 14, hy - 26), (hx + side * 34, hy - 30), (hx + side * 22, hy - 8)],
                            s.shade(a["inner"])))
    return out


def head_shape(s, a, hx, hy, rx=31, ry=28):
    if a["ears"] == "fins":  # the squid's mantle rises to a rounded point
        return path(f"M{hx - rx} {hy + 6} C{hx - rx} {hy - 22} {hx - 12} {hy - 44} {hx} {hy - 46} "
                    f"C{hx + 12} {hy - 44} {hx + rx} {hy - 22} {hx + rx} {hy + 6} "
                    f"C{hx + rx} {hy + 26} {hx - rx} {hy + 26} {hx - rx} {hy + 6} Z", s.shade(a["fur"]))
    return ellipse(hx, hy, rx, ry, s.shade(a["fur"]))


def marks_front(s, a, hx, hy):
    kind, acc = a["marks"], a["accent"]
    if kind == "stripes":
        return [path(f"M{hx} {hy - 27} L{hx} {hy - 17} M{hx - 9} {hy - 25} L{hx - 7} {hy - 17} "
                     f"M{hx + 9} {hy - 25} L{hx + 7} {hy - 17}", None, acc, 3)]
    if kind == "mask":
        return [path(f"M{hx - 28} {hy - 4} C{hx - 20} {hy - 12} {hx - 6} {hy - 8} {hx} {hy - 2} "
                     f"C{hx + 6} {hy - 8} {hx + 20} {hy - 12} {hx + 28} {hy - 4} C{hx + 24} {hy + 10} {hx + 8} {hy + 8} "
                     f"{hx} {hy + 4} C{hx - 8} {hy + 8} {hx - 24} {hy + 10} {hx - 28} {hy - 4} Z", acc, None)]
    if kind == "spots":
        return [ellipse(hx - 18, hy - 12, 5, 4, acc, None, opacity=0.8),
                ellipse(hx + 20, hy - 8, 4, 3, acc, None, opacity=0.8)]
    if kind == "bow":
        bx, by = hx + 20, hy - 30
        return [poly([(bx, by), (bx - 12, by - 8), (bx - 12, by + 8)], "#e2457a"),
                poly([(bx, by), (bx + 12, by - 8), (bx + 12, by + 8)], "#e2457a"), circle(bx, by, 4, "#ff7aa2")]
    return []


def muzzle_front(s, a, hx, hy, eye_state):
    out = []
    if a["ears"] == "fins":
        out += eyes(hx, hy + 2, eye_state, 11)
        out.append(path(f"M{hx - 5} {hy + 13} Q{hx} {hy + 17} {hx + 5} {hy + 13}", None, EYE, 2.2))
        return out
    long = a.get("snout") == "long"
    mw, mh = (15, 11) if long else (13, 9)
    if a["marks"] == "horn":
        mw, mh = 17, 12
    out += eyes(hx, hy, eye_state)
    out.append(ellipse(hx, hy + 13, mw, mh, a["belly"], OUTLINE, 2.2))
    if a["marks"] == "horn":
        out.append(poly([(hx - 7, hy + 9), (hx + 7, hy + 9), (hx + 1, hy - 10)], a["accent"]))
    out.append(path(f"M{hx - 4} {hy + 7} L{hx + 4} {hy + 7} L{hx} {hy + 11} Z", a["nose"], OUTLINE, 1.5))
    out.append(path(f"M{hx - 6} {hy + 16} Q{hx - 3} {hy + 19} {hx} {hy + 14} Q{hx + 3} {hy + 19} {hx + 6} {hy + 16}",
                    None, EYE, 1.8))
    out += [ellipse(hx - 21, hy + 10, 5, 3, "#ff8c9a", None, opacity=0.45),
            ellipse(hx + 21, hy + 10, 5, 3, "#ff8c9a", None, opacity=0.45)]
    return out


def muzzle_side(s, a, hx, hy, eye_state):
    out = []
    if a["ears"] == "fins":
        out += eyes(hx + 14, hy + 2, eye_state, one=True)
        return out
    long = a.get("snout") == "long"
    mx = hx + (26 if long else 23)
    out += eyes(hx + 12, hy - 1, eye_state, one=True)
    if a["marks"] == "mask":
        out.insert(0, ellipse(hx + 12, hy - 1, 11, 8, a["accent"], None))
    out.append(ellipse(mx, hy + 11, 14 if long else 11, 9, a["belly"], OUTLINE, 2.2))
    if a["marks"] == "horn":
        out.append(poly([(mx + 2, hy + 4), (mx + 12, hy + 6), (mx + 12, hy - 16)], a["accent"]))
    nose_x = mx + (12 if long else 9)
    out.append(ellipse(nose_x, hy + 6, 3.5, 3, a["nose"], OUTLINE, 1.5))
    out.append(path(f"M{mx + 2} {hy + 16} Q{mx + 6} {hy + 18} {mx + 9} {hy + 14}", None, EYE, 1.8))
    out.append(ellipse(hx + 6, hy + 12, 5, 3, "#ff8c9a", None, opacity=0.45))
    return out


def head(s, a, facing, eye_state="open"):
    hx, hy = head_centre(a)
    if facing == "down":
        return ears(s, a, hx, hy, False) + [head_shape(s, a, hx, hy)] + marks_front(s, a, hx, hy) + \
            muzzle_front(s, a, hx, hy, eye_state)
    if facing == "up":
        out = ears(s, a, hx, hy, True) + [head_shape(s, a, hx, hy)]
        if a["marks"] == "stripes":
            out += marks_front(s, a, hx, hy + 8)
        if a["marks"] == "bow":
            out += marks_front(s, a, hx, hy)
        return out
    # right: one ear shows behind, the near ear in front of the skull line
    all_ears = ears(s, a, hx - 4, hy, False)
    far, near = all_ears[:len(all_ears) // 2], all_ears[len(all_ears) // 2:]
    out = [group(far, "translate(-6 2)")] + near + [head_shape(s, a, hx, hy, 30, 28)]
    if a["marks"] == "stripes":
        out.append(path(f"M{hx - 6} {hy - 26} L{hx - 4} {hy - 16} M{hx - 16} {hy - 22} L{hx - 12} {hy - 14}",
                        None, a["accent"], 3))
    if a["marks"] == "spots":
        out.append(ellipse(hx - 12, hy - 10, 5, 4, a["accent"], None, opacity=0.8))
    if a["marks"] == "bow":
        out += [poly([(hx - 4, hy - 30), (hx - 15, hy - 38), (hx - 15, hy - 22)], "#e2457a"),
                poly([(hx - 4, hy - 30), (hx + 7, hy - 38), (hx + 7, hy - 22)], "#e2457a"),
                circle(hx - 4, hy - 30, 4, "#ff7aa2")]
    return out + muzzle_side(s, a, hx, hy, eye_state)


# ---------------------------------------------------------------- body, feet, hand, tail


def body(s, a, facing):
    fur, belly = a["fur"], a["belly"]
    out = []
    if a.get("neck"):
        out.append(path("M55 84 L57 46 L71 46 L73 84 Z", s.shade(fur)))
        out += [ellipse(61, 60, 3.5, 4.5, a["accent"], None), ellipse(67, 72, 3, 4, a["accent"], None)]
    if a["ears"] == "fins":
        out.append(ellipse(64, 100, 23, 17, s.shade(fur)))
        out += [circle(56 + 8 * i, 106, 2.2, a["belly"], None) for i in range(3)] if facing != "up" else []
        return out
    bx = 62 if facing in ("right",) else 64
    out.append(ellipse(bx, 96, 22, 21, s.shade(fur)))
    if facing == "down":
        out.append(ellipse(64, 101, 14, 13, belly, None))
    elif facing == "right":
        out.append(ellipse(71, 100, 10, 12, belly, None))
    if a["marks"] in ("spots", "dots"):
        spot = a["accent"] if a["marks"] == "spots" else "#fff4e0"
        out += [ellipse(bx - 12, 92, 4, 3, spot, None), ellipse(bx + 13, 88, 3, 3, spot, None),
                ellipse(bx - 6, 82, 3, 2.5, spot, None)]
    if a["marks"] == "stripes" and facing == "up":
        out.append(path("M50 88 L58 90 M48 98 L57 99 M78 88 L70 90 M80 98 L71 99", None, a["accent"], 3))
    return out


FEET = {"down": ((52, 118), (76, 118)), "up": ((52, 118), (76, 118)), "right": ((55, 118), (72, 119))}


def foot(s, a, facing, which):
    x, y = FEET[facing][0 if which == "foot_l" else 1]
    colour = darker(a["fur"], 0.12 if which == "foot_l" and facing == "right" else 0.04)
    if a.get("feet") == "tentacle":
        d = -1 if which == "foot_l" else 1
        return [path(f"M{x - 6} {y - 10} C{x - 6} {y} {x + d * 10} {y + 4} {x + d * 12} {y - 3} "
                     f"C{x + d * 6} {y - 2} {x + 6} {y - 4} {x + 6} {y - 10} Z", s.shade(colour)),
                circle(x + d * 4, y - 3, 1.6, a["belly"], None)]
    rx = 11 if facing == "right" else 9
    return [ellipse(x, y, rx, 6, s.shade(colour)), ellipse(x + (4 if facing == "right" else 0), y + 1, 4, 2.5,
                                                         lighter(colour, 0.35), None)]


def hand(s, a, facing, aim=False):
    x, y = rig(a)["right" if facing == "right" else facing]["hand_aim" if aim else "hand"]
    return [circle(x, y, 7, s.shade(lighter(a["fur"], 0.1)))]


def tail_down(s, a):
    fur, acc = a["fur"], a["accent"]
    kind = a["tail"]
    if kind in ("long", "ringed"):
        d = "M80 106 C96 108 100 92 96 80 C94 72 100 66 106 70"
        w = 7 if kind == "long" else 11
        out = thick_line(d, fur, w)
        out.append(path(d, None, acc if kind == "ringed" else darker(fur, 0.2), w,
                        extra=' stroke-dasharray="6 7"' if kind == "ringed" else ' stroke-dasharray="3 10"'))
        return out
    if kind == "bushy":
        return [path("M76 108 C104 112 118 84 108 60 C100 40 80 40 84 56 C96 60 100 80 90 92 C86 98 80 100 76 108 Z",
                     s.shade(fur)),
                path("M88 60 C98 66 100 82 94 92", None, lighter(fur, 0.35), 3)]
    if kind == "wolf":
        return [path("M78 102 C92 96 108 100 112 112 C104 118 92 116 80 110 Z", s.shade(fur)),
                path("M104 110 C108 112 110 113 111 112", None, "#ffffff", 3)]
    if kind == "puff":
        return [circle(86, 108, 8, s.shade(a["belly"]))]
    if kind == "short":
        return [ellipse(86, 100, 6, 8, s.shade(a["belly"]), extra=' transform="rotate(25 86 100)"')]
    if kind == "tuft":
        return thick_line("M80 104 C90 102 94 110 98 112", fur, 3) + [circle(100, 112, 4.5, a["accent"])]
    # the squid's back tentacles show at both sides
    return [path("M44 106 C30 104 28 94 34 90 C36 98 42 100 48 100 Z", s.shade(a["inner"])),
            path("M84 106 C98 104 100 94 94 90 C92 98 86 100 80 100 Z", s.shade(a["inner"]))]


def tail(s, a, facing):
    items = tail_down(s, a)
    if facing == "down":
        return items
    if facing == "right":
        return [group(items, "translate(128 0) scale(-1 1)")]
    return [group(items, "translate(-16 4)")]


# ---------------------------------------------------------------- assembly


def mirrored(facing):
    return "right" if facing == "left" else facing


def part_items(s, a, part, facing, state):
    f = mirrored(facing)
    if part == "head":
        items = head(s, a, f, state.get("eyes", "open"))
    elif part == "body":
        items = body(s, a, f)
    elif part == "tail":
        items = tail(s, a, f)
    elif part == "hand":
        items = hand(s, a, f, state.get("aim", False))
    elif part == "weapon":
        return []
    else:
        items = foot(s, a, f, part if facing != "left" else ("foot_r" if part == "foot_l" else "foot_l"))
    return [group(items, "translate(128 0) scale(-1 1)")] if facing == "left" else items


def pose(a, facing, frame):
    """Per-part transforms of one whole-sprite frame."""
    hx, hy = head_centre(a)
    t = {}
    kind, k = frame
    if kind == "idle" and k == 1:
        t = {"body": "translate(64 121) scale(1.03 0.96) translate(-64 -121)", "head": "translate(0 2.5)",
             "hand": "translate(0 1.5)", "tail": "rotate(4 82 104)"}
    elif kind == "walk":
        p = math.radians(90 * k)
        lift = -4 * max(0.0, math.sin(p))
        lift2 = -4 * max(0.0, -math.sin(p))
        bob = -2 * abs(math.sin(p))
        t = {"foot_l": f"translate({3 * math.cos(p):.2f} {lift:.2f})",
             "foot_r": f"translate({-3 * math.cos(p):.2f} {lift2:.2f})",
             "body": f"translate(0 {bob:.2f})", "head": f"translate(0 {bob * 1.3:.2f}) rotate({3 * math.sin(p):.2f} {hx} {hy + 24})",
             "hand": f"translate(0 {bob + 1.5 * math.sin(p):.2f})", "tail": f"rotate({8 * math.sin(p):.2f} 82 104)"}
    elif kind == "hit":
        t = {"body": "translate(64 121) scale(1.06 0.94) translate(-64 -121)",
             "head": f"translate(0 3) rotate(-7 {hx} {hy + 24})"}
    elif kind == "death" and k == 0:
        t = {"body": "translate(64 121) scale(1.1 0.85) translate(-64 -121)", "head": "translate(0 8)"}
    return t


def compose(s, a, facing, frame, state):
    order = rig(a)[facing]["order"]
    transforms = pose(a, facing, frame)
    out = [shadow(64, 120, 26)]
    for part in order:
        items = part_items(s, a, part, facing, state)
        if items:
            out.append(group(items, transforms.get(part)))
    return out


def frame_svg(a, facing, frame):
    kind, k = frame
    s = Svg(FRAME, FRAME)
    state = {"eyes": {"hit": "shut", "death": "x"}.get(kind, "open"), "aim": kind == "aim"}
    if kind == "hit" or (kind == "appear" and k < 2):
        with colour_filter(flash):
            figure = compose(s, a, facing, frame, state)
    elif kind == "blink":
        with colour_filter(ghost):
            figure = [group(compose(s, a, facing, frame, state), opacity=0.45)]
    else:
        figure = compose(s, a, facing, frame, state)
    if kind == "death" and k == 1:
        figure = [group(figure, "translate(64 104) rotate(-80) scale(0.75) translate(-64 -84)",
                        opacity=0.85)]
    elif kind == "death" and k >= 2:
        puffs = [(64, 96, 26), (44, 104, 16), (86, 102, 18), (60, 76, 16)] if k == 2 else \
            [(50, 90, 12), (80, 84, 10), (64, 70, 8)]
        figure = ([group(figure, opacity=0.25)] if k == 2 else []) + \
            [circle(x, y, r, "#eef0f4", OUTLINE, 2.5, opacity=0.9 if k == 2 else 0.55) for x, y, r in puffs] + \
            [poly(_star(40 + 48 * (i % 2), 60 + 10 * i, 5), "#ffe066", OUTLINE, 1.5) for i in range(2)]
    elif kind == "appear":
        scale = {0: "scale(0.35)", 1: "scale(0.7)", 2: "scale(0.9 1.15)", 3: "scale(1.08 0.92)"}[k]
        glow = [ellipse(64, 70, 30 - 5 * k, 60, s.radial("#fff7c0", "#fff7c0", "50%", "50%", "50%"),
                        None, opacity=0.55 - 0.12 * k)] if k < 3 else []
        figure = [shadow(64, 120, 26)] + glow + \
            [group(figure[1:], f"translate(64 121) {scale} translate(-64 -121)")]
    s.add(figure)
    return s


def _star(cx, cy, r):
    return star_points(cx, cy, r, r * 0.45, 4)


def part_svg(a, part, facing):
    s = Svg(FRAME, FRAME)
    s.add(part_items(s, a, part, facing, {}))
    return s


FRAMES = [("idle", 0), ("idle", 1)] + [("walk", i) for i in range(4)] + [("aim", 0), ("hit", 0), ("blink", 0)] + \
    [("death", i) for i in range(4)] + [("appear", i) for i in range(4)]


def portrait(a):
    s = Svg(128, 128)
    hx, hy = head_centre(a)
    s.add(circle(64, 64, 58, s.radial("#fff6d8", "#f0c66a"), OUTLINE, 4))
    s.add(group(head(s, a, "down"), f"translate(64 74) scale(1.08) translate({-hx} {-hy})"))
    return s


def build(w):
    for name, a in ANIMALS.items():
        base = f"fighters/{name}"
        for facing in FACINGS:
            for part in ("head", "body", "tail", "foot_l", "foot_r", "hand"):
                w.save(f"{base}/{part}_{facing}.svg", part_svg(a, part, facing))
            for frame in FRAMES:
                w.save(f"{base}/{frame[0]}_{frame[1]}_{facing}.svg", frame_svg(a, facing, frame))
        w.save(f"{base}/preview.svg", frame_svg(a, "down", ("idle", 0)))
        w.save(f"ui/characters/{name}.svg", portrait(a))
        with open(f"{w.root}/{base}/rig.json", "w", encoding="utf-8") as f:
            json.dump(rig(a), f, indent=1)
            f.write("\n")
        # The frames are drawn by their pivot: loaded trimmed to what shows, they draw the same in less memory;
        # drawn in the world, they are rasterized at the density the camera shows them.
        with open(f"{w.root}/{base}/sprites.json", "w", encoding="utf-8") as f:
            f.write('{"trim": true, "world": true}\n')
