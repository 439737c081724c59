"""Shapes used as symbols and lettering. Coordinates are centred on 0,0 and span about
-12..12, so callers place them with translate/scale. Lettering is stroked centre lines:
the art carries no fonts."""
import math

from svgdoc import el, group


def star_path(outer=12.0, inner=5.2, points=5, rot=-90.0, cx=0.0, cy=0.0):
    pts = []
    for i in range(points * 2):
        rad = outer if i % 2 == 0 else inner
        a = math.radians(rot + i * 180.0 / points)
        pts.append(f"{cx + rad * math.cos(a):.2f},{cy + rad * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


def moon_path():
    """A crescent: a circle of radius 11 bitten by a circle of radius 9.5 offset up-right."""
    r1, r2, ox, oy = 11.0, 9.5, 6.0, -3.5
    d = math.hypot(ox, oy)
    a = (r1 * r1 - r2 * r2 + d * d) / (2 * d)
    h = math.sqrt(r1 * r1 - a * a)
    ux, uy = ox / d, oy / d
    px, py = a * ux, a * uy
    p1 = (px + h * -uy, py + h * ux)
    p2 = (px - h * -uy, py - h * ux)
    return (f"M{p1[0]:.2f},{p1[1]:.2f} A{r1},{r1} 0 1 1 {p2[0]:.2f},{p2[1]:.2f} "
            f"A{r2},{r2} 0 1 0 {p1[0]:.2f},{p1[1]:.2f} Z")


SYMBOLS = {
    "drop": "M0,-12.5 C3.5,-6 9,-1 9,4.5 A9,8.5 0 1 1 -9,4.5 C-9,-1 -3.5,-6 0,-12.5 Z",
    "heart": ("M0,10.5 C-4.5,6.5 -11.5,1.5 -11.5,-4 C-11.5,-8.5 -8,-11 -5,-11 "
              "C-2.5,-11 -0.8,-9.6 0,-7.6 C0.8,-9.6 2.5,-11 5,-11 C8,-11 11.5,-8.5 11.5,-4 "
              "C11.5,1.5 4.5,6.5 0,10.5 Z"),
    "star": star_path(12.5, 5.6),
    "leaf": "M-10,10 C-11,-2 -3,-10.5 11,-10.5 C11,3 2.5,10.5 -10,10 Z",
    "moon": moon_path(),
    "diamond": "M0,-12.5 L9.5,-2.5 L0,12.5 L-9.5,-2.5 Z",
}

FLOWER_PETALS = [(5.6 * math.cos(math.radians(-90 + 72 * i)),
                  5.6 * math.sin(math.radians(-90 + 72 * i))) for i in range(5)]


def _symbol_shapes(kind, **paint):
    if kind == "flower":
        return [el("circle", cx=x, cy=y, r=4.9, **paint) for x, y in FLOWER_PETALS]
    return [el("path", d=SYMBOLS[kind], **paint)]


def _symbol_details(kind, color):
    """Inner lines that make a silhouette read better (leaf vein, flower heart, facets)."""
    if kind == "leaf":
        return [el("path", d="M-7,7 C-2,1 3,-4 8,-7.5", fill="none", stroke=color,
                   stroke_width=1.6, stroke_linecap="round", opacity=0.7)]
    if kind == "flower":
        return [el("circle", cx=0, cy=0, r=3.6, fill=color, opacity=0.85)]
    if kind == "diamond":
        return [el("path", d="M-9.5,-2.5 H9.5 M-3.5,-2.5 L0,12.5 L3.5,-2.5", fill="none",
                   stroke=color, stroke_width=1.1, opacity=0.55, stroke_linejoin="round")]
    return []


def symbol(kind, cx, cy, scale, outline, detail):
    """A white colour-blind symbol with a dark outline so it reads on light and dark bodies."""
    out = _symbol_shapes(kind, fill=outline, stroke=outline, stroke_width=3.4,
                         stroke_linejoin="round", opacity=0.6)
    out += _symbol_shapes(kind, fill="#ffffff")
    out += _symbol_details(kind, detail)
    return group(out, transform=f"translate({cx} {cy}) scale({scale})")


# Lettering: centre lines of chunky glyphs, each about 16 wide and 24 tall, origin centre.
GLYPHS = {
    "2": ("M-6.5,-5.5 C-6.5,-12 6.5,-12.5 6.5,-5 C6.5,0.5 -1,3 -7,10.5 L7.5,10.5", 17),
    "+": ("M-7,0 H7 M0,-7 V7", 17),
    "-": ("M-6.5,0 H6.5", 16),
    "?": ("M-6.5,-5.5 C-6.5,-13 7,-13 7,-5.5 C7,-0.5 0,0.5 0,5", 16),
    "0": ("M0,-11 C-9,-11 -9,11 0,11 C9,11 9,-11 0,-11 Z", 17),
    "1": ("M-4.5,-6.5 L1,-11 L1,11", 13),
    "3": ("M-6,-8.5 C-3,-12.5 6.5,-12 6,-5.5 C5.6,-1 1,-0.5 -1,-0.5 C2,-0.5 7,0 7,5 "
          "C7,12 -3,12.5 -6.5,8", 17),
    "4": ("M3.5,11 L3.5,-11 L-7,4.5 L7.5,4.5", 17),
    "5": ("M6,-10.5 L-5,-10.5 L-6,-0.5 C-2,-3 7,-3 7,4 C7,12 -3,12.5 -6.5,8", 17),
    "6": ("M5.5,-10 C-1,-12.5 -7,-7 -7,2 C-7,13 7,13 7,4.5 C7,-3.5 -5,-3.5 -7,2", 17),
    "7": ("M-6.5,-10.5 L7,-10.5 L-1,11", 17),
    "8": ("M0,-0.5 C-8,-0.5 -7,-11 0,-11 C7,-11 8,-0.5 0,-0.5 C-9,-0.5 -8,11 0,11 "
          "C8,11 9,-0.5 0,-0.5 Z", 17),
    "9": ("M-5.5,10 C1,12.5 7,7 7,-2 C7,-13 -7,-13 -7,-4.5 C-7,3.5 5,3.5 7,-2", 17),
}
GLYPH_DOTS = {"?": (0, 11.5)}


def lettering(text, cx, cy, scale, layers, gap=0.0):
    """Stroked glyphs; `layers` are (colour, stroke width) painted from the outside in."""
    widths = [GLYPHS[ch][1] + gap for ch in text]
    x = -sum(widths) / 2
    placed = []
    for ch, w in zip(text, widths):
        placed.append((ch, x + w / 2))
        x += w
    out = []
    for color, width in layers:
        for ch, gx in placed:
            d = GLYPHS[ch][0]
            out.append(el("path", d=d, fill="none", stroke=color, stroke_width=width,
                          stroke_linecap="round", stroke_linejoin="round",
                          transform=f"translate({gx:.2f} 0)"))
            if ch in GLYPH_DOTS:
                dx, dy = GLYPH_DOTS[ch]
                out.append(el("circle", cx=gx + dx, cy=dy, r=width / 2, fill=color))
    return group(out, transform=f"translate({cx} {cy}) scale({scale})")
