import math
from lib import *
from common import *
from icons import icon_elems
from font import word
from gen_generic_parts import pile_scene, chest


def panel_popup():
    d = Doc(240, 300, border=(48, 50, 48, 100))
    d.add(g(rrect(8, 14, 224, 280, 34, fill="#000000"), opacity=0.3, filter=d.blur("sh", 5)))
    rim = d.lin("rim", [(0, "#ffe6b8"), (1, "#e9b978")], 0, 6, 0, 288, user=True)
    d.add(rrect(6, 6, 228, 282, 34, fill=rim, stroke="#9a5a26", stroke_width=4))
    d.add(rrect(14, 14, 212, 266, 28, fill="#fff7e6"))
    # bottom of the sheet a touch darker, so it reads as a rounded card
    bot = d.lin("bot", [(0, "#fff7e6", 0), (1, "#f3dcb4")], 0, 254, 0, 280, user=True)
    d.add(rrect(14, 240, 212, 40, 28, fill=bot))
    hd = d.lin("hd", [(0, "#8fd8ff"), (0.5, "#3aa4f0"), (1, "#1f79d2")], 0, 14, 0, 88, user=True)
    d.add(path("M14,88 L14,42 A28,28 0 0 1 42,14 L198,14 A28,28 0 0 1 226,42 L226,88 Z", fill=hd))
    d.add(rrect(14, 88, 212, 3, 0, fill="#145a9e", opacity=0.7))
    sh = d.lin("hs", [(0, "#c9a070", 0.55), (1, "#c9a070", 0)], 0, 91, 0, 99, user=True)
    d.add(el("rect", x=14, y=91, width=212, height=8, fill=sh))
    gl = d.lin("gl", [(0, "#ffffff", 0.7), (1, "#ffffff", 0.05)], 0, 18, 0, 46, user=True)
    d.add(rrect(26, 19, 188, 28, 14, fill=gl))
    d.add(rrect(14, 14, 212, 266, 28, fill="none", stroke="#ffffff", stroke_width=2, opacity=0.6))
    d.write("ui/panel_popup")


def panel_header_ribbon():
    d = Doc(360, 100, border=(84, 0, 84, 0))
    d.add(g([path("M6,40 L66,40 L66,90 L6,90 L24,65 Z", fill="#000"),
             path("M354,40 L294,40 L294,90 L354,90 L336,65 Z", fill="#000"),
             rrect(46, 12, 268, 60, 12, fill="#000")], opacity=0.25, filter=d.blur("sh", 3),
            transform="translate(0 4)"))
    tail = d.lin("tl", [(0, "#e8483a"), (1, "#a8241c")], 0, 36, 0, 88, user=True)
    for sgn in (1, -1):
        x = (lambda v: v) if sgn == 1 else (lambda v: 360 - v)
        d.add(path(poly([(x(6), 36), (x(70), 36), (x(70), 86), (x(6), 86), (x(24), 61)]),
                   fill=tail, stroke="#6e140e", stroke_width=3, stroke_linejoin="round"))
        d.add(path(poly([(x(50), 66), (x(70), 86), (x(70), 66)]), fill="#6e140e"))
    body = d.lin("bd", [(0, "#ffa08e"), (0.45, "#f4503e"), (1, "#c92a20")], 0, 10, 0, 68, user=True)
    d.add(rrect(46, 8, 268, 60, 12, fill=body, stroke="#6e140e", stroke_width=3))
    gl = d.lin("gl", [(0, "#ffffff", 0.75), (1, "#ffffff", 0.05)], 0, 12, 0, 34, user=True)
    d.add(rrect(56, 13, 248, 20, 10, fill=gl))
    d.add(el("rect", x=50, y=59, width=260, height=3, fill="#8e1a12", opacity=0.35))
    d.write("ui/panel_header_ribbon")


def buttons():
    for col in ("green", "orange", "blue", "red"):
        for pressed in (False, True):
            d = Doc(200, 92, border=(34, 46, 34, 40))
            d.add(candy_rect(d, 4, 2, 192, 82, 28, col, pressed=pressed))
            d.write("ui/button_" + col + ("_pressed" if pressed else ""))


def button_close(pressed=False):
    d = Doc(72, 72)
    items, cy = glossy_circle(d, 36, 35, 32, "red", pressed=pressed)
    d.add(items)
    x = "M25,{a} L47,{b} M47,{a} L25,{b}".format(a=n(cy - 11), b=n(cy + 11))
    d.add(path(x, fill="none", stroke="#000", stroke_width=14, stroke_linecap="round", opacity=0.3,
               transform="translate(0 2)"))
    d.add(path(x, fill="none", stroke="#72120e", stroke_width=13, stroke_linecap="round", opacity=0.7))
    d.add(path(x, fill="none", stroke="#ffffff", stroke_width=8, stroke_linecap="round"))
    d.write("ui/button_close" + ("_pressed" if pressed else ""))


def button_round(name="button_round", col="blue"):
    for pressed in (False, True):
        d = Doc(104, 104)
        items, _ = glossy_circle(d, 52, 50, 48, col, lip=7, pressed=pressed)
        d.add(items)
        d.write("ui/" + name + ("_pressed" if pressed else ""))


def toggles():
    for on in (True, False):
        d = Doc(124, 64)
        d.add(g(rrect(4, 10, 116, 50, 25, fill="#000"), opacity=0.25, filter=d.blur("sh", 2.5)))
        if on:
            tr = d.lin("tr", [(0, "#2f9e1b"), (0.5, "#58cc2e"), (1, "#9ae86a")], 0, 6, 0, 56, user=True)
            outc = "#1a5a0d"
        else:
            tr = d.lin("tr", [(0, "#7d8793"), (0.5, "#a9b2bd"), (1, "#d3d9e0")], 0, 6, 0, 56, user=True)
            outc = "#4e5661"
        d.add(rrect(4, 6, 116, 50, 25, fill=tr, stroke=outc, stroke_width=3))
        d.add(rrect(10, 10, 104, 10, 5, fill="#000", opacity=0.12))
        kx = 89 if on else 35
        if on:
            d.add(path("M22,31 L30,39 L45,23", fill="none", stroke="#1a5a0d", stroke_width=9,
                       stroke_linecap="round", stroke_linejoin="round", opacity=0.5))
            d.add(path("M22,31 L30,39 L45,23", fill="none", stroke="#ffffff", stroke_width=6,
                       stroke_linecap="round", stroke_linejoin="round"))
        else:
            d.add(path("M80,24 L96,40 M96,24 L80,40", fill="none", stroke="#ffffff", stroke_width=6,
                       stroke_linecap="round", opacity=0.9))
        d.add(g(circle(kx, 33, 23, fill="#000"), opacity=0.3, filter=d.blur("ks", 2)))
        kn = d.rad("kn", [(0, "#ffffff"), (0.7, "#f1f4f8"), (1, "#c9d1db")], 0.42, 0.35, 0.7)
        d.add(circle(kx, 31, 22, fill=kn, stroke=outc, stroke_width=2.5))
        d.add(ellipse(kx - 7, 22, 8, 4.5, fill="#ffffff", transform=f"rotate(-25 {kx - 7} 22)"))
        d.write("ui/toggle_" + ("on" if on else "off"))


def coins():
    d = Doc(48, 48)
    d.add(g(circle(24, 26, 21, fill="#000"), opacity=0.25, filter=d.blur("sh", 1.5)))
    d.add(coin_face(d, 24, 23, 21))
    d.write("ui/coin")

    d = Doc(80, 80)
    d.add(g(ellipse(40, 70, 34, 7, fill="#000"), opacity=0.25, filter=d.blur("sh", 2.5)))
    for i in range(4):
        d.add(coin_disc_side(d, 34 + (i % 2) * 2, 62 - i * 9, 22, 9, 7, pfx="a"))
    d.add(coin_tilted(d, 58, 48, 17, rot=12, pfx="b"))
    d.write("ui/coin_stack_small")

    d = Doc(124, 100)
    pile_scene(d, 62, 90, 1.0)
    d.write("ui/coin_pile")

    d = Doc(150, 132)
    chest(d, 75, 124, 1.0)
    d.write("ui/coin_chest")


def stars():
    for on in (True, False):
        d = Doc(128, 128)
        d.add(star_shape(d, 64, 66, 58, on=on))
        d.write("ui/star_big_" + ("on" if on else "off"))


def dim_overlay():
    d = Doc(16, 16)
    d.add(el("rect", x=0, y=0, width=16, height=16, fill="#000000"))
    d.write("ui/dim_overlay")


def frame_item_row():
    d = Doc(400, 100, border=(104, 34, 30, 34))
    d.add(g(rrect(4, 8, 392, 88, 20, fill="#000"), opacity=0.22, filter=d.blur("sh", 2.5)))
    d.add(rrect(4, 6, 392, 88, 20, fill="#e2bd86", stroke="#a8642c", stroke_width=2.5))
    body = d.lin("bd", [(0, "#ffffff"), (1, "#fff1d6")], 0, 4, 0, 86, user=True)
    d.add(rrect(4, 4, 392, 84, 20, fill=body, stroke="#a8642c", stroke_width=2.5))
    d.add(rrect(12, 9, 376, 10, 5, fill="#ffffff", opacity=0.8))
    well = d.lin("wl", [(0, "#bfe6ff"), (1, "#e9f6ff")], 0, 14, 0, 78, user=True)
    d.add(rrect(16, 14, 74, 66, 18, fill=well, stroke="#7fb6df", stroke_width=2.5))
    d.add(rrect(20, 17, 66, 8, 4, fill="#000", opacity=0.06))
    d.write("ui/frame_item_row")


def tag_price():
    d = Doc(124, 52, border=(56, 25, 28, 25))
    d.add(candy_rect(d, 3, 2, 118, 46, 20, "green", lip=5, pfx="t"))
    d.add(g(coin_face(d, 0, 0, 17, pfx="c"), transform="translate(26 22)"))
    d.write("ui/tag_price")


def tag_best_value():
    d = Doc(132, 132)
    ro, ri = 60, 50
    pts = []
    for i in range(32):
        r = ro if i % 2 == 0 else ri
        a = math.radians(i * 360 / 32)
        pts.append((66 + r * math.cos(a), 66 + r * math.sin(a)))
    burst = poly(pts)
    d.add(g(path(burst, fill="#000"), opacity=0.3, filter=d.blur("sh", 2.5), transform="translate(0 3)"))
    bd = d.rad("bd", [(0, "#ff9d7a"), (0.6, "#f23d2c"), (1, "#b81e16")], 0.45, 0.35, 0.7)
    d.add(path(burst, fill=bd, stroke="#6e0f0a", stroke_width=3, stroke_linejoin="round"))
    d.add(circle(66, 66, 44, fill="none", stroke="#ffd9c8", stroke_width=2.5, stroke_dasharray="5 5", opacity=0.8))
    d.add(ellipse(52, 38, 22, 10, fill="#ffffff", opacity=0.35, transform="rotate(-25 52 38)"))
    d.add(g([word(d, "BEST", 0, -13, 22, gid="w1", fill=("#ffffff", "#fff6c0", "#ffd23a"), outline="#6e0f0a", ow=9, sw=28),
             word(d, "VALUE", 0, 16, 18, gid="w2", fill=("#ffffff", "#fff6c0", "#ffd23a"), outline="#6e0f0a", ow=9, sw=28)],
            transform="translate(66 68) rotate(-12)"))
    d.write("ui/tag_best_value")


def glow_rays():
    d = Doc(400, 400)
    rg = d.rad("rg", [(0, "#fffbe0", 0.95), (0.35, "#ffe27a", 0.6), (1, "#ffd23a", 0)], user=True, cx=200, cy=200, r=200)
    rays = []
    k = 14
    for i in range(k):
        a = 2 * math.pi * i / k
        w = math.pi / k * 0.55
        p1 = (200 + 200 * math.cos(a - w), 200 + 200 * math.sin(a - w))
        p2 = (200 + 200 * math.cos(a + w), 200 + 200 * math.sin(a + w))
        rays.append(f"M200,200 L{n(p1[0])},{n(p1[1])} L{n(p2[0])},{n(p2[1])} Z")
    d.add(path(" ".join(rays), fill=rg))
    cg = d.rad("cg", [(0, "#ffffff", 0.9), (0.5, "#fff3b0", 0.5), (1, "#fff3b0", 0)])
    d.add(circle(200, 200, 90, fill=cg))
    d.write("ui/glow_rays")


panel_popup()
panel_header_ribbon()
buttons()
button_close()
button_close(pressed=True)
button_round()
button_round("button_round_green", "green")
button_round("button_round_orange", "orange")
toggles()
coins()
stars()
dim_overlay()
frame_item_row()
tag_price()
tag_best_value()
glow_rays()
