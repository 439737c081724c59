"""Colour bubbles, their colour-blind twins and the four element bubbles."""
import math

from bubblekit import PALETTES, COLOR_ORDER, ball, ball_body, gloss, glow
from glyphs import symbol
from svgdoc import Svg, el, group

CB_SYMBOLS = {"blue": "drop", "red": "heart", "yellow": "star", "green": "leaf",
              "purple": "moon", "pink": "flower", "purple4": "diamond"}

# Element bubbles keep scale 1 on the board while colour bubbles are scaled down to the
# cell pitch (about 47 px on a phone), so their body is drawn at that size and the
# element's flames, rays or leaves use the margin around it.
ELEMENT_R = 23.5


def colour_bubble(name, pal_key, cb):
    svg = Svg(name, 60, 60)
    pal = PALETTES[pal_key]
    ball(svg, pal)
    if cb:
        svg.add(symbol(CB_SYMBOLS[name.split("_")[1]], 30, 31.5, 1.05, pal[3], pal[2]))
    return svg


def colour_bubbles():
    for color in COLOR_ORDER + ["purple4"]:
        pal_key = "purple" if color == "purple4" else color
        yield colour_bubble(f"bubble_{color}", pal_key, False)
        yield colour_bubble(f"bubble_{color}_cb", pal_key, True)


FLAME = ("M0,12 C-8,12 -11,5 -9,-1 C-7.5,-5 -4,-6 -4,-11 C-0.5,-8.5 0.8,-5.5 1,-3 "
         "C2.5,-6 5,-8.5 4.5,-13.5 C10,-8.5 11.5,0 9.5,5 C8,9.5 4.5,12 0,12 Z")
TONGUE = "M-4.5,0 C-4.5,-5 -1,-7 0.5,-13 C3,-8 4.5,-5 4.5,0 Z"


def flame(x, y, scale, fill, angle=0, **kw):
    """The game's flame shape (double tip), standing about 25 * scale tall, centred on x, y."""
    return el("path", d=FLAME, fill=fill,
              transform=f"translate({x:.2f} {y:.2f}) rotate({angle}) scale({scale})", **kw)


def bubble_fire():
    svg = Svg("bubble_fire", 60, 60)
    glow(svg, "#ff7a1a", 30, 30, 30, strength=0.55)
    outer = svg.linear("fo", [(0, "#ffe066"), (1, "#ff4a12")])
    tongues = []
    for a, s in ((-120, 0.26), (120, 0.26), (-85, 0.31), (85, 0.31), (-52, 0.35), (52, 0.35),
                 (-25, 0.38), (25, 0.38), (0, 0.4), (155, 0.22), (-155, 0.22)):
        tongues.append(el("path", d=FLAME, fill=outer,
                          transform=f"rotate({a} 30 30) translate(30 {30 - ELEMENT_R + 4}) "
                                    f"scale({s * 1.5:.2f} {s}) translate(0 -12)"))
    svg.add(group(tongues))
    ball_body(svg, PALETTES["fire"], r=ELEMENT_R)
    core = svg.linear("fc", [(0, "#fffbe0"), (0.5, "#fff06a"), (1, "#ffb820")])
    svg.add(flame(30, 31, 0.95, "#ffcf3a", stroke="#c2300a", stroke_width=1.2,
                  stroke_linejoin="round"),
            flame(30.3, 34, 0.5, core))
    gloss(svg, 30, 30, ELEMENT_R)
    return svg


def bubble_water():
    svg = Svg("bubble_water", 60, 60)
    glow(svg, "#3fd0ff", 30, 30, 30, strength=0.5)
    for a, s in ((-60, 1.0), (20, 0.8), (115, 0.9), (200, 0.7), (270, 0.6)):
        rad = math.radians(a)
        x, y = 30 + 26 * math.cos(rad), 30 + 26 * math.sin(rad)
        svg.add(el("circle", cx=x, cy=y, r=2.6 * s, fill="#bff2ff", stroke="#1b8fd6",
                   stroke_width=0.8))
    ball_body(svg, PALETTES["water"], r=ELEMENT_R)
    wave = "M-14,0 C-10,-5 -5,-5 -1,0 C3,5 8,5 12,0"
    svg.add(group([
        el("path", d=wave, fill="none", stroke="#ffffff", stroke_width=3.2, stroke_linecap="round"),
        el("path", d=wave, fill="none", stroke="#ffffff", stroke_width=3.2,
           stroke_linecap="round", transform="translate(1 8)", opacity=0.85),
    ], transform="translate(30 30)"))
    svg.add(el("path", d="M30,12.5 C32,16 35,18.5 35,21.5 A5,5 0 1 1 25,21.5 C25,18.5 28,16 30,12.5 Z",
               fill="#ffffff", opacity=0.9))
    gloss(svg, 30, 30, ELEMENT_R)
    return svg


def leaf(cx, cy, size, angle, fill, vein):
    d = f"M0,0 C{size * 0.3:.2f},{-size * 0.45:.2f} {size * 0.75:.2f},{-size * 0.4:.2f} {size:.2f},0 " \
        f"C{size * 0.75:.2f},{size * 0.4:.2f} {size * 0.3:.2f},{size * 0.45:.2f} 0,0 Z"
    return group([el("path", d=d, fill=fill),
                  el("path", d=f"M{size * 0.1:.2f},0 L{size * 0.8:.2f},0", stroke=vein,
                     stroke_width=0.9, stroke_linecap="round", opacity=0.7)],
                 transform=f"translate({cx:.2f} {cy:.2f}) rotate({angle})")


LEAF_INNER = "M0,0 C3,-4.5 7.5,-4 10,0 C7.5,4 3,4.5 0,0 Z"


def outlined_leaf(cx, cy, size, angle, fill):
    """A leaf of length `size` with a dark outline and vein, pointing along `angle`."""
    s = size / 10
    return group([el("path", d=LEAF_INNER, fill=fill, stroke="#1f6e1a", stroke_width=1.4 / s,
                     stroke_linejoin="round"),
                  el("path", d="M1,0 H8", stroke="#2d8a22", stroke_width=0.9 / s,
                     stroke_linecap="round", opacity=0.7)],
                 transform=f"translate({cx:.1f} {cy:.1f}) rotate({angle:.0f}) scale({s:.2f})")


def bubble_vine():
    svg = Svg("bubble_vine", 60, 60)
    glow(svg, "#7be04a", 30, 30, 30, strength=0.45)
    ball_body(svg, PALETTES["vine"], r=ELEMENT_R)
    lf = svg.linear("lf", [(0, "#eaffb0"), (1, "#8fdc3c")])
    ring = "M9,40 C4,26 12,10 27,7.5 M51,22 C56,35 48,50 33,52.5"
    svg.add(el("path", d=ring, fill="none", stroke="#1f6e1a", stroke_width=3.2,
               stroke_linecap="round"),
            el("path", d=ring, fill="none", stroke="#8be05a", stroke_width=1.3,
               stroke_linecap="round"))
    for cx, cy, a in ((10.5, 29, -160), (16, 14.5, -80), (49.5, 31, 20), (44, 45.5, 100)):
        svg.add(outlined_leaf(cx, cy, 9.5, a, lf))
    stem = "M30,45 C30,38 27,33 30,26 C32,22 31,19 30,17"
    svg.add(el("path", d=stem, fill="none", stroke="#1f6e1a", stroke_width=4.2,
               stroke_linecap="round"),
            el("path", d=stem, fill="none", stroke="#c9f77a", stroke_width=2,
               stroke_linecap="round"))
    for cx, cy, s, a in ((30, 33, 15, -25), (29.5, 27, 13, -150)):
        svg.add(outlined_leaf(cx, cy, s, a, lf))
    gloss(svg, 30, 30, ELEMENT_R)
    return svg


def bubble_sun():
    svg = Svg("bubble_sun", 60, 60)
    glow(svg, "#ffd23a", 30, 30, 30, strength=0.55)
    ray = svg.linear("ry", [(0, "#fff6a8"), (1, "#ff9d0a")])
    rays = []
    for i in range(12):
        a = i * 30
        long = 9 if i % 2 == 0 else 6
        rays.append(el("path", d=f"M-4.2,-21 Q-1,{-21 - long * 0.6} 0,{-21 - long} "
                                 f"Q1,{-21 - long * 0.6} 4.2,-21 Z", fill=ray,
                       stroke="#f08a00", stroke_width=0.6, stroke_linejoin="round",
                       transform=f"translate(30 30) rotate({a})"))
    svg.add(group(rays))
    ball_body(svg, PALETTES["sun"], r=ELEMENT_R)
    svg.add(el("circle", cx=30, cy=31, r=11, fill="#fff3a0", opacity=0.7),
            el("path", d="M24.5,29 q2,-2.5 4,0 M31.5,29 q2,-2.5 4,0", fill="none",
               stroke="#a8560a", stroke_width=1.6, stroke_linecap="round"),
            el("path", d="M25.5,33.5 q4.5,4.5 9,0", fill="none", stroke="#a8560a",
               stroke_width=1.6, stroke_linecap="round"),
            el("circle", cx=23.5, cy=33, r=1.8, fill="#ff8a5a", opacity=0.6),
            el("circle", cx=36.5, cy=33, r=1.8, fill="#ff8a5a", opacity=0.6))
    gloss(svg, 30, 30, ELEMENT_R)
    return svg


def sprites():
    yield from colour_bubbles()
    yield bubble_fire()
    yield bubble_water()
    yield bubble_vine()
    yield bubble_sun()
