"""Chain and lock pieces, bumpers, the morph question mark and the smoke clouds.

Chain and lock pieces lie along their row (0 degrees); the board turns the same sprite by
-60 or +60 degrees for the two diagonals, so the links repeat every 30 px and meet the
next piece at the cell edge whatever the direction.
"""
from bubblekit import gloss
from glyphs import lettering
from svgdoc import Svg, el, group

LINK_DARK = "#2f3540"


def metal_fill(svg, gid="mt"):
    return svg.linear(gid, [(0, "#ffffff"), (0.4, "#c5ccd6"), (0.75, "#8a94a2"),
                            (1, "#5a6270")])


def face_link(svg, x, y=30, rx=10, ry=7.4):
    fill = metal_fill(svg, "mr")
    return group([
        el("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill="none", stroke=LINK_DARK, stroke_width=6.2),
        el("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill="none", stroke=fill, stroke_width=3.9),
        el("path", d=f"M{x - rx * 0.6:.2f},{y - ry + 0.4:.2f} Q{x},{y - ry - 1:.2f} "
                     f"{x + rx * 0.6:.2f},{y - ry + 0.4:.2f}",
           fill="none", stroke="#ffffff", stroke_width=1, opacity=0.9, stroke_linecap="round")])


def edge_link(svg, x, y=30, half=9.5):
    fill = metal_fill(svg, "me")
    return group([
        el("rect", x=x - half, y=y - 3.6, width=2 * half, height=7.2, rx=3.6, fill=fill,
           stroke=LINK_DARK, stroke_width=1.2),
        el("path", d=f"M{x - half + 2.8:.2f},{y - 1.7:.2f} H{x + half - 2.8:.2f}",
           stroke="#ffffff", stroke_width=0.9, opacity=0.85, stroke_linecap="round")])


def end_ring(svg, x, y=30):
    fill = metal_fill(svg, "mr")
    stud = svg.radial("st", [(0, "#ffffff"), (0.5, "#b9c2ce"), (1, "#4a525e")], fx=0.35, fy=0.3)
    return group([
        el("circle", cx=x, cy=y, r=8.5, fill="none", stroke=LINK_DARK, stroke_width=6.4),
        el("circle", cx=x, cy=y, r=8.5, fill="none", stroke=fill, stroke_width=4.2),
        el("circle", cx=x, cy=y, r=3.6, fill=stud, stroke=LINK_DARK, stroke_width=0.9)])


def chain_16():
    svg = Svg("chain_16", 60, 60)
    svg.add(face_link(svg, 15), face_link(svg, 45))
    svg.add(edge_link(svg, 0), edge_link(svg, 30), edge_link(svg, 60))
    return svg


def chain_end(name, mirror):
    """The last piece of a chain: links from one cell edge, closed by a heavy ring.
    chain_35 ends on the left (its chain runs on to the right), chain_38 is its mirror."""
    svg = Svg(name, 60, 60)
    parts = [face_link(svg, 45), edge_link(svg, 60), edge_link(svg, 31), end_ring(svg, 15)]
    svg.add(group(parts, transform="matrix(-1 0 0 1 60 0)") if mirror else group(parts))
    return svg


LOCK_METALS = {"lock_19": ("#fff6b0", "#ffc928", "#c98400", "#6e4300"),
               "lock_44": ("#ffffff", "#bfd4ec", "#6f8fb8", "#2c4368"),
               "lock_47": ("#ffd8c8", "#f0825a", "#b2401f", "#5e1a08")}


def padlock(svg, metal):
    light, base, shade, dark = metal
    body = svg.linear("pb", [(0, light), (0.35, base), (1, shade)])
    shackle = metal_fill(svg, "ps")
    hole = "M30,33 a3,3 0 1 1 0.01,0 Z M28.6,36 h2.8 l1,5.5 h-4.8 Z"
    return group([
        el("path", d="M22.5,29 V22 A7.5,7.5 0 0 1 37.5,22 V29", fill="none", stroke=LINK_DARK,
           stroke_width=6.6, stroke_linecap="round"),
        el("path", d="M22.5,29 V22 A7.5,7.5 0 0 1 37.5,22 V29", fill="none", stroke=shackle,
           stroke_width=4, stroke_linecap="round"),
        el("rect", x=16.5, y=26.5, width=27, height=21, rx=4.5, fill=body, stroke=dark,
           stroke_width=1.4),
        el("path", d="M19.5,29.5 H40.5", stroke="#ffffff", stroke_width=1.3, opacity=0.8,
           stroke_linecap="round"),
        el("path", d=hole, fill=dark)])


def lock(name):
    svg = Svg(name, 60, 60)
    svg.add(face_link(svg, 15), face_link(svg, 45), edge_link(svg, 0), edge_link(svg, 60))
    svg.add(padlock(svg, LOCK_METALS[name]))
    return svg


BUMPERS = {"bumper_1": ("#ffc266", "#ff8a1f", "#b84a00"),
           "bumper_2": ("#9ff7ec", "#1fcfc0", "#0a7a74"),
           "bumper_3": ("#ffb0f6", "#e04ad8", "#8a1584")}


def bumper_marks(kind, dark):
    """What tells the three kinds apart besides colour: one bar, a bar with bounce arrows,
    or two bars."""
    bar = "#fffdf5"
    if kind == "bumper_3":
        return [el("rect", x=13, y=22.5, width=34, height=6, rx=3, fill=bar, stroke=dark,
                   stroke_width=1.2),
                el("rect", x=13, y=31.5, width=34, height=6, rx=3, fill=bar, stroke=dark,
                   stroke_width=1.2)]
    out = [el("rect", x=11, y=26, width=38, height=8, rx=4, fill=bar, stroke=dark,
              stroke_width=1.3)]
    if kind == "bumper_2":
        out.append(el("path", d="M25,20 L30,15 L35,20 M25,40 L30,45 L35,40", fill="none",
                      stroke="#ffffff", stroke_width=2.6, stroke_linecap="round",
                      stroke_linejoin="round"))
    return out


def bumper(name):
    svg = Svg(name, 60, 60)
    light, base, dark = BUMPERS[name]
    disk = svg.radial("dk", [(0, "#6b7486"), (0.7, "#2f3542"), (1, "#171b23")], fx=0.35, fy=0.3)
    ring = svg.linear("rg", [(0, light), (0.5, base), (1, dark)])
    svg.add(el("circle", cx=30, cy=30, r=28.5, fill=disk),
            el("circle", cx=30, cy=30, r=23.5, fill="none", stroke=ring, stroke_width=7),
            el("circle", cx=30, cy=30, r=27.9, fill="none", stroke="#0c0f14", stroke_width=1.2))
    lights = [el("circle", cx=30, cy=6.5, r=1.5, fill="#ffffff", opacity=0.9,
                 transform=f"rotate({a} 30 30)") for a in range(0, 360, 45)]
    svg.add(group(lights))
    svg.add(group(bumper_marks(name, dark)))
    gloss(svg, 30, 30, 28.5)
    return svg


def morph_question():
    svg = Svg("morph_question", 60, 60)
    svg.add(lettering("?", 30, 29, 1.45, [("#3b1670", 7.2), ("#ffffff", 4.2)]))
    return svg


SMOKE_LOBES = {"smoke_cloud": (170, 140, [(85, 78, 40), (48, 84, 30), (122, 84, 31), (62, 52, 28),
                                          (108, 50, 30), (85, 36, 26), (30, 100, 20),
                                          (140, 102, 20), (85, 108, 28)]),
               "smoke_small": (110, 90, [(55, 50, 26), (31, 55, 19), (79, 55, 20), (42, 33, 18),
                                         (69, 32, 19), (55, 68, 18)])}


def smoke(name):
    w, h, lobes = SMOKE_LOBES[name]
    svg = Svg(name, w, h)
    soft = svg.blur("bl", 4)
    fill = svg.linear("sm", [(0, "#fbfbfd"), (0.6, "#d9dbe3"), (1, "#9a9eab")],
                      x1=0, y1=0, x2=0, y2=h, user=True)
    svg.add(group([el("circle", cx=x, cy=y + 3, r=r, fill="#5d6170") for x, y, r in lobes],
                  filter=soft, opacity=0.45))
    svg.add(group([el("circle", cx=x, cy=y, r=r, fill=fill) for x, y, r in lobes]))
    curls = [el("path", d=f"M{x - r * 0.45:.1f},{y + r * 0.1:.1f} a{r * 0.32:.1f},{r * 0.32:.1f} "
                          f"0 1 1 {r * 0.5:.1f},{-r * 0.3:.1f}",
                fill="none", stroke="#ffffff", stroke_width=2.2, stroke_linecap="round",
                opacity=0.85) for x, y, r in lobes[:5]]
    svg.add(group(curls))
    return svg


def sprites():
    yield chain_16()
    yield chain_end("chain_35", mirror=False)
    yield chain_end("chain_38", mirror=True)
    for name in LOCK_METALS:
        yield lock(name)
    for name in BUMPERS:
        yield bumper(name)
    yield morph_question()
    for name in SMOKE_LOBES:
        yield smoke(name)
