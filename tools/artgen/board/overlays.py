"""Charges drawn around the loaded bubble when a lantern puts its element into it.

The overlay is a child of the bubble's body, so it shares its 60 px scale: the bubble's
rim lies at radius 28.5 of this 96 x 96 canvas and the charge lives outside it. Several
charges can be stacked on one bubble."""
import math

from bubbles import FLAME, outlined_leaf
from svgdoc import Svg, el, group

C = 48
SIZE = 2 * C


def ring_glow(svg, color, strength=0.45):
    fill = svg.radial("rg", [(0, color, 0), (0.6, color, 0), (0.66, color, strength),
                             (0.85, color, 0)])
    svg.add(el("circle", cx=C, cy=C, r=C, fill=fill))


def overlay_fire():
    svg = Svg("overlay_fire", SIZE, SIZE)
    ring_glow(svg, "#ff7a1a")
    outer = svg.linear("fo", [(0, "#fff27a"), (0.5, "#ff9a1f"), (1, "#e8400c")])
    tongues = []
    for i in range(14):
        a = i * 360 / 14
        s = 0.5 + 0.2 * (1 + math.cos(math.radians(a))) / 2
        tongues.append(el("path", d=FLAME, fill=outer, opacity=0.95,
                          transform=f"rotate({a:.1f} {C} {C}) translate({C} {C - 28}) "
                                    f"scale({s:.2f}) translate(0 -11)"))
    svg.add(group(tongues))
    return svg


def overlay_water():
    svg = Svg("overlay_water", SIZE, SIZE)
    ring_glow(svg, "#3fd0ff")
    wave = []
    for k in range(3):
        a0 = k * 120
        pts = []
        for i in range(31):
            a = math.radians(a0 + i * 3.4)
            r = 32 + 2.2 * math.sin(i / 30 * math.pi * 3)
            pts.append(f"{C + r * math.cos(a):.2f},{C + r * math.sin(a):.2f}")
        d = "M" + " L".join(pts)
        wave += [el("path", d=d, fill="none", stroke="#0a73c8", stroke_width=4.6,
                    stroke_linecap="round"),
                 el("path", d=d, fill="none", stroke="#9ef0ff", stroke_width=2.4,
                    stroke_linecap="round")]
    svg.add(group(wave))
    for a, r, s in ((100, 36, 2.6), (220, 35, 2.2), (340, 36, 2.8), (160, 32, 1.6),
                    (40, 31, 1.6), (280, 31, 1.5)):
        rad = math.radians(a)
        svg.add(el("circle", cx=C + r * math.cos(rad), cy=C + r * math.sin(rad), r=s,
                   fill="#e6fbff", stroke="#1b8fd6", stroke_width=0.8))
    return svg


def overlay_vine():
    svg = Svg("overlay_vine", SIZE, SIZE)
    ring_glow(svg, "#7be04a", 0.35)
    svg.add(el("circle", cx=C, cy=C, r=30.5, fill="none", stroke="#1f6e1a", stroke_width=3.6),
            el("circle", cx=C, cy=C, r=30.5, fill="none", stroke="#8be05a", stroke_width=1.5,
               stroke_dasharray="7 4"))
    lf = svg.linear("lf", [(0, "#eaffb0"), (1, "#8fdc3c")])
    for i in range(8):
        a = i * 45 + 10
        rad = math.radians(a)
        x, y = C + 31 * math.cos(rad), C + 31 * math.sin(rad)
        turn = 35 if i % 2 == 0 else -35
        svg.add(outlined_leaf(x, y, 9, a + turn, lf))
    return svg


def overlay_sun():
    svg = Svg("overlay_sun", SIZE, SIZE)
    ring_glow(svg, "#ffd23a", 0.5)
    ray = svg.linear("ry", [(0, "#fffbd0"), (1, "#ff9d0a")])
    rays = []
    for i in range(16):
        long = 14 if i % 2 == 0 else 9
        rays.append(el("path", d=f"M-4,-29 Q-1,{-29 - long * 0.6} 0,{-29 - long} "
                                 f"Q1,{-29 - long * 0.6} 4,-29 Z",
                       fill=ray, stroke="#e08a00", stroke_width=0.7, stroke_linejoin="round",
                       transform=f"translate({C} {C}) rotate({i * 22.5})"))
    svg.add(group(rays))
    svg.add(el("circle", cx=C, cy=C, r=29.3, fill="none", stroke="#ffe35a", stroke_width=1.6,
               opacity=0.9))
    return svg


def sprites():
    yield overlay_fire()
    yield overlay_water()
    yield overlay_vine()
    yield overlay_sun()
