"""Small SVG writer for the UI art (rsvg-convert friendly)."""
import math, os, sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets", "art")


# Number and attribute text are shared with the board generator, so both write the same SVG.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "board"))
from svgdoc import el, num as n  # noqa: E402
from svgdoc import attrs as _attrs  # noqa: E402


def attrs(kw):
    return _attrs(**kw)


def g(children, **kw):
    if isinstance(children, str):
        children = [children]
    head = f"<g {attrs(kw)}>" if kw else "<g>"
    return head + "".join(children) + "</g>"


def rrect(x, y, w, h, r, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=r, ry=r, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def poly(pts, close=True):
    s = "M" + " L".join(f"{n(x)},{n(y)}" for x, y in pts)
    return s + (" Z" if close else "")


def star_d(cx, cy, ro, ri, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def round_star_d(cx, cy, ro, ri, points=5, rot=-90, k=0.18):
    """A star with softened tips: quadratic corners at tips and valleys."""
    pts = []
    for i in range(points * 2):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    m = len(pts)
    d = ""
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        t = k if i % 2 == 0 else k * 0.6
        a = (p1[0] + (p0[0] - p1[0]) * t, p1[1] + (p0[1] - p1[1]) * t)
        b = (p1[0] + (p2[0] - p1[0]) * t, p1[1] + (p2[1] - p1[1]) * t)
        d += ("M" if i == 0 else " L") + f"{n(a[0])},{n(a[1])} Q{n(p1[0])},{n(p1[1])} {n(b[0])},{n(b[1])}"
    return d + " Z"


def arc_d(cx, cy, r, a0, a1):
    """Arc from angle a0 to a1 (degrees, SVG y-down, clockwise positive)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return f"M{n(x0)},{n(y0)} A{n(r)},{n(r)} 0 {large} {sweep} {n(x1)},{n(y1)}"


class Doc:
    def __init__(self, w, h, pivot=None, border=None, sharp=False):
        self.w, self.h, self.pivot, self.border = w, h, pivot, border
        self.sharp = sharp  # full-screen art drawn at 2x all the same, for 1080-wide screens
        self.defs = {}
        self.body = []

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.body.extend(it)
            else:
                self.body.append(it)
        return self

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            op = s[2] if len(s) > 2 else 1
            o = "" if op == 1 else f' stop-opacity="{n(op)}"'
            out.append(f'<stop offset="{n(s[0])}" stop-color="{s[1]}"{o}/>')
        return "".join(out)

    def lin(self, gid, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        if gid not in self.defs:
            u = ' gradientUnits="userSpaceOnUse"' if user else ""
            self.defs[gid] = (f'<linearGradient id="{gid}" x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" '
                              f'y2="{n(y2)}"{u}>{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        if gid not in self.defs:
            u = ' gradientUnits="userSpaceOnUse"' if user else ""
            f = ""
            if fx is not None:
                f = f' fx="{n(fx)}" fy="{n(fy)}"'
            self.defs[gid] = (f'<radialGradient id="{gid}" cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"{f}{u}>'
                              f'{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def blur(self, gid, sd):
        if gid not in self.defs:
            self.defs[gid] = (f'<filter id="{gid}" x="-50%" y="-50%" width="200%" height="200%">'
                              f'<feGaussianBlur stdDeviation="{n(sd)}"/></filter>')
        return f"url(#{gid})"

    def text(self):
        extra = ""
        if self.pivot:
            extra += f' data-pivot="{n(self.pivot[0])},{n(self.pivot[1])}"'
        if self.border:
            extra += ' data-border="' + ",".join(n(b) for b in self.border) + '"'
        if self.w * self.h >= 480 * 640 and not self.sharp:
            extra += ' data-raster-scale="1"'  # full-screen soft art: 2x would flood the atlas
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}"{extra}>\n')
        defs = "<defs>" + "".join(self.defs.values()) + "</defs>\n" if self.defs else ""
        return head + defs + "\n".join(self.body) + "\n</svg>\n"

    def write(self, rel):
        p = os.path.join(ROOT, rel + ".svg")
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "w") as f:
            f.write(self.text())
        return p


def shadow(doc, shape_fn, dy=5, sd=4, op=0.3, gid="sh"):
    """Soft drop shadow of a shape: shape_fn(**paint) returns the element."""
    return g(shape_fn(fill="#000000"), opacity=op, filter=doc.blur(gid, sd),
             transform=f"translate(0 {n(dy)})")
