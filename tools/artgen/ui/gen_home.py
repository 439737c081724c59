import math, random
from lib import *
from common import *
from critters import kit_head, sparkle, squirrel
from scenery import tree_round, tree_pine, bush, flower, tuft
from font import word, word_width
from icons import icon_elems

BUBBLES = [("#b4e4ff", "#2e98f7", "#0b3784"), ("#ffb9ae", "#f23b3b", "#720712"), ("#fff8c4", "#ffd51c", "#94580a"),
           ("#cdf8a6", "#46c83a", "#0d5316"), ("#e6c4ff", "#9c4ff0", "#390c7c"), ("#ffd7ef", "#ff70c6", "#8d1560")]


def bubble(d, x, y, r, c, pfx, op=1.0):
    lt, base, rim = BUBBLES[c]
    b = d.rad(pfx, [(0, lt), (0.55, base), (1, rim)], 0.4, 0.35, 0.7)
    return g([circle(x, y, r, fill=b, stroke=rim, stroke_width=max(1, r * 0.05)),
              ellipse(x - r * 0.32, y - r * 0.4, r * 0.36, r * 0.2, fill="#ffffff", opacity=0.8,
                      transform=f"rotate(-32 {n(x - r * 0.32)} {n(y - r * 0.4)})")], opacity=op)


def soap_bubble(d, x, y, r):
    return [circle(x, y, r, fill=d.rad("sb", [(0, "#ffffff", 0), (0.8, "#ffffff", 0.12), (1, "#ffffff", 0.6)])),
            circle(x, y, r, fill="none", stroke="#ffffff", stroke_width=1.5, opacity=0.7),
            ellipse(x - r * 0.35, y - r * 0.4, r * 0.25, r * 0.13, fill="#ffffff", opacity=0.85,
                    transform=f"rotate(-35 {n(x - r * 0.35)} {n(y - r * 0.4)})")]


def hill(y_base, pts, fill, stroke=None):
    d = f"M-10,820 L-10,{pts[0][1]}"
    for i in range(len(pts) - 1):
        (x0, y0), (x1, y1) = pts[i], pts[i + 1]
        d += f" C{n((x0 + x1) / 2)},{n(y0)} {n((x0 + x1) / 2)},{n(y1)} {n(x1)},{n(y1)}"
    d += " L490,820 Z"
    return path(d, fill=fill, stroke=stroke, stroke_width=3 if stroke else None)


def home_bg():
    rng = random.Random(3)
    d = Doc(480, 800, sharp=True)
    sky = d.lin("sky", [(0, "#5fc0f5"), (0.45, "#a8e2ff"), (0.62, "#e6f7ff")], 0, 0, 0, 800, user=True)
    d.add(el("rect", x=0, y=0, width=480, height=800, fill=sky))
    # sun rays from the top, behind the logo
    rays = []
    for i in range(12):
        a = math.radians(15 + i * 13)
        a2 = a + math.radians(6)
        rays.append(f"M240,-60 L{n(240 + 900 * math.cos(a))},{n(-60 + 900 * math.sin(a))} L{n(240 + 900 * math.cos(a2))},{n(-60 + 900 * math.sin(a2))} Z")
    rg = d.rad("rg", [(0, "#ffffff", 0.45), (1, "#ffffff", 0)], user=True, cx=240, cy=-60, r=700)
    d.add(path(" ".join(rays), fill=rg))
    # clouds
    for cx, cy, s in ((70, 120, 1.0), (410, 70, 0.8), (390, 300, 1.1), (60, 360, 0.8)):
        blobs = [(-40, 0, 26), (-10, -16, 32), (26, -8, 28), (50, 6, 20), (0, 8, 26)]
        d.add(g([circle(cx + bx * s, cy + by * s + 6, r * s, fill="#b9dcf2") for bx, by, r in blobs] +
                [circle(cx + bx * s, cy + by * s, r * s, fill="#ffffff") for bx, by, r in blobs], opacity=0.95))
    # distant hills
    d.add(hill(0, [(-10, 500), (90, 462), (200, 492), (320, 456), (490, 486)], "#bfe89a"))
    for x, y in ((60, 470), (90, 462), (350, 462), (380, 458), (410, 466)):
        d.add(circle(x, y - 10, 14, fill="#9fd67a"))
    d.add(hill(0, [(-10, 560), (120, 520), (260, 556), (400, 514), (490, 530)], "#9cdc6a"))
    # floating game bubbles around the logo
    for i, (x, y, r) in enumerate(((40, 240, 20), (444, 210, 24), (420, 380, 16), (64, 440, 14), (250, 20, 12),
                                     (26, 60, 12), (456, 150, 11))):
        d.add(bubble(d, x, y, r, i % 6, f"b{i}", op=0.95))
    for x, y, r in ((120, 300, 12), (360, 250, 9), (300, 400, 7), (180, 420, 9)):
        d.add(soap_bubble(d, x, y, r))
    # trees on the mid hill
    d.add(tree_round(d, 40, 560, 1.3, pfx="t1"), tree_pine(d, 96, 548, 1.0, pfx="p1"))
    d.add(tree_round(d, 438, 540, 1.4, pfx="t1"), tree_pine(d, 388, 530, 0.9, pfx="p1"))
    # front meadow
    front = d.lin("fr", [(0, "#8fd35e"), (1, "#5eb23a")], 0, 580, 0, 800, user=True)
    d.add(hill(0, [(-10, 600), (140, 576), (300, 604), (490, 580)], front, stroke="#4e9a2e"))
    d.add(el("rect", x=0, y=610, width=480, height=4, fill="#ffffff", opacity=0.0))
    for x, y in ((30, 660), (452, 650)):
        d.add(bush(d, x, y, 1.6, berries=True, pfx="bu"))
    fl = ["#ff8ab8", "#ffffff", "#ffd23a", "#b88aff", "#ff6a5a"]
    for i in range(34):
        x, y = rng.uniform(10, 470), rng.uniform(620, 790)
        if 150 < x < 330 and y < 700:
            continue
        d.add(flower(x, y, rng.uniform(0.9, 1.4), fl[i % 5]))
    for i in range(26):
        d.add(tuft(rng.uniform(0, 480), rng.uniform(610, 800), rng.uniform(1, 1.6), "#4e9a2e"))
    # a kitten and the squirrel peeking from the meadow corners
    d.add(g(kit_head(d, 0, 0, 40, "orange", "happy", pfx="k1"), transform="translate(70 760) rotate(-10)"))
    d.add(g(kit_head(d, 0, 0, 34, "grey", "closed", pfx="k2"), transform="translate(410 770) rotate(8)"))
    d.write("home/home_bg")


def title_logo():
    d = Doc(460, 260)
    d.body.append('<g transform="translate(10 14)">')
    # soft backing cloud so the logo reads on any background
    blobs = [(70, 110, 60), (150, 72, 72), (250, 70, 72), (340, 90, 66), (390, 150, 48), (300, 170, 70),
             (180, 175, 70), (70, 170, 52), (400, 190, 40)]
    d.add(g([circle(x, y + 8, r, fill="#2a6aa8") for x, y, r in blobs], opacity=0.25, filter=d.blur("bs", 6)))
    d.add([circle(x, y, r + 4, fill="#bfe3fa") for x, y, r in blobs])
    d.add([circle(x, y, r, fill="#ffffff") for x, y, r in blobs])
    per1 = [(0, 4, -8), (0, -4, 4), (0, 2, 8)]
    d.add(word(d, "KIT", 170, 80, 96, sw=30, gap=16, fill=("#fff7b0", "#ffb42a", "#f26a0a"), outline="#7a2e04",
               ow=8, per_letter=per1, gid="w1"))
    d.add(g(kit_head(d, 0, 0, 44, "orange", "happy", pfx="k"), transform="translate(322 84) rotate(10)"))
    d.add(g(paw_shape(0, 0, 14, fill="#ff8ab8"), transform="translate(380 30) rotate(20)"))
    per2 = [(0, 3, -5), (0, -3, 3), (0, 2, -3), (0, -2, 4), (0, 3, -4), (0, -2, 5)]
    d.add(word(d, "RESCUE", 220, 180, 68, sw=30, gap=12, fill=("#e0f7ff", "#3ab0f5", "#1461c8"), outline="#0a2f6e",
               ow=8, per_letter=per2, gid="w2"))
    d.add(sparkle(40, 50, 12), sparkle(424, 110, 9), sparkle(236, 10, 7))
    d.body.append("</g>")
    d.write("home/title_logo")


def big_button(name, w, h, col, label, icon=None, lh=40, r=34):
    for pressed in (False, True):
        big_button_look(name + ("_pressed" if pressed else ""), w, h, col, label, icon, lh, r, pressed)


def big_button_look(name, w, h, col, label, icon, lh, r, pressed):
    d = Doc(w, h)
    lip = 10
    d.add(candy_rect(d, 4, 2, w - 8, h - 10, r, col, lip=lip, pressed=pressed))
    top, mid, bot, lipc, outc = BUTTON_COLORS[col]
    # the slab sinks onto its lip when pressed; the label goes down with it
    cy = (h - 20) / 2 + 4 + (lip - 3 if pressed else 0)
    x_text = w / 2
    if icon:
        ic = 58 if h >= 100 else 44
        tw = word_width(label, lh, sw=28, gap=10, ow=8)
        avail = w - 2 * (r * 0.55 + 10) - ic - 4
        if tw > avail:
            lh, tw = lh * avail / tw, avail
        total = ic + 4 + tw
        ix = (w - total) / 2
        x_text = ix + ic + 4 + tw / 2
        d.add(g(icon(d), transform=f"translate({n(ix)} {n(cy - ic / 2)}) scale({n(ic / 64)})"))
    d.add(word(d, label, x_text, cy, lh, sw=28, gap=10, fill=("#ffffff", "#ffffff", "#f2f6ff"), outline=outc, ow=8,
               gid="lb"))
    d.write("home/" + name)


def infinity(d):
    ln = "M6,32 C6,14 24,14 32,32 C40,50 58,50 58,32 C58,14 40,14 32,32 C24,50 6,50 6,32 Z"
    return [path(ln, fill="none", stroke="#000", stroke_width=14, opacity=0.3, transform="translate(0 3)"),
            path(ln, fill="none", stroke="#8a3c06", stroke_width=13),
            path(ln, fill="none", stroke="#ffffff", stroke_width=8)]


def round_home_button(name, col, content):
    for pressed in (False, True):
        d = Doc(100, 100)
        items, cy = glossy_circle(d, 50, 48, 46, col, lip=7, pfx="r", pressed=pressed)
        d.add(items)
        d.add(content(d, cy))
        d.write("home/" + name + ("_pressed" if pressed else ""))


def grid_icon(d, cy):
    out = []
    for i in range(4):
        x = 34 + (i % 2) * 20
        y = cy - 18 + (i // 2) * 20
        out.append(rrect(x - 1, y + 2, 14, 14, 4, fill="#000", opacity=0.25))
        out.append(rrect(x - 2, y - 2, 16, 16, 5, fill="#3e1670", opacity=0.6))
        out.append(rrect(x, y, 12, 12, 3.5, fill="#ffffff"))
    return out


def free_coin_icon(d, cy):
    out = [g(coin_face(d, 0, 0, 17, pfx="f1"), transform=f"translate(40 {n(cy - 6)})"),
           g(coin_face(d, 0, 0, 17, pfx="f1"), transform=f"translate(60 {n(cy + 2)})")]
    out.append(word(d, "FREE", 50, cy + 25, 15, sw=30, gap=8, fill=("#ffffff", "#ffffff", "#ffffff"), outline="#6e0f0a",
                    ow=10, shadow_op=0, hl=False, gid="fr"))
    return out


def home_buttons():
    big_button("home_button_play", 270, 124, "green", "PLAY",
               icon=lambda d: icon_elems(d, "play", pfx="pi"), lh=52, r=40)
    big_button("home_button_endless", 240, 86, "orange", "ENDLESS", icon=infinity, lh=28, r=28)
    round_home_button("home_button_store", "orange",
                      lambda d, cy: g(icon_elems(d, "cart", pfx="ci"), transform=f"translate(18 {n(cy - 32)})"))
    round_home_button("home_button_settings", "blue",
                      lambda d, cy: g(icon_elems(d, "settings", pfx="si"), transform=f"translate(18 {n(cy - 32)})"))
    round_home_button("home_button_more_apps", "purple", grid_icon)
    round_home_button("home_button_free_coins", "red", free_coin_icon)


def yarn_ball(d, cx, cy, r, pfx="y"):
    body = d.rad(pfx + "b", [(0, "#ffd0e4"), (0.55, "#ff7ab0"), (1, "#d83c7e")], 0.4, 0.35, 0.75)
    out = [circle(cx, cy, r, fill=body, stroke="#8a1a4e", stroke_width=2.5)]
    strand = "#b8336e"
    light = "#ffc2dc"
    # three bands of wound thread, each a fan of half-ellipses across the ball
    for ang, sweep in ((-30, 0), (40, 1), (95, 0)):
        t = f"rotate({ang} {n(cx)} {n(cy)})"
        for k in (0.2, 0.42, 0.64, 0.86):
            rx = r * 0.96
            ry = r * k
            dd = f"M{n(cx - rx)},{n(cy)} A{n(rx)},{n(ry)} 0 0 {sweep} {n(cx + rx)},{n(cy)}"
            out.append(path(dd, fill="none", stroke=strand, stroke_width=2.4, stroke_linecap="round", opacity=0.85,
                            transform=t))
            out.append(path(dd, fill="none", stroke=light, stroke_width=1.1, stroke_linecap="round", opacity=0.7,
                            transform=t + " translate(0 -1.6)"))
    hl = d.lin(pfx + "h", [(0, "#ffffff", 0.8), (1, "#ffffff", 0)])
    out.append(ellipse(cx - r * 0.3, cy - r * 0.45, r * 0.4, r * 0.2, fill=hl,
                       transform=f"rotate(-30 {n(cx - r * 0.3)} {n(cy - r * 0.45)})"))
    return out


def loading_spinner():
    d = Doc(100, 100)
    d.add(yarn_ball(d, 50, 50, 38))
    # a loose thread end curling around the ball, so the turning reads clearly
    d.add(path("M80,70 C92,84 84,96 70,94 C60,93 58,86 64,82", fill="none", stroke="#8a1a4e", stroke_width=5,
               stroke_linecap="round"))
    d.add(path("M80,70 C92,84 84,96 70,94 C60,93 58,86 64,82", fill="none", stroke="#ff7ab0", stroke_width=2.8,
               stroke_linecap="round"))
    d.write("home/loading_spinner")


def loading_bg():
    rng = random.Random(5)
    d = Doc(480, 800, sharp=True)
    bg = d.lin("bg", [(0, "#7fd0ff"), (0.5, "#b6e6ff"), (1, "#ffe0f0")], 0, 0, 0, 800, user=True)
    d.add(el("rect", x=0, y=0, width=480, height=800, fill=bg))
    glow = d.rad("gw", [(0, "#ffffff", 0.8), (1, "#ffffff", 0)], user=True, cx=240, cy=420, r=260)
    d.add(circle(240, 420, 260, fill=glow))
    # a soft pattern of paw prints and bubbles, kept off the middle where the spinner sits
    for i in range(40):
        x, y = rng.uniform(10, 470), rng.uniform(10, 790)
        if math.hypot(x - 240, (y - 420) * 0.8) < 170 or y > 690:
            continue
        s = rng.uniform(9, 16)
        if i % 3:
            d.add(g(paw_shape(0, 0, s, fill="#ffffff"), opacity=0.45,
                    transform=f"translate({n(x)} {n(y)}) rotate({n(rng.uniform(-40, 40))})"))
        else:
            d.add(circle(x, y, s, fill="#ffffff", opacity=0.3), circle(x, y, s, fill="none", stroke="#ffffff",
                                                                        stroke_width=2, opacity=0.7))
    d.add(g(kit_head(d, 0, 0, 50, "orange", "closed", pfx="k"), transform="translate(150 696) rotate(-6)"))
    back = d.lin("hb", [(0, "#bfe89a"), (1, "#9cdc6a")], 0, 700, 0, 800, user=True)
    d.add(hill(0, [(-10, 740), (120, 712), (260, 746), (400, 716), (490, 730)], back))
    front = d.lin("hf", [(0, "#8fd35e"), (1, "#5eb23a")], 0, 740, 0, 800, user=True)
    d.add(hill(0, [(-10, 760), (160, 744), (330, 766), (490, 748)], front, stroke="#4e9a2e"))
    for x in (40, 110, 250, 300, 420, 460):
        d.add(tuft(x, 790 - (x % 3) * 8, 1.4, "#4e9a2e"))
    for i, x in enumerate((70, 200, 380, 440)):
        d.add(flower(x, 784 - (i % 2) * 10, 1.2, ["#ff8ab8", "#ffffff", "#ffd23a", "#b88aff"][i]))
    d.add(g(squirrel(d, 0, 0, 0.9, pfx="s"), transform="translate(340 758)"))
    d.write("home/loading_bg")


def splash_logo():
    d = Doc(380, 300)
    paw = d.lin("pw", [(0, "#ffb45a"), (1, "#f0642a")])
    d.add(g(paw_shape(190, 118, 62, fill="#000"), opacity=0.2, filter=d.blur("ps", 4), transform="translate(0 6)"))
    d.add(paw_shape(190, 112, 62, fill="#7a2e04", stroke="#7a2e04", stroke_width=10))
    d.add(paw_shape(190, 112, 62, fill=paw))
    d.add(ellipse(168, 124, 14, 8, fill="#ffffff", opacity=0.5, transform="rotate(-25 168 124)"))
    for x, y in ((150, 90), (176, 70)):
        pass
    d.add(word(d, "PAWPRINT", 190, 228, 42, sw=28, gap=10, fill=("#ffffff", "#e8f4ff", "#bcd8f2"), outline="#1d3a5e",
               ow=9, gid="w1"))
    d.add(word(d, "GAMES", 190, 276, 26, sw=28, gap=14, fill=("#fff7b0", "#ffb42a", "#f26a0a"), outline="#1d3a5e",
               ow=9, gid="w2"))
    d.write("home/splash_logo")


home_bg()
title_logo()
home_buttons()
loading_spinner()
loading_bg()
splash_logo()
