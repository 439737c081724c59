"""Vine trees: the vine blast grows up the board from the popped bubble.

World art (100 px = 1 unit): on a phone a cell is about 47 px wide and a row about 41 px
high. Each tree stands on its pivot (the popped bubble, or for the wide hedge the row three
below it) and covers the rows its sweep clears.
"""
import math

from bubbles import outlined_leaf
from effects import twinkle
from svgdoc import Svg, el, group

GREEN = {"stem": ("#1f5e16", "#5cbf34"), "leaf": ("#eaffb0", "#7fd63c"),
         "flower": ("#ff9ad5", "#fff2a0")}
RED = {"stem": ("#6e1a08", "#e0541c"), "leaf": ("#ffd08a", "#ff6a2a"),
       "flower": ("#ffd21c", "#ffffff")}

# canvas, height below the pivot (px), stem count, colours, every how many stem points a leaf
TREES = {"vine_tree_1": (80, 290, 30, 1, GREEN, 1), "vine_tree_2": (170, 290, 30, 3, GREEN, 1),
         "vine_tree_3": (580, 310, 22, 12, GREEN, 2), "vine_tree_4": (170, 290, 30, 3, RED, 1)}


def smooth(points):
    """Catmull-Rom through the points, written as cubic Beziers."""
    d = [f"M{points[0][0]:.1f},{points[0][1]:.1f}"]
    for i in range(len(points) - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, len(points) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{c1[0]:.1f},{c1[1]:.1f} {c2[0]:.1f},{c2[1]:.1f} {p2[0]:.1f},{p2[1]:.1f}")
    return " ".join(d)


def stem_points(root_x, x0, base, height, amp, phase, steps=14):
    """From the root the stem bends over to its own column within the first third."""
    pts = []
    for i in range(steps + 1):
        t = i / steps
        bend = min(t * 3, 1)
        x = root_x + (x0 - root_x) * (1 - (1 - bend) ** 2)
        wobble = amp * math.sin(phase + t * math.pi * 3) * (0.4 + 0.6 * t)
        pts.append((x + wobble, base - t * height))
    return pts


def flower(x, y, r, colors):
    petal, heart = colors
    out = [el("circle", cx=x + r * 0.7 * math.cos(math.radians(a)),
              cy=y + r * 0.7 * math.sin(math.radians(a)), r=r * 0.55, fill=petal)
           for a in range(-90, 270, 72)]
    out.append(el("circle", cx=x, cy=y, r=r * 0.4, fill=heart))
    return group(out)


def tendril(x, y, side, dark):
    d = f"M{x:.1f},{y:.1f} q{side * 8},-4 {side * 9},-11 q0,-5 {side * -4},-4 q-3,1 -1,4"
    return el("path", d=d, fill="none", stroke=dark, stroke_width=1.6, stroke_linecap="round")


def stem(svg, style, root_x, x0, base, height, amp, phase, seed, leaf_step):
    dark, light = style["stem"]
    pts = stem_points(root_x, x0, base, height, amp, phase)
    d = smooth(pts)
    out = [el("path", d=d, fill="none", stroke=dark, stroke_width=8, stroke_linecap="round"),
           el("path", d=d, fill="none", stroke=light, stroke_width=4.6, stroke_linecap="round"),
           el("path", d=d, fill="none", stroke="#ffffff", stroke_width=1.2, opacity=0.45,
              stroke_linecap="round", transform="translate(-1.2 0)")]
    leaf_fill = svg.linear("lf", [(0, style["leaf"][0]), (1, style["leaf"][1])])
    for k, (x, y) in enumerate(pts[2:-1:leaf_step]):
        side = 1 if (k + seed) % 2 == 0 else -1
        angle = -35 if side == 1 else -145
        size = (14 + 4 * ((k + seed) % 2)) * (1 + 0.3 * (leaf_step - 1))
        out.append(outlined_leaf(x + side * 2, y, size, angle, leaf_fill))
        if (k + seed) % 3 == 1:
            out.append(tendril(x - side * 3, y - 6, -side, dark))
    tip = pts[-1]
    out.append(outlined_leaf(tip[0], tip[1] + 2, 17, -90, leaf_fill))
    for k in range(seed % 2, len(pts) - 2, 5):
        x, y = pts[k + 1]
        out.append(flower(x + 6, y - 8, 6, style["flower"]))
    return group(out)


def tree(name):
    w, h, below, stems, style, leaf_step = TREES[name]
    base = h - below
    pivot = f"0.5,{below / h:.3f}"
    svg = Svg(name, w, h, pivot=pivot)
    height = base - 22
    margin = 26
    pitch = (w - 2 * margin) / max(stems - 1, 1)
    for i in range(stems):
        x0 = w / 2 if stems == 1 else margin + i * pitch
        root_x = w / 2 if stems == 3 else x0
        amp = 8 if stems < 12 else 6
        svg.add(stem(svg, style, root_x, x0, base, height - 12 * (i % 2), amp, i * 1.7, i,
                     leaf_step))
    if style is RED:
        for i, (x, y) in enumerate(((30, 60), (140, 90), (85, 40), (60, 150), (120, 200))):
            svg.add(el("circle", cx=x, cy=y, r=3 + i % 2, fill="#ffb02a", opacity=0.9),
                    twinkle(x, y, 6, "#fff2a0", 0.9))
    return svg


def sprites():
    for name in TREES:
        yield tree(name)
