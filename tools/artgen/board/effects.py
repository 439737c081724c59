"""Short-lived effects: element cells, bursts, particles, glows and the -2 / +2 texts.

Sizes are in the board's 60 px per cell; a cell effect is a little larger than its cell so
that neighbouring cells blend into one blast."""
import math

from bubbles import FLAME
from glyphs import SYMBOLS, lettering, star_path
from svgdoc import Svg, el, group

ELEMENT_COLORS = ["#ff5a2a", "#2fb6ff", "#5ad43a", "#ffd21c"]


def soft_glow(svg, color, cx, cy, r, strength=0.9, gid="gw"):
    fill = svg.radial(gid, [(0, color, strength), (0.4, color, strength * 0.6), (1, color, 0)])
    svg.add(el("circle", cx=cx, cy=cy, r=r, fill=fill))


def twinkle(cx, cy, r, color="#ffffff", opacity=1.0):
    """A four-point sparkle."""
    k = r * 0.22
    d = (f"M{cx},{cy - r} Q{cx + k},{cy - k} {cx + r},{cy} Q{cx + k},{cy + k} {cx},{cy + r} "
         f"Q{cx - k},{cy + k} {cx - r},{cy} Q{cx - k},{cy - k} {cx},{cy - r} Z")
    return el("path", d=d, fill=color, opacity=opacity)


def fire_cell():
    """One cell of a fire blast; the flame points up and the board turns it outwards."""
    svg = Svg("fire_cell", 90, 90)
    soft_glow(svg, "#ff6a1a", 45, 50, 42, 0.8)
    outer = svg.linear("fo", [(0, "#ffb02a"), (1, "#e8300c")])
    mid = svg.linear("fm", [(0, "#fff07a"), (1, "#ff8a1a")])
    core = svg.linear("fc", [(0, "#ffffff"), (1, "#fff27a")])
    svg.add(el("path", d=FLAME, fill=outer, transform="translate(45 49) scale(2.75)"),
            el("path", d=FLAME, fill=mid, transform="translate(45 55) scale(1.85)"),
            el("path", d=FLAME, fill=core, transform="translate(45 61) scale(0.95)"))
    for x, y, r in ((20, 28, 2.2), (70, 22, 1.8), (64, 12, 1.3), (27, 14, 1.4)):
        svg.add(el("circle", cx=x, cy=y, r=r, fill="#ffd24a"))
    return svg


def droplet(x, y, angle, length, fill, stroke="#0a6fc2"):
    """A drop flying outwards from the centre, tail towards it."""
    w = length * 0.42
    d = (f"M0,{-length:.2f} C{w * 0.6:.2f},{-length * 0.45:.2f} {w:.2f},{-length * 0.2:.2f} "
         f"{w:.2f},0 A{w:.2f},{w:.2f} 0 1 1 {-w:.2f},0 "
         f"C{-w:.2f},{-length * 0.2:.2f} {-w * 0.6:.2f},{-length * 0.45:.2f} 0,{-length:.2f} Z")
    return el("path", d=d, fill=fill, stroke=stroke, stroke_width=0.9,
              transform=f"translate({x:.2f} {y:.2f}) rotate({angle + 180:.1f})")


def splash(svg, size, drops, ring):
    c = size / 2
    water = svg.radial("wb", [(0, "#e6fbff"), (0.5, "#4fcaf7"), (1, "#1a86d6")], fx=0.4, fy=0.35)
    soft_glow(svg, "#3fc8ff", c, c, c, 0.55)
    if ring:
        svg.add(el("circle", cx=c, cy=c, r=c * 0.62, fill="none", stroke="#bff2ff",
                   stroke_width=size * 0.06, opacity=0.85),
                el("circle", cx=c, cy=c, r=c * 0.62, fill="none", stroke="#ffffff",
                   stroke_width=size * 0.02))
    for i in range(drops):
        a = i * 360 / drops + 10
        rad = math.radians(a)
        dist = c * (0.62 if i % 2 == 0 else 0.5)
        svg.add(droplet(c + dist * math.sin(rad), c - dist * math.cos(rad), a,
                        size * (0.16 if i % 2 == 0 else 0.11), water))
    svg.add(el("circle", cx=c, cy=c, r=c * 0.3, fill=water, stroke="#0a6fc2", stroke_width=1),
            el("ellipse", cx=c - c * 0.1, cy=c - c * 0.13, rx=c * 0.12, ry=c * 0.07,
               fill="#ffffff", opacity=0.9))


def water_cell():
    svg = Svg("water_cell", 80, 80)
    splash(svg, 80, 8, ring=False)
    return svg


def water_burst():
    """The stronger water cell of a fire-and-water blast."""
    svg = Svg("water_burst", 100, 100)
    splash(svg, 100, 12, ring=True)
    return svg


def rays(svg, cx, cy, count, r0, r1, width, fill, offset=0.0):
    out = []
    for i in range(count):
        out.append(el("path", d=f"M{-width:.2f},{-r0:.2f} L0,{-r1:.2f} L{width:.2f},{-r0:.2f} Z",
                      fill=fill, transform=f"translate({cx} {cy}) rotate({offset + i * 360 / count:.1f})"))
    svg.add(group(out))


def earth_cell():
    """A golden sun cell ("EarthActive")."""
    svg = Svg("earth_cell", 80, 80)
    soft_glow(svg, "#ffc21c", 40, 40, 40, 0.75)
    ray = svg.linear("ry", [(0, "#fff6b0"), (1, "#ff9d0a")])
    rays(svg, 40, 40, 8, 14, 34, 5, ray)
    rays(svg, 40, 40, 8, 14, 26, 3.5, ray, offset=22.5)
    core = svg.radial("co", [(0, "#ffffff"), (0.5, "#fff27a"), (1, "#ffb21c")])
    svg.add(el("circle", cx=40, cy=40, r=15, fill=core, stroke="#f08a00", stroke_width=1))
    return svg


def sun_burst():
    """The travelling sun band cell ("SunExplore"): a white-hot star with long rays."""
    svg = Svg("sun_burst", 100, 100)
    soft_glow(svg, "#ffe04a", 50, 50, 50, 0.8)
    ray = svg.linear("ry", [(0, "#ffffff"), (1, "#ffc21c", 0.2)])
    rays(svg, 50, 50, 12, 8, 49, 4.5, ray)
    rays(svg, 50, 50, 12, 8, 32, 3, ray, offset=15)
    svg.add(twinkle(50, 50, 22, "#ffffff"),
            el("circle", cx=50, cy=50, r=10, fill="#ffffff"))
    return svg


def combine_flash():
    """Opening flash of the sun combinations: all four element colours meet in white."""
    svg = Svg("combine_flash", 200, 200)
    soft_glow(svg, "#fff6c8", 100, 100, 100, 0.9)
    for i, color in enumerate(ELEMENT_COLORS):
        a = math.radians(i * 90 - 45)
        svg.add(twinkle(100 + 58 * math.cos(a), 100 + 58 * math.sin(a), 16, color))
    svg.add(twinkle(100, 100, 70, "#ffffff", 0.95),
            el("circle", cx=100, cy=100, r=40, fill="none", stroke="#ffffff", stroke_width=5,
               opacity=0.8),
            el("circle", cx=100, cy=100, r=24, fill="#ffffff"))
    return svg


def dragon_burst():
    """The all-four-elements blast: rays in the four element colours around a white heart."""
    svg = Svg("dragon_burst", 260, 260)
    soft_glow(svg, "#ff9a3a", 130, 130, 130, 0.85)
    for i in range(16):
        color = ELEMENT_COLORS[i % 4]
        svg.add(el("path", d="M-11,-40 Q0,-90 0,-126 Q0,-90 11,-40 Z", fill=color,
                   stroke="#ffffff", stroke_width=2, stroke_linejoin="round",
                   transform=f"translate(130 130) rotate({i * 22.5})"))
    svg.add(el("path", d=FLAME, fill="#fff27a", transform="translate(130 128) scale(3.2)"),
            el("circle", cx=130, cy=130, r=36, fill="#ffffff", opacity=0.9),
            twinkle(130, 130, 60, "#ffffff"))
    for i, color in enumerate(ELEMENT_COLORS * 2):
        a = math.radians(i * 45 + 22.5)
        svg.add(twinkle(130 + 88 * math.cos(a), 130 + 88 * math.sin(a), 9, "#ffffff"),
                el("circle", cx=130 + 70 * math.cos(a), cy=130 + 70 * math.sin(a), r=6,
                   fill=color, stroke="#ffffff", stroke_width=2))
    return svg


CONFETTI = ["#ff5a7a", "#ffd21c", "#2fb6ff", "#5ad43a", "#b26cff", "#ff9a1f"]


def gift_burst():
    """A gift bubble opening: confetti and sparkles."""
    svg = Svg("gift_burst", 120, 120)
    soft_glow(svg, "#fff0f6", 60, 60, 58, 0.85)
    for i in range(14):
        a = i * 360 / 14
        rad = math.radians(a)
        dist = 42 if i % 2 == 0 else 30
        x, y = 60 + dist * math.cos(rad), 60 + dist * math.sin(rad)
        svg.add(el("rect", x=-4, y=-2.2, width=8, height=4.4, rx=1,
                   fill=CONFETTI[i % len(CONFETTI)],
                   transform=f"translate({x:.2f} {y:.2f}) rotate({a * 1.7:.1f})"))
    for x, y, r in ((60, 60, 20), (30, 34, 7), (88, 40, 8), (84, 88, 6), (34, 86, 7)):
        svg.add(twinkle(x, y, r, "#ffffff"))
    return svg


def pop_burst():
    """The pop of a plain bubble, drawn white so the game can tint it with the colour."""
    svg = Svg("pop_burst", 90, 90)
    svg.add(el("circle", cx=45, cy=45, r=30, fill="none", stroke="#ffffff", stroke_width=5,
               opacity=0.8),
            el("circle", cx=45, cy=45, r=30, fill="none", stroke="#ffffff", stroke_width=1.6))
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        svg.add(el("circle", cx=45 + 39 * math.cos(a), cy=45 + 39 * math.sin(a),
                   r=4 if i % 2 else 3, fill="#ffffff"))
    for i in range(4):
        a = math.radians(i * 90)
        svg.add(twinkle(45 + 20 * math.cos(a), 45 + 20 * math.sin(a), 6, "#ffffff", 0.9))
    return svg


def death_burst():
    """A death bubble going off: a dark purple puff with red sparks."""
    svg = Svg("death_burst", 120, 120)
    soft_glow(svg, "#ff2d55", 60, 60, 60, 0.5)
    for i in range(10):
        a = math.radians(i * 36)
        svg.add(el("circle", cx=60 + 26 * math.cos(a), cy=60 + 26 * math.sin(a), r=15,
                   fill="#3a2c4c", stroke="#1c1226", stroke_width=1.5))
    svg.add(el("circle", cx=60, cy=60, r=28, fill="#4a3a60"))
    for i in range(8):
        a = math.radians(i * 45 + 20)
        svg.add(twinkle(60 + 50 * math.cos(a), 60 + 50 * math.sin(a), 7, "#ff4d6d"))
    return svg


def particles():
    star = Svg("particle_star", 24, 24)
    fill = star.linear("st", [(0, "#fff6a8"), (1, "#ffb21c")])
    star.add(el("path", d=star_path(11, 4.8, cx=12, cy=12.5), fill=fill, stroke="#d97a00",
                stroke_width=1, stroke_linejoin="round"))
    yield star
    sparkle = Svg("particle_sparkle", 24, 24)
    soft_glow(sparkle, "#ffffff", 12, 12, 12, 0.6)
    sparkle.add(twinkle(12, 12, 11.5))
    yield sparkle
    drop = Svg("particle_drop", 16, 22)
    fill = drop.linear("dr", [(0, "#c8f4ff"), (1, "#1a86d6")])
    drop.add(el("path", d=SYMBOLS["drop"], fill=fill, stroke="#0a6fc2", stroke_width=1.2,
                transform="translate(8 12) scale(0.72 0.8)"))
    yield drop
    leaf = Svg("particle_leaf", 22, 16)
    fill = leaf.linear("lf", [(0, "#d8ff8a"), (1, "#3faa2a")])
    leaf.add(el("path", d="M2,8 C6,1 14,1 20,8 C14,15 6,15 2,8 Z", fill=fill, stroke="#1f6e1a",
                stroke_width=1.1),
             el("path", d="M4,8 H17", stroke="#1f6e1a", stroke_width=0.9, opacity=0.7))
    yield leaf
    ember = Svg("particle_ember", 16, 16)
    soft_glow(ember, "#ff7a1a", 8, 8, 8, 1.0)
    ember.add(el("circle", cx=8, cy=8, r=3.2, fill="#fff2a0"))
    yield ember


def kit_arrival_glow():
    svg = Svg("kit_arrival_glow", 140, 140)
    soft_glow(svg, "#fff2b0", 70, 70, 70, 0.9)
    for i in range(8):
        a = math.radians(i * 45)
        r = 9 if i % 2 == 0 else 6
        svg.add(twinkle(70 + 48 * math.cos(a), 70 + 48 * math.sin(a), r, "#ffffff"))
    svg.add(el("circle", cx=70, cy=70, r=36, fill="none", stroke="#ffffff", stroke_width=3,
               opacity=0.7))
    return svg


LANTERN_PARTICLE = {"red": "#ff4a3a", "blue": "#2e98f7", "green": "#46c83a", "yellow": "#ffc21c"}


def lantern_particles():
    for color, value in LANTERN_PARTICLE.items():
        svg = Svg(f"lantern_particle_{color}", 36, 36)
        soft_glow(svg, value, 18, 18, 18, 1.0)
        svg.add(el("circle", cx=18, cy=18, r=11, fill=value, stroke="#ffffff", stroke_width=1.5),
                el("circle", cx=18, cy=18, r=5.5, fill="#ffffff", opacity=0.95),
                twinkle(18, 18, 13, "#ffffff", 0.9))
        yield svg


def big_text(name, text, colors):
    dark, fill = colors
    svg = Svg(name, 110, 70)
    # In the glyphs' own units: a flat "-" has no height to stretch a bounding-box gradient on.
    grad = svg.linear("tx", [(0, "#ffffff"), (0.35, fill[0]), (1, fill[1])],
                      x1=0, y1=-11, x2=0, y2=11, user=True)
    svg.add(lettering(text, 55, 35, 1.95, [(dark, 11), ("#ffffff", 7.6), (grad, 4.4)], gap=3))
    return svg


def score_digits():
    """Golden digits of the floating score text; the game lays them out side by side."""
    for digit in "0123456789":
        svg = Svg(f"score_digit_{digit}", 30, 40)
        grad = svg.linear("tx", [(0, "#ffffff"), (0.4, "#fff0a0"), (1, "#ffb21c")],
                          x1=0, y1=-11, x2=0, y2=11, user=True)
        svg.add(lettering(digit, 15, 20, 1.25, [("#6a3600", 10), ("#ffffff", 6.6), (grad, 3.6)]))
        yield svg


def score_star():
    svg = Svg("score_star", 48, 48)
    fill = svg.linear("st", [(0, "#fffbd0"), (0.45, "#ffd21c"), (1, "#f08a00")])
    d = star_path(22, 10, cx=24, cy=25.5)
    svg.add(el("path", d=d, fill="#8a4a00", stroke="#8a4a00", stroke_width=4,
               stroke_linejoin="round"),
            el("path", d=d, fill=fill),
            el("path", d=star_path(13, 6, cx=24, cy=25.5), fill="#ffffff", opacity=0.25),
            el("ellipse", cx=18.5, cy=16, rx=4, ry=2.2, fill="#ffffff", opacity=0.9,
               transform="rotate(-30 18.5 16)"))
    return svg


def sprites():
    yield fire_cell()
    yield water_cell()
    yield water_burst()
    yield earth_cell()
    yield sun_burst()
    yield combine_flash()
    yield dragon_burst()
    yield gift_burst()
    yield pop_burst()
    yield death_burst()
    yield from particles()
    yield kit_arrival_glow()
    yield from lantern_particles()
    yield big_text("text_minus2", "-2", ("#5c0d12", ("#ff7a5a", "#e0202a")))
    yield big_text("text_plus2", "+2", ("#0d4012", ("#8ef06a", "#26a82a")))
    yield score_star()
    yield from score_digits()
