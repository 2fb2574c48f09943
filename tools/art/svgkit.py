"""Small SVG writer limited to what SDL2_image's rasterizer (nanosvg) draws: paths, basic shapes,
linear/radial gradients with percentage coordinates, fill/stroke/opacity and transforms."""

import math
import os

OUTLINE = "#2a1d1a"
WIDTH = 3.0  # outline weight at 128 px per world unit

_filter = [None]  # colour filter of the sprite being drawn (flash, silhouette); None = as authored


def mix(a, b, t):
    """Mixes two #rrggbb colours, t = 0 gives a."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def lighter(c, t=0.35):
    return mix(c, "#ffffff", t)


def darker(c, t=0.3):
    return mix(c, "#000000", t)


class colour_filter:
    """Context manager: every colour written inside goes through fn (e.g. the hit flash)."""

    def __init__(self, fn):
        self.fn = fn

    def __enter__(self):
        self.previous = _filter[0]
        _filter[0] = self.fn

    def __exit__(self, *args):
        _filter[0] = self.previous


def col(c):
    if c is None or c == "none" or not c.startswith("#") or _filter[0] is None:
        return c
    return _filter[0](c)


def _attrs(fill, stroke, sw, opacity, extra):
    out = f' fill="{col(fill) if fill else "none"}"'
    if stroke:
        out += f' stroke="{col(stroke)}" stroke-width="{sw:g}" stroke-linejoin="round" stroke-linecap="round"'
    if opacity is not None and opacity < 1:
        out += f' opacity="{opacity:.3g}"'
    return out + extra


def circle(cx, cy, r, fill, stroke=OUTLINE, sw=WIDTH, opacity=None, extra=""):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}"{_attrs(fill, stroke, sw, opacity, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=OUTLINE, sw=WIDTH, opacity=None, extra=""):
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}"{_attrs(fill, stroke, sw, opacity, extra)}/>'


def rect(x, y, w, h, fill, stroke=OUTLINE, sw=WIDTH, rx=0, opacity=None, extra=""):
    return (f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{rx:g}"'
            f'{_attrs(fill, stroke, sw, opacity, extra)}/>')


def path(d, fill, stroke=OUTLINE, sw=WIDTH, opacity=None, extra=""):
    return f'<path d="{d}"{_attrs(fill, stroke, sw, opacity, extra)}/>'


def poly(points, fill, stroke=OUTLINE, sw=WIDTH, opacity=None, extra=""):
    pts = " ".join(f"{x:g},{y:g}" for x, y in points)
    return f'<polygon points="{pts}"{_attrs(fill, stroke, sw, opacity, extra)}/>'


def line(x1, y1, x2, y2, stroke=OUTLINE, sw=WIDTH, opacity=None):
    return path(f"M{x1:g} {y1:g} L{x2:g} {y2:g}", None, stroke, sw, opacity)


def group(items, transform=None, opacity=None):
    attrs = f' transform="{transform}"' if transform else ""
    if opacity is not None and opacity < 1:
        attrs += f' opacity="{opacity:.3g}"'
    return f"<g{attrs}>" + "".join(items) + "</g>"


def star_points(cx, cy, r_out, r_in, n, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def regular_points(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360 / n)),
             cy + r * math.sin(math.radians(rot + i * 360 / n))) for i in range(n)]


def heart_path(cx, cy, s):
    """A heart of width about 2s centred on (cx, cy)."""
    return (f"M{cx:g} {cy + s * 0.9:g} C{cx - s * 1.3:g} {cy + s * 0.1:g} {cx - s * 1.1:g} {cy - s * 0.95:g} "
            f"{cx:g} {cy - s * 0.45:g} C{cx + s * 1.1:g} {cy - s * 0.95:g} {cx + s * 1.3:g} {cy + s * 0.1:g} "
            f"{cx:g} {cy + s * 0.9:g} Z")


def diamond(cx, cy, w, h):
    return [(cx, cy - h / 2), (cx + w / 2, cy), (cx, cy + h / 2), (cx - w / 2, cy)]


class Svg:
    """One sprite file. Gradients get ids unique within the file."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []

    def add(self, *items):
        for item in items:
            if isinstance(item, (list, tuple)):
                self.body.extend(item)
            else:
                self.body.append(item)
        return self

    def radial(self, inner, outer, cx="38%", cy="32%", r="70%", mid=None):
        gid = f"g{len(self.defs)}"
        stops = [(0, inner)] + ([(55, mid)] if mid else []) + [(100, outer)]
        s = "".join(f'<stop offset="{o}%" stop-color="{col(c)}"/>' for o, c in stops)
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>')
        return f"url(#{gid})"

    def linear(self, top, bottom, vertical=True, mid=None):
        gid = f"g{len(self.defs)}"
        end = 'x2="0%" y2="100%"' if vertical else 'x2="100%" y2="0%"'
        stops = [(0, top)] + ([(50, mid)] if mid else []) + [(100, bottom)]
        s = "".join(f'<stop offset="{o}%" stop-color="{col(c)}"/>' for o, c in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="0%" y1="0%" {end}>{s}</linearGradient>')
        return f"url(#{gid})"

    def shade(self, base):
        """The house shading: lit from the upper left, a darker rim at the lower right."""
        return self.radial(lighter(base, 0.3), darker(base, 0.18), mid=base)

    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">{defs}{"".join(self.body)}</svg>\n')


class Writer:
    """Writes sprites below a root and remembers them for the index."""

    def __init__(self, root):
        self.root = root
        self.written = []

    def save(self, rel, svg):
        full = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(svg.text())
        self.written.append(rel)


def shadow(cx, cy, rx, ry=None, opacity=0.28):
    return ellipse(cx, cy, rx, ry if ry else rx / 3.2, "#000000", None, opacity=opacity)


def flash(c):
    return mix(c, "#ffffff", 0.7)


def ghost(c):
    return mix(c, "#bfe6ff", 0.55)
