"""The eagles of the all-four-elements blast. They fly right to left, so they face left.

`eagle` is the whole bird for a simple sprite; `eagle_body`, `eagle_wing_up` and
`eagle_wing_down` are rig parts: each wing's pivot is its shoulder, which sits on the body
at SHOULDER (px from the body's top-left corner)."""
from svgdoc import Svg, el, group

BODY_W, BODY_H = 120, 70
SHOULDER = (62, 30)
WING_W, WING_H = 110, 90
WING_ROOT = (30, 82)

WING = ("M30,82 C28,58 40,30 70,14 L92,3 L86,13 L104,9 L92,21 L108,21 L94,31 L106,36 "
        "L89,41 Q80,52 70,53 Q66,61 56,63 Q52,71 42,73 Q38,80 30,82 Z")
FEATHERS = ("M40,70 C50,60 60,50 74,44 M50,61 C60,52 72,40 88,32 M60,50 C70,40 80,28 94,20 "
            "M66,38 C74,28 82,18 90,10")


def wing_group(svg, dark=False):
    top, bottom = ("#8a5028", "#3a1c08") if dark else ("#d08a44", "#5a3010")
    fill = svg.linear("wd" if dark else "wg", [(0, top), (0.55, top), (1, bottom)],
                      x1=0, y1=1, x2=1, y2=0)
    return group([el("path", d=WING, fill=fill, stroke="#3a1c08", stroke_width=2,
                     stroke_linejoin="round"),
                  el("path", d=FEATHERS, fill="none", stroke="#3a1c08", stroke_width=1.3,
                     stroke_linecap="round", opacity=0.55),
                  el("path", d="M33,76 C32,58 42,34 68,18", fill="none", stroke="#f6d49a",
                     stroke_width=2.2, stroke_linecap="round", opacity=0.8)])


def body_parts(svg):
    fill = svg.linear("bd", [(0, "#b87440"), (1, "#5e3214")])
    beak = svg.linear("bk", [(0, "#ffe066"), (1, "#f09a0a")])
    return [
        el("path", d="M94,36 L118,30 L114,40 L119,46 L110,48 L112,56 L92,48 Z", fill="#f2efe6",
           stroke="#3a1c08", stroke_width=1.6, stroke_linejoin="round"),
        el("ellipse", cx=66, cy=40, rx=34, ry=17, fill=fill, stroke="#3a1c08", stroke_width=2),
        el("path", d="M60,55 l-3,8 M66,56 l0,8 M72,55 l3,8", stroke="#f0a00a", stroke_width=3,
           stroke_linecap="round"),
        el("circle", cx=30, cy=30, r=16, fill="#f7f4ec", stroke="#3a1c08", stroke_width=2),
        el("path", d="M16,26 C10,26 5,31 6,38 C9,35 12,34 16,35 Z", fill=beak, stroke="#3a1c08",
           stroke_width=1.5, stroke_linejoin="round"),
        el("ellipse", cx=24, cy=26, rx=3.4, ry=4, fill="#2a160a"),
        el("circle", cx=23, cy=24.6, r=1.3, fill="#ffffff"),
        el("path", d="M19,20.5 L29,22", stroke="#3a1c08", stroke_width=2.2, stroke_linecap="round"),
    ]


def eagle_body():
    svg = Svg("eagle_body", BODY_W, BODY_H)
    svg.add(*body_parts(svg))
    return svg


def wing_pivot(root_y_from_top):
    return f"{WING_ROOT[0] / WING_W:.3f},{(WING_H - root_y_from_top) / WING_H:.3f}"


def eagle_wing_up():
    svg = Svg("eagle_wing_up", WING_W, WING_H, pivot=wing_pivot(WING_ROOT[1]))
    svg.add(wing_group(svg))
    return svg


def eagle_wing_down():
    """The same wing folded down: mirrored about the shoulder's row and a little shorter."""
    root_y = WING_H - WING_ROOT[1]
    svg = Svg("eagle_wing_down", WING_W, WING_H, pivot=wing_pivot(root_y))
    svg.add(group([wing_group(svg)],
                  transform=f"translate(0 {root_y}) scale(1 -0.85) translate(0 {-WING_ROOT[1]})"))
    return svg


def eagle():
    svg = Svg("eagle", 180, 130)
    bx, by = 30, 50
    sx, sy = bx + SHOULDER[0] - WING_ROOT[0], by + SHOULDER[1] - WING_ROOT[1]
    svg.add(group([wing_group(svg, dark=True)],
                  transform=f"translate({sx + 14} {sy + 2}) rotate(18 {WING_ROOT[0]} {WING_ROOT[1]})"))
    svg.add(group(body_parts(svg), transform=f"translate({bx} {by})"))
    svg.add(group([wing_group(svg)], transform=f"translate({sx} {sy})"))
    return svg


def sprites():
    yield eagle()
    yield eagle_body()
    yield eagle_wing_up()
    yield eagle_wing_down()
