import math, random
from lib import *
from common import *
from critters import squirrel, sparkle


def level_buttons():
    for kind in ("locked", "unlocked", "current"):
        d = Doc(88, 92)
        col = {"locked": "grey", "unlocked": "blue", "current": "orange"}[kind]
        if kind == "current":
            ring = d.rad("rg", [(0, "#fff7c0"), (0.7, "#ffe066"), (1, "#f0a10f")], 0.4, 0.3, 0.8)
            d.add(circle(44, 44, 43, fill=ring, stroke="#8a5205", stroke_width=2.5))
            items, cy = glossy_circle(d, 44, 45, 35, col, lip=6)
        else:
            d.add(circle(44, 46, 41, fill="#ffffff", stroke="#6a5a44" if kind == "locked" else "#0c3f7e",
                         stroke_width=2.5, opacity=0.95))
            items, cy = glossy_circle(d, 44, 46, 36, col, lip=6)
        d.add(items)
        if kind == "locked":
            # padlock
            d.add(path(f"M34,{n(cy - 2)} L34,{n(cy - 9)} A10,10 0 0 1 54,{n(cy - 9)} L54,{n(cy - 2)}", fill="none",
                       stroke="#4a525c", stroke_width=8, stroke_linecap="round"))
            d.add(path(f"M34,{n(cy - 2)} L34,{n(cy - 9)} A10,10 0 0 1 54,{n(cy - 9)} L54,{n(cy - 2)}", fill="none",
                       stroke="#dfe4ea", stroke_width=4.5, stroke_linecap="round"))
            lk = d.lin("lk", [(0, "#ffe27a"), (1, "#d08a0a")])
            d.add(rrect(28, cy - 4, 32, 24, 6, fill=lk, stroke="#7a4a05", stroke_width=2.5))
            d.add(circle(44, cy + 6, 3.5, fill="#7a4a05"))
            d.add(el("rect", x=42.5, y=cy + 7, width=3, height=7, rx=1.5, fill="#7a4a05"))
            d.add(rrect(31, cy - 2, 26, 5, 2.5, fill="#ffffff", opacity=0.5))
        d.write("map/level_button_" + kind)


def level_stars():
    for on in (True, False):
        d = Doc(28, 28)
        d.add(star_shape(d, 14, 14.5, 12.5, on=on))
        d.write("map/level_star_" + ("on" if on else "off"))
    for k in range(4):
        d = Doc(92, 38)
        for i, (x, y, r) in enumerate(((18, 18, 13), (46, 15, 15), (74, 18, 13))):
            d.add(star_shape(d, x, y + 2, r, on=i < k, pfx=f"s{i}"))
        d.write(f"map/level_stars_{k}")


def puff_row(rng, y, direction, rmin, rmax, step, phase=0.0, w=480):
    """Circles along y whose outer halves make a puffy edge (direction -1 up, +1 down)."""
    out = []
    x = -40 + phase
    big = True
    while x < w + 60:
        r = rng.uniform(rmin, rmax) * (1.0 if big else 0.62)
        out.append((x, y + direction * (rng.uniform(r * 0.1, r * 0.4) if big else r * 0.05), r))
        x += step * (0.62 if big else 0.5) * rng.uniform(0.9, 1.1)
        big = not big
    return out


def cloud_bank(d, y0, y1, rng, top=True, bottom=True, pfx="c"):
    """A full-width cloud bank between y0 and y1 with puffy edges outside that band."""
    out = []
    back, front, under = [], [], []
    if top:
        back += puff_row(rng, y0 - 18, -1, 50, 72, 78, phase=38)
        front += puff_row(rng, y0 + 10, -1, 56, 84, 92)
    if bottom:
        under += puff_row(rng, y1 + 6, 1, 50, 72, 84, phase=40)
        front += puff_row(rng, y1 - 12, 1, 52, 76, 88)
    body = el("rect", x=-10, y=y0, width=500, height=y1 - y0, fill="#ffffff")
    out.append(g([circle(x, y + 10, r, fill="#6f9cc4") for x, y, r in back + front + under] +
                 [el("rect", x=-10, y=y0, width=500, height=y1 - y0 + 10, fill="#6f9cc4")],
                 opacity=0.3, filter=d.blur(pfx + "sb", 8)))
    out += [circle(x, y, r, fill="#e1edf8") for x, y, r in back]
    out += [circle(x, y, r, fill="#e1edf8") for x, y, r in under]
    out += [circle(x, y + 9, r, fill="#bcd4ea") for x, y, r in front if y > (y0 + y1) / 2]
    out += [circle(x, y, r, fill="#ffffff") for x, y, r in front]
    out.append(body)
    # soft shading inside so the bank has volume
    inner = []
    for i in range(8):
        x, y = rng.uniform(0, 480), rng.uniform(y0 + 40, y1 - 20)
        inner.append(ellipse(x, y, rng.uniform(60, 110), rng.uniform(22, 34), fill="#d6e6f4"))
    out.append(g(inner, opacity=0.55, filter=d.blur(pfx + "si", 14)))
    hl = d.lin(pfx + "hl", [(0, "#ffffff", 1), (1, "#ffffff", 0)])
    for x, y, r in front:
        if y < (y0 + y1) / 2:
            out.append(ellipse(x - r * 0.15, y - r * 0.5, r * 0.45, r * 0.18, fill="#ffffff"))
    return out


def map_clouds():
    rng = random.Random(7)
    d = Doc(480, 640)
    d.add(cloud_bank(d, 150, 470, rng))
    d.write("map/map_cloud_cover")

    rng = random.Random(12)
    d = Doc(480, 360)
    d.add(cloud_bank(d, -20, 230, rng, top=False))
    for x, y, s in ((80, 60, 12), (400, 96, 9), (250, 40, 7), (330, 150, 6)):
        d.add(sparkle(x, y, s, color="#ffffff"))
    d.write("map/map_cloud_top")


def squirrel_marker():
    d = Doc(100, 124, pivot=(0.5, 0))
    d.add(squirrel(d, 56, 120, 0.98))
    d.write("map/squirrel_marker")


def map_glow():
    d = Doc(180, 180)
    gl = d.rad("gl", [(0, "#fffbe0", 1), (0.4, "#ffe680", 0.75), (0.75, "#ffd23a", 0.25), (1, "#ffd23a", 0)])
    d.add(circle(90, 90, 90, fill=gl))
    d.add(circle(90, 90, 58, fill="none", stroke="#ffffff", stroke_width=4, opacity=0.5))
    d.write("map/map_glow")


def star_counter():
    counter_panel("map/star_counter_panel", lambda d: star_shape(d, 28, 30, 26))


def coin_counter():
    from common import coin_face
    def ic(d):
        return [g(circle(28, 33, 24, fill="#000"), opacity=0.3, filter=d.blur("cs", 1.5))] + coin_face(d, 28, 30, 24)
    counter_panel("ui/coin_counter_panel", ic)


level_buttons()
level_stars()
map_clouds()
squirrel_marker()
map_glow()
star_counter()
coin_counter()
