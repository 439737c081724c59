"""A tiny SVG writer: one document per sprite, with file-local gradient and filter ids.

Only what rsvg-convert draws well is offered: paths and basic shapes, linear and radial
gradients, opacity and Gaussian blur.
"""


def num(v):
    """Short decimal text: 2 places at most, no trailing zeros."""
    if isinstance(v, str):
        return v
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{num(value)}"')
    return " ".join(parts)


def el(tag, **kw):
    return f"<{tag} {attrs(**kw)}/>"


def group(children, **kw):
    head = f"<g {attrs(**kw)}>" if kw else "<g>"
    return head + "".join(children) + "</g>"


class Svg:
    """One sprite document. Gradients are registered once per id and referenced as url(#id)."""

    def __init__(self, name, width, height, pivot=None):
        self.name = name
        self.width = width
        self.height = height
        self.pivot = pivot
        self.defs = {}
        self.body = []

    def add(self, *items):
        self.body.extend(items)

    def _stops(self, stops):
        out = []
        for stop in stops:
            offset, color = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1
            op = "" if opacity == 1 else f' stop-opacity="{num(opacity)}"'
            out.append(f'<stop offset="{num(offset)}" stop-color="{color}"{op}/>')
        return "".join(out)

    def linear(self, gid, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        if gid not in self.defs:
            units = ' gradientUnits="userSpaceOnUse"' if user else ""
            self.defs[gid] = (
                f'<linearGradient id="{gid}" {attrs(x1=x1, y1=y1, x2=x2, y2=y2)}{units}>'
                + self._stops(stops) + "</linearGradient>")
        return f"url(#{gid})"

    def radial(self, gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        if gid not in self.defs:
            units = ' gradientUnits="userSpaceOnUse"' if user else ""
            self.defs[gid] = (
                f'<radialGradient id="{gid}" {attrs(cx=cx, cy=cy, r=r, fx=fx, fy=fy)}{units}>'
                + self._stops(stops) + "</radialGradient>")
        return f"url(#{gid})"

    def blur(self, fid, deviation):
        if fid not in self.defs:
            self.defs[fid] = (
                f'<filter id="{fid}" x="-60%" y="-60%" width="220%" height="220%">'
                f'<feGaussianBlur stdDeviation="{num(deviation)}"/></filter>')
        return f"url(#{fid})"

    def text(self):
        pivot = f' data-pivot="{self.pivot}"' if self.pivot else ""
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
                f'height="{self.height}" viewBox="0 0 {self.width} {self.height}"{pivot}>')
        lines = [head]
        if self.defs:
            lines.append("<defs>" + "".join(self.defs.values()) + "</defs>")
        lines.extend(self.body)
        lines.append("</svg>")
        return "\n".join(lines) + "\n"
