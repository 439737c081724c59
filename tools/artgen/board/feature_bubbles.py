"""Special bubbles: rainbow, metal, spike, frozen, death, cloud, dragon egg, neutral, gift,
lantern drain, smoke and cannon."""
import math

from bubblekit import PALETTES, ball_body, gloss, shading
from svgdoc import Svg, el, group

RAINBOW = ["#ff4040", "#ff9a1f", "#ffe12a", "#46cf45", "#2f9bff", "#9a55f0"]


def wedge(cx, cy, r, a0, a1):
    p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
    p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    return (f"M{cx},{cy} L{p0[0]:.2f},{p0[1]:.2f} "
            f"A{r},{r} 0 0 1 {p1[0]:.2f},{p1[1]:.2f} Z")


def bubble_rainbow():
    svg = Svg("bubble_rainbow", 60, 60)
    step = 360 / len(RAINBOW)
    for i, color in enumerate(RAINBOW):
        a0 = -120 + i * step
        svg.add(el("path", d=wedge(30, 30, 28.5, a0, a0 + step + 0.6), fill=color))
    svg.add(el("circle", cx=30, cy=30, r=7, fill="#ffffff", opacity=0.35))
    shading(svg)
    svg.add(el("circle", cx=30, cy=30, r=27.8, fill="none", stroke="#ffffff",
               stroke_width=1.4, opacity=0.5))
    gloss(svg, 30, 30, 28.5)
    return svg


def rivet(svg, x, y):
    fill = svg.radial("rv", [(0, "#ffffff"), (0.5, "#c9d1da"), (1, "#59626e")],
                      fx=0.35, fy=0.3)
    return el("circle", cx=x, cy=y, r=2.7, fill=fill, stroke="#3b434d", stroke_width=0.7)


def bubble_metal():
    svg = Svg("bubble_metal", 60, 60)
    pal = PALETTES["metal"]
    ball_body(svg, pal)
    svg.add(el("circle", cx=30, cy=30, r=17, fill="none", stroke="#6b7580", stroke_width=2.2,
               opacity=0.8),
            el("circle", cx=30.6, cy=30.8, r=17, fill="none", stroke="#ffffff",
               stroke_width=1.1, opacity=0.7))
    for a in (45, 135, 225, 315):
        rad = math.radians(a)
        svg.add(rivet(svg, 30 + 22.5 * math.cos(rad), 30 + 22.5 * math.sin(rad)))
    sheen = svg.linear("sn", [(0, "#ffffff", 0), (0.5, "#ffffff", 0.55), (1, "#ffffff", 0)],
                       x1=0, y1=0, x2=1, y2=1)
    svg.add(el("path", d="M19,41 L41,19 L44,22 L22,44 Z", fill=sheen),
            el("circle", cx=30, cy=30, r=5, fill="#8d97a3", stroke="#4a535e", stroke_width=1))
    gloss(svg, 30, 30, 28.5)
    return svg


def bubble_spike():
    svg = Svg("bubble_spike", 60, 60)
    spike = svg.linear("sp", [(0, "#ffffff"), (0.6, "#b9c2ce"), (1, "#6c7684")])
    spikes = []
    for i in range(12):
        spikes.append(el("path", d="M-4.6,-18 L0,-29.3 L4.6,-18 Z", fill=spike,
                         stroke="#4a525e", stroke_width=0.9, stroke_linejoin="round",
                         transform=f"translate(30 30) rotate({i * 30 + 15})"))
    svg.add(group(spikes))
    pal = ("#d4a9e6", "#8a4ea6", "#4c2163", "#280b38")
    ball_body(svg, pal, r=20.5)
    svg.add(el("path", d="M22,25 l5,2.5 M38,25 l-5,2.5", stroke="#2a0d3a", stroke_width=2.2,
               stroke_linecap="round"),
            el("circle", cx=25.5, cy=30.5, r=2.3, fill="#2a0d3a"),
            el("circle", cx=34.5, cy=30.5, r=2.3, fill="#2a0d3a"),
            el("path", d="M25.5,37.5 q4.5,-3 9,0", fill="none", stroke="#2a0d3a",
               stroke_width=1.8, stroke_linecap="round"))
    gloss(svg, 30, 30, 20.5)
    return svg


ICE_FACETS = ["M30,6 L42,20 L30,27 L19,17 Z", "M42,20 L54,30 L44,40 L30,27 Z",
              "M19,17 L30,27 L22,42 L8,34 Z", "M30,27 L44,40 L34,53 L22,42 Z"]


def ice_facets(opacity):
    return [el("path", d=d, fill="#ffffff", opacity=opacity * (0.5 + 0.25 * (i % 2)),
               stroke="#ffffff", stroke_width=0.8, stroke_linejoin="round")
            for i, d in enumerate(ICE_FACETS)]


def frost(cx, cy, s, color, opacity):
    arms = "M0,-9 V9 M-7.8,-4.5 L7.8,4.5 M-7.8,4.5 L7.8,-4.5 " \
           "M-2.5,-7 L0,-5 L2.5,-7 M-2.5,7 L0,5 L2.5,7"
    return el("path", d=arms, fill="none", stroke=color, stroke_width=1.6, opacity=opacity,
              stroke_linecap="round", stroke_linejoin="round",
              transform=f"translate({cx} {cy}) scale({s})")


def bubble_frozen():
    svg = Svg("bubble_frozen", 60, 60)
    pal = PALETTES["ice"]
    ball_body(svg, pal)
    svg.add(group(ice_facets(0.3)))
    svg.add(frost(30, 31, 1.15, "#3d8fc4", 0.7))
    for x, y in ((12, 40), (46, 44), (48, 18)):
        svg.add(frost(x, y, 0.35, "#ffffff", 0.9))
    gloss(svg, 30, 30, 28.5)
    return svg


def ice_overlay():
    """A cracked ice shell drawn over a colour bubble; the colour shows through."""
    svg = Svg("ice_overlay", 60, 60)
    shell = svg.radial("is", [(0, "#e8fbff", 0.25), (0.6, "#bdeaff", 0.4), (0.9, "#8fd6f5", 0.7),
                              (1, "#ffffff", 0.9)])
    svg.add(el("circle", cx=30, cy=30, r=29, fill=shell))
    svg.add(group(ice_facets(0.25)))
    svg.add(el("path", d="M30,27 L36,18 M30,27 L20,31 L14,29 M30,27 L33,38 L39,41",
               fill="none", stroke="#ffffff", stroke_width=1.2, opacity=0.9,
               stroke_linecap="round", stroke_linejoin="round"))
    svg.add(el("circle", cx=30, cy=30, r=28.2, fill="none", stroke="#ffffff", stroke_width=1.6,
               opacity=0.85),
            el("circle", cx=30, cy=30, r=29.2, fill="none", stroke="#3d8fc4", stroke_width=0.8,
               opacity=0.6))
    for x, y in ((13, 41), (46, 45)):
        svg.add(frost(x, y, 0.4, "#ffffff", 0.95))
    gloss(svg, 30, 30, 28.5)
    return svg


SHARDS = [(24, 26, "M3,20 L10,2 L21,8 L19,23 Z"), (20, 26, "M2,9 L13,2 L18,20 L7,24 Z"),
          (20, 18, "M2,12 L9,2 L18,6 L12,16 Z")]


def ice_shards():
    for i, (w, h, d) in enumerate(SHARDS, start=1):
        svg = Svg(f"ice_shard_{i}", w, h)
        fill = svg.linear("sh", [(0, "#ffffff"), (0.5, "#c9efff"), (1, "#6fc0ea")],
                          x1=0, y1=0, x2=1, y2=1)
        svg.add(el("path", d=d, fill=fill, stroke="#3d8fc4", stroke_width=1,
                   stroke_linejoin="round"),
                el("path", d=d, fill="none", stroke="#ffffff", stroke_width=0.8, opacity=0.8,
                   transform=f"translate({w * 0.06:.2f} {h * 0.06:.2f}) scale(0.88)"))
        yield svg


def bubble_death():
    svg = Svg("bubble_death", 60, 60)
    ball_body(svg, PALETTES["death"])
    svg.add(el("circle", cx=30, cy=30, r=26.4, fill="none", stroke="#ff3d64", stroke_width=1.6,
               opacity=0.55))
    bone = "#f5eefc"
    svg.add(el("circle", cx=30, cy=27, r=12, fill=bone),
            el("rect", x=23, y=31, width=14, height=10, rx=3, fill=bone),
            el("ellipse", cx=25.3, cy=27.5, rx=3.6, ry=4.1, fill="#1c1226"),
            el("ellipse", cx=34.7, cy=27.5, rx=3.6, ry=4.1, fill="#1c1226"),
            el("circle", cx=26, cy=26.6, r=1.1, fill="#ff4d6d"),
            el("circle", cx=35.4, cy=26.6, r=1.1, fill="#ff4d6d"),
            el("path", d="M30,31 l-1.8,3 h3.6 Z", fill="#1c1226"),
            el("path", d="M26.5,37 V41 M30,37 V41 M33.5,37 V41", stroke="#1c1226",
               stroke_width=1.3, stroke_linecap="round"))
    gloss(svg, 30, 30, 28.5)
    return svg


CLOUD_LOBES = [(30, 36, 15), (16, 36, 11), (44, 36, 11), (21, 25, 11), (39, 25, 12), (30, 18, 10)]


def cloud_shape(svg, lobes, gid, outline):
    fill = svg.linear(gid, [(0, "#ffffff"), (0.65, "#eef6ff"), (1, "#bcd5f0")])
    out = [el("circle", cx=x, cy=y, r=r + 1.2, fill=outline) for x, y, r in lobes]
    out += [el("circle", cx=x, cy=y, r=r, fill=fill) for x, y, r in lobes]
    return group(out)


def bubble_cloud():
    svg = Svg("bubble_cloud", 60, 60)
    svg.add(cloud_shape(svg, CLOUD_LOBES, "cl", "#8fb0d8"))
    svg.add(el("ellipse", cx=24, cy=20, rx=6, ry=3, fill="#ffffff", opacity=0.95,
               transform="rotate(-25 24 20)"),
            el("path", d="M14,43 Q30,50 46,43", fill="none", stroke="#a9c5e6", stroke_width=1.5,
               stroke_linecap="round", opacity=0.8))
    return svg


PUFFS = [(30, 24, [(11, 14, 8), (19, 12, 8), (15, 9, 6)]),
         (26, 20, [(9, 12, 6.5), (16, 11, 7), (13, 8, 5)]),
         (20, 16, [(8, 9, 5.5), (13, 8, 5)])]


def cloud_puffs():
    for i, (w, h, lobes) in enumerate(PUFFS, start=1):
        svg = Svg(f"cloud_puff_{i}", w, h)
        svg.add(cloud_shape(svg, lobes, "cl", "#a9c5e6"))
        yield svg


EGG = "M30,3.5 C42,3.5 50.5,22 50.5,36 C50.5,49 41.5,57 30,57 C18.5,57 9.5,49 9.5,36 " \
      "C9.5,22 18,3.5 30,3.5 Z"


def bubble_dragon_egg():
    svg = Svg("bubble_dragon_egg", 60, 60)
    fill = svg.radial("eg", [(0, "#ffe0b0"), (0.45, "#ff6a2a"), (0.85, "#b81a10"), (1, "#6a0a08")],
                      cx=0.4, cy=0.38, r=0.7, fx=0.36, fy=0.3)
    svg.add(el("path", d=EGG, fill=fill))
    scales = []
    for row, y in enumerate((20, 29, 38, 47)):
        n = 3 if row in (0, 3) else 4
        for k in range(n):
            x = 30 + (k - (n - 1) / 2) * 9
            scales.append(el("path", d=f"M{x - 4.5:.1f},{y} q4.5,6 9,0", fill="none",
                             stroke="#ffd24a", stroke_width=1.5, stroke_linecap="round"))
    svg.add(group(scales, opacity=0.75))
    for x, y, c in ((21, 25, "#2f9bff"), (40, 31, "#46cf45"), (25, 44, "#ffe12a")):
        svg.add(el("circle", cx=x, cy=y, r=2.2, fill=c, stroke="#ffffff", stroke_width=0.8))
    svg.add(el("path", d="M22,12 l3,3 l3,-2 l3,3 l3,-2.5 l3,3", fill="none", stroke="#fff2a0",
               stroke_width=1.4, stroke_linejoin="round", stroke_linecap="round"),
            el("path", d=EGG, fill="none", stroke="#5a0806", stroke_width=1.3, opacity=0.7))
    svg.add(el("ellipse", cx=21, cy=18, rx=5, ry=8, fill="#ffffff", opacity=0.55,
               transform="rotate(28 21 18)"),
            el("ellipse", cx=20, cy=14.5, rx=1.8, ry=3, fill="#ffffff", opacity=0.95,
               transform="rotate(28 20 14.5)"))
    return svg


def glass(svg, r=28.5):
    """See-through bubble: a faint tint, brighter towards the rim."""
    fill = svg.radial("gs", [(0, "#ffffff", 0.08), (0.7, "#dff3ff", 0.2), (0.93, "#bfe4ff", 0.55),
                             (1, "#ffffff", 0.8)])
    svg.add(el("circle", cx=30, cy=30, r=r, fill=fill),
            el("circle", cx=30, cy=30, r=r - 0.6, fill="none", stroke="#7fb2d9", stroke_width=1.2,
               opacity=0.8))


def bubble_neutral():
    svg = Svg("bubble_neutral", 60, 60)
    glass(svg)
    gloss(svg, 30, 30, 28.5)
    return svg


def bubble_gift():
    svg = Svg("bubble_gift", 60, 60)
    glass(svg)
    box = svg.linear("bx", [(0, "#ff7fb0"), (1, "#d8245e")])
    lid = svg.linear("ld", [(0, "#ff9cc4"), (1, "#e83a72")])
    svg.add(el("rect", x=17.5, y=28, width=25, height=18, rx=2.5, fill=box, stroke="#8e1040",
               stroke_width=1),
            el("rect", x=15.5, y=22.5, width=29, height=7.5, rx=2, fill=lid, stroke="#8e1040",
               stroke_width=1),
            el("rect", x=27.5, y=22.5, width=5, height=23.5, fill="#ffd52a", stroke="#c98a00",
               stroke_width=0.7),
            el("path", d="M30,22.5 C23,13 15.5,17 21,22.5 Z M30,22.5 C37,13 44.5,17 39,22.5 Z",
               fill="#ffd52a", stroke="#c98a00", stroke_width=1, stroke_linejoin="round"),
            el("circle", cx=30, cy=22.3, r=2.6, fill="#ffe56a", stroke="#c98a00",
               stroke_width=0.8))
    gloss(svg, 30, 30, 28.5)
    return svg


def spiral(turns, r0, r1, phase, steps=40):
    pts = []
    for i in range(steps + 1):
        t = i / steps
        a = math.radians(phase + t * turns * 360)
        r = r0 + (r1 - r0) * t
        pts.append(f"{30 + r * math.cos(a):.2f},{30 + r * math.sin(a):.2f}")
    return "M" + " L".join(pts)


def bubble_lantern_drain():
    svg = Svg("bubble_lantern_drain", 60, 60)
    ball_body(svg, PALETTES["drain"])
    arms = []
    for k, color in enumerate(("#ff5a5a", "#3fa8ff", "#4fd84a", "#ffd52a")):
        d = spiral(0.55, 3, 23, k * 90)
        arms.append(el("path", d=d, fill="none", stroke="#aab6ff", stroke_width=2.4,
                       stroke_linecap="round", opacity=0.75))
        a = math.radians(k * 90 + 0.55 * 360)
        arms.append(el("circle", cx=30 + 22 * math.cos(a), cy=30 + 22 * math.sin(a), r=3.2,
                       fill=color, stroke="#ffffff", stroke_width=0.9))
    svg.add(group(arms))
    hole = svg.radial("ho", [(0, "#000000"), (1, "#151a4a", 0)])
    svg.add(el("circle", cx=30, cy=30, r=8, fill=hole))
    gloss(svg, 30, 30, 28.5)
    return svg


def bubble_smoke():
    svg = Svg("bubble_smoke", 60, 60)
    ball_body(svg, PALETTES["smoke"])
    puff = "#ffffff"
    svg.add(el("path", d="M17,38 C12,38 12,31 17,31 C17,25 25,24 27,28 C29,23 37,23 38,29 "
                          "C44,28 46,37 40,38 Z", fill=puff, opacity=0.9, stroke="#8b8e9c",
               stroke_width=1.2, stroke_linejoin="round"),
            el("path", d="M27,21 C25,18 29,16 31,17 C33,14 37,16 36,19", fill="none",
               stroke="#ffffff", stroke_width=2, stroke_linecap="round", opacity=0.9))
    gloss(svg, 30, 30, 28.5)
    return svg


def bubble_cannon():
    svg = Svg("bubble_cannon", 60, 60)
    ball_body(svg, PALETTES["steel"])
    barrel = svg.linear("br", [(0, "#3a414d"), (0.35, "#c3ccd8"), (0.6, "#8a94a3"),
                               (1, "#2c323c")], x1=0, y1=0, x2=1, y2=0)
    svg.add(el("rect", x=23.5, y=7, width=13, height=22, rx=2, fill=barrel, stroke="#151920",
               stroke_width=1),
            el("rect", x=21, y=3, width=18, height=7, rx=2.5, fill=barrel, stroke="#151920",
               stroke_width=1),
            el("ellipse", cx=30, cy=4.6, rx=6.5, ry=1.6, fill="#0c0f14"))
    for k, color in enumerate(("#f23b3b", "#2e98f7", "#ffd51c", "#46c83a")):
        a = math.radians((150, 120, 60, 30)[k])
        svg.add(el("circle", cx=30 + 19 * math.cos(a), cy=30 + 19 * math.sin(a), r=3.4,
                   fill=color, stroke="#ffffff", stroke_width=1))
    hub = svg.radial("hb", [(0, "#e6ebf2"), (0.6, "#8a94a3"), (1, "#3a414d")], fx=0.35, fy=0.3)
    svg.add(el("circle", cx=30, cy=31, r=8, fill=hub, stroke="#151920", stroke_width=1))
    gloss(svg, 30, 30, 28.5)
    return svg


def sprites():
    yield bubble_rainbow()
    yield bubble_metal()
    yield bubble_spike()
    yield bubble_frozen()
    yield ice_overlay()
    yield from ice_shards()
    yield bubble_death()
    yield bubble_cloud()
    yield from cloud_puffs()
    yield bubble_dragon_egg()
    yield bubble_neutral()
    yield bubble_gift()
    yield bubble_lantern_drain()
    yield bubble_smoke()
    yield bubble_cannon()
