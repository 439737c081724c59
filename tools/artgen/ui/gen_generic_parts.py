import math
from lib import *
from common import *


def pile_scene(d, cx, base, s, pfx="p"):
    d.add(g(ellipse(cx, base, 56 * s, 9 * s, fill="#000"), opacity=0.25, filter=d.blur(pfx + "sh", 3)))
    mound = d.rad(pfx + "m", [(0, "#ffe680"), (0.7, "#f5b421"), (1, "#c98209")], 0.45, 0.3, 0.7)
    d.add(path(f"M{n(cx - 54 * s)},{n(base - 2 * s)} C{n(cx - 50 * s)},{n(base - 62 * s)} {n(cx + 50 * s)},{n(base - 62 * s)} "
               f"{n(cx + 54 * s)},{n(base - 2 * s)} Z", fill=mound, stroke="#8a5205", stroke_width=2))
    spots = [(-10, -44), (12, -46), (-24, -34), (0, -36), (24, -32), (-38, -20), (-14, -24), (10, -25),
             (34, -20), (-44, -6), (-22, -9), (0, -10), (22, -9), (44, -6)]
    t1 = coin_tilted(d, cx - 28 * s, base - 40 * s, 15 * s, rot=-18, pfx=pfx + "t1")
    t3 = coin_tilted(d, cx + 2 * s, base - 60 * s, 16 * s, rot=-4, pfx=pfx + "t3")
    t2 = coin_tilted(d, cx + 30 * s, base - 30 * s, 14 * s, rot=20, pfx=pfx + "t2")
    d.add(t3)
    for i, (dx, dy) in enumerate(spots):
        d.add(coin_disc_side(d, cx + dx * s, base + dy * s, 13 * s, 5.5 * s, 3.5 * s, pfx=pfx + "d"))
        if i == 4:
            d.add(t1)
        if i == 8:
            d.add(t2)


def chest(d, cx, base, s, pfx="c"):
    def X(v):
        return n(cx + v * s)

    def Y(v):
        return n(base + v * s)
    d.add(g(ellipse(cx, base - 2 * s, 66 * s, 9 * s, fill="#000"), opacity=0.3, filter=d.blur(pfx + "sh", 3)))
    wood = d.lin(pfx + "w", [(0, "#c8763a"), (1, "#7e3f18")])
    lidw = d.lin(pfx + "lw", [(0, "#e0904a"), (1, "#9a5224")])
    # lid, opened backwards
    d.add(path(f"M{X(-58)},{Y(-62)} L{X(-50)},{Y(-104)} C{X(-30)},{Y(-122)} {X(30)},{Y(-122)} {X(50)},{Y(-104)} "
               f"L{X(58)},{Y(-62)} Z", fill=lidw, stroke="#4e240c", stroke_width=2.5, stroke_linejoin="round"))
    d.add(path(f"M{X(-50)},{Y(-100)} C{X(-30)},{Y(-116)} {X(30)},{Y(-116)} {X(50)},{Y(-100)} L{X(54)},{Y(-82)} "
               f"C{X(30)},{Y(-94)} {X(-30)},{Y(-94)} {X(-54)},{Y(-82)} Z", fill="#5a2c10", opacity=0.5))
    # coins heaped inside
    glow = d.rad(pfx + "gl", [(0, "#fff7c0", 0.9), (1, "#ffd43a", 0)])
    d.add(ellipse(cx, base - 70 * s, 70 * s, 34 * s, fill=glow))
    mound = d.rad(pfx + "m", [(0, "#fff1a0"), (0.7, "#f5b421"), (1, "#c98209")], 0.45, 0.3, 0.7)
    d.add(path(f"M{X(-58)},{Y(-58)} C{X(-46)},{Y(-96)} {X(46)},{Y(-96)} {X(58)},{Y(-58)} Z", fill=mound,
               stroke="#8a5205", stroke_width=2))
    for dx, dy in ((-34, -64), (-12, -70), (12, -70), (34, -64), (-22, -80), (4, -84), (26, -78)):
        d.add(coin_disc_side(d, cx + dx * s, base + dy * s, 11 * s, 4.6 * s, 3 * s, pfx=pfx + "d"))
    d.add(coin_tilted(d, cx - 14 * s, base - 90 * s, 13 * s, rot=-15, pfx=pfx + "t1"))
    d.add(coin_tilted(d, cx + 20 * s, base - 92 * s, 12 * s, rot=14, pfx=pfx + "t2"))
    # box
    d.add(rrect(cx - 60 * s, base - 62 * s, 120 * s, 60 * s, 8 * s, fill=wood, stroke="#4e240c", stroke_width=2.5))
    for yy in (-44, -26):
        d.add(el("rect", x=cx - 58 * s, y=base + yy * s, width=116 * s, height=2 * s, fill="#4e240c", opacity=0.35))
    band = d.lin(pfx + "b", [(0, "#ffe27a"), (1, "#c98209")])
    for bx in (-50, 38):
        d.add(rrect(cx + bx * s, base - 63 * s, 12 * s, 62 * s, 3 * s, fill=band, stroke="#7a4a05", stroke_width=1.6))
    d.add(rrect(cx - 62 * s, base - 66 * s, 124 * s, 10 * s, 4 * s, fill=band, stroke="#7a4a05", stroke_width=1.8))
    d.add(rrect(cx - 11 * s, base - 52 * s, 22 * s, 24 * s, 5 * s, fill=band, stroke="#7a4a05", stroke_width=1.8))
    d.add(path(f"M{X(0)},{Y(-45)} a3.5,3.5 0 1 1 0.1,0 Z M{X(-2)},{Y(-43)} L{X(-3)},{Y(-35)} L{X(3)},{Y(-35)} L{X(2)},{Y(-43)} Z",
               fill="#5a3204"))
    d.add(ellipse(cx - 40 * s, base - 61 * s, 14 * s, 2.5 * s, fill="#ffffff", opacity=0.6))


