import math
from lib import *
from common import *
from critters import *
from font import word, word_width
from gen_generic_parts import pile_scene, chest

TITLE_FILL = ("#ffffff", "#fff4c4", "#ffd54a")
TITLE_OUT = "#0c3f7e"


def title(name, text, h=46, gap=15):
    w = int(word_width(text, h, gap=gap, ow=8) + 16)
    d = Doc(w, int(h + 30))
    d.add(word(d, text, w / 2, h / 2 + 10, h, gap=gap, fill=TITLE_FILL, outline=TITLE_OUT, ow=8))
    d.write("ui/" + name)
    return w


def lose_face():
    d = Doc(180, 170)
    d.add(g(ellipse(90, 158, 60, 9, fill="#000"), opacity=0.2, filter=d.blur("sh", 3)))
    d.add(kit_head(d, 90, 96, 68, "orange", "sad"))
    d.add(tear(57, 124, 9))
    d.add(tear(127, 118, 7))
    d.write("ui/lose_face")


def heart_d(cx, cy, s):
    return (f"M{n(cx)},{n(cy + 0.9 * s)} C{n(cx - 0.4 * s)},{n(cy + 0.55 * s)} {n(cx - s)},{n(cy + 0.15 * s)} {n(cx - s)},{n(cy - 0.32 * s)} "
            f"C{n(cx - s)},{n(cy - 0.72 * s)} {n(cx - 0.7 * s)},{n(cy - 0.95 * s)} {n(cx - 0.44 * s)},{n(cy - 0.95 * s)} "
            f"C{n(cx - 0.22 * s)},{n(cy - 0.95 * s)} {n(cx - 0.06 * s)},{n(cy - 0.82 * s)} {n(cx)},{n(cy - 0.64 * s)} "
            f"C{n(cx + 0.06 * s)},{n(cy - 0.82 * s)} {n(cx + 0.22 * s)},{n(cy - 0.95 * s)} {n(cx + 0.44 * s)},{n(cy - 0.95 * s)} "
            f"C{n(cx + 0.7 * s)},{n(cy - 0.95 * s)} {n(cx + s)},{n(cy - 0.72 * s)} {n(cx + s)},{n(cy - 0.32 * s)} "
            f"C{n(cx + s)},{n(cy + 0.15 * s)} {n(cx + 0.4 * s)},{n(cy + 0.55 * s)} {n(cx)},{n(cy + 0.9 * s)} Z")


def glossy_heart(d, cx, cy, s, pfx="h"):
    hd = heart_d(cx, cy, s)
    body = d.rad(pfx + "b", [(0, "#ffc2d8"), (0.5, "#ff4f8b"), (1, "#c81d5a")], 0.4, 0.35, 0.75)
    out = [g(path(hd, fill="#000"), opacity=0.25, filter=d.blur(pfx + "s", 3), transform="translate(0 5)"),
           path(hd, fill=body, stroke="#7e0c36", stroke_width=max(2, s * 0.05), stroke_linejoin="round")]
    gl = d.lin(pfx + "g", [(0, "#ffffff", 0.9), (1, "#ffffff", 0)])
    out.append(ellipse(cx - 0.48 * s, cy - 0.5 * s, 0.28 * s, 0.18 * s, fill=gl,
                       transform=f"rotate(-35 {n(cx - 0.48 * s)} {n(cy - 0.5 * s)})"))
    out.append(circle(cx + 0.55 * s, cy - 0.55 * s, 0.07 * s, fill="#ffffff", opacity=0.8))
    return out


def rate_pictures():
    d = Doc(180, 160)
    d.add(glossy_heart(d, 90, 84, 70))
    # a happy face on the heart
    for s in (-1, 1):
        d.add(path(f"M{90 + s * 22 - 9},70 Q{90 + s * 22},60 {90 + s * 22 + 9},70", fill="none", stroke="#5a0a26",
                   stroke_width=5, stroke_linecap="round"))
        d.add(ellipse(90 + s * 36, 88, 8, 5, fill="#ffb3cc", opacity=0.8))
    d.add(path("M76,92 Q90,108 104,92 Z", fill="#7e0c36", stroke="#5a0a26", stroke_width=3, stroke_linejoin="round"))
    d.add(star_shape(d, 150, 32, 20, pfx="s1"))
    d.add(star_shape(d, 28, 44, 15, pfx="s2"))
    d.add(sparkle(160, 110, 9), sparkle(22, 118, 7), sparkle(120, 18, 6))
    d.write("ui/rate_heart")

    d = Doc(300, 76)
    for i in range(5):
        r = 26 if i == 2 else (24 if i in (1, 3) else 22)
        y = 38 - (4 if i == 2 else (2 if i in (1, 3) else 0))
        d.add(star_shape(d, 34 + i * 58, y, r, pfx="s"))
    d.write("ui/rate_stars")


def invite_friends():
    d = Doc(300, 180)
    glow = d.rad("gw", [(0, "#ffffff", 0.9), (1, "#ffffff", 0)])
    d.add(ellipse(150, 100, 150, 80, fill=glow))
    d.add(g(ellipse(150, 168, 120, 10, fill="#000"), opacity=0.2, filter=d.blur("sh", 3)))
    d.add(kit_head(d, 62, 116, 46, "grey", "happy", pfx="a"))
    d.add(kit_head(d, 238, 116, 46, "cream", "closed", pfx="b"))
    d.add(kit_head(d, 150, 100, 58, "orange", "happy", pfx="c"))
    # hearts and a plus bubble
    d.add(glossy_heart(d, 104, 28, 15, pfx="h1"), glossy_heart(d, 200, 34, 12, pfx="h2"))
    items, cy = glossy_circle(d, 262, 44, 24, "green", pfx="p", lip=4)
    d.add(items)
    d.add(path(f"M262,{n(cy - 11)} L262,{n(cy + 11)} M251,{n(cy)} L273,{n(cy)}", stroke="#1a5a0d", stroke_width=10,
               stroke_linecap="round", opacity=0.5))
    d.add(path(f"M262,{n(cy - 11)} L262,{n(cy + 11)} M251,{n(cy)} L273,{n(cy)}", stroke="#ffffff", stroke_width=6.5,
               stroke_linecap="round"))
    d.add(sparkle(30, 40, 8), sparkle(150, 18, 6))
    d.write("ui/invite_friends")


def coin_character(d, cx, cy, r, pfx="cc"):
    out = [g(circle(cx, cy + 4, r, fill="#000"), opacity=0.25, filter=d.blur(pfx + "s", 2.5))]
    out += coin_face(d, cx, cy, r, pfx=pfx, paw=False)
    for s in (-1, 1):
        ex = cx + s * 0.3 * r
        out.append(ellipse(ex, cy - 0.05 * r, 0.1 * r, 0.14 * r, fill="#3a2204"))
        out.append(circle(ex + 0.03 * r, cy - 0.1 * r, 0.035 * r, fill="#ffffff"))
        out.append(path(f"M{n(ex - s * 0.14 * r)},{n(cy - 0.3 * r)} L{n(ex + s * 0.1 * r)},{n(cy - 0.24 * r)}",
                        stroke="#7a4a05", stroke_width=0.05 * r, stroke_linecap="round", fill="none"))
    out.append(path(f"M{n(cx - 0.16 * r)},{n(cy + 0.34 * r)} Q{n(cx)},{n(cy + 0.2 * r)} {n(cx + 0.16 * r)},{n(cy + 0.34 * r)}",
                    stroke="#3a2204", stroke_width=0.05 * r, stroke_linecap="round", fill="none"))
    return out


def not_enough_coins():
    d = Doc(220, 170)
    d.add(g(ellipse(100, 158, 86, 9, fill="#000"), opacity=0.2, filter=d.blur("sh", 3)))
    bag = d.rad("bg", [(0, "#f0c48a"), (0.6, "#c4823e"), (1, "#84481c")], 0.4, 0.3, 0.8)
    # an upright pouch, wide open and empty
    d.add(path("M62,84 C30,100 28,156 70,158 L120,158 C162,156 160,100 128,84 Z", fill=bag, stroke="#4e2a0c",
               stroke_width=3, stroke_linejoin="round"))
    d.add(path("M46,112 C44,130 50,144 62,150", fill="none", stroke="#ffffff", stroke_width=6, stroke_linecap="round",
               opacity=0.3))
    d.add(path("M60,86 C52,72 50,62 56,56 L134,56 C140,62 138,72 130,86 Z", fill=bag, stroke="#4e2a0c", stroke_width=3,
               stroke_linejoin="round"))
    d.add(ellipse(95, 57, 40, 11, fill="#e8b27a", stroke="#4e2a0c", stroke_width=3))
    d.add(ellipse(95, 58, 32, 7, fill="#2e1604"))
    d.add(path("M60,84 C80,90 110,90 130,84", fill="none", stroke="#d8382e", stroke_width=5, stroke_linecap="round"))
    d.add(path("M128,85 C136,92 140,100 136,106 M128,85 C140,88 146,92 148,98", fill="none", stroke="#d8382e",
               stroke_width=3.5, stroke_linecap="round"))
    # a little moth flutters out of the empty pouch
    d.add(path("M96,50 C92,40 104,34 100,26 C96,18 108,14 112,20", fill="none", stroke="#8a7e72", stroke_width=1.8,
               stroke_dasharray="3 4", stroke_linecap="round"))
    for sx in (-1, 1):
        d.add(ellipse(118 + sx * 7, 16, 8, 5.5, fill="#e6ddd2", stroke="#8a7e72", stroke_width=1.5,
                      transform=f"rotate({sx * 25} {118 + sx * 7} 16)"))
    d.add(ellipse(118, 17, 2.6, 6, fill="#8a7e72"))
    d.add(coin_character(d, 178, 128, 28))
    d.add(tear(202, 100, 7))
    d.write("ui/not_enough_coins")


def sack(d, cx, base, s, pfx="sk"):
    bag = d.rad(pfx + "b", [(0, "#f4cf96"), (0.6, "#c98a4a"), (1, "#8a5224")], 0.4, 0.35, 0.75)
    def P(x, y):
        return f"{n(cx + x * s)},{n(base + y * s)}"
    out = [g(ellipse(cx, base - 2 * s, 50 * s, 8 * s, fill="#000"), opacity=0.25, filter=d.blur(pfx + "s", 3))]
    out.append(path(f"M{P(-18, -74)} C{P(-58, -60)} {P(-56, -2)} {P(-30, -2)} L{P(30, -2)} C{P(56, -2)} {P(58, -60)} {P(18, -74)} Z",
                    fill=bag, stroke="#4e2a0c", stroke_width=2.6 * s, stroke_linejoin="round"))
    out.append(path(f"M{P(-18, -74)} C{P(-26, -88)} {P(-14, -96)} {P(0, -86)} C{P(14, -96)} {P(26, -88)} {P(18, -74)} Z",
                    fill=bag, stroke="#4e2a0c", stroke_width=2.6 * s, stroke_linejoin="round"))
    out.append(rrect(cx - 22 * s, base - 78 * s, 44 * s, 8 * s, 4 * s, fill="#e0443a", stroke="#7a1410", stroke_width=2 * s))
    out.append(g(coin_face(d, 0, 0, 20 * s, pfx=pfx + "c"), transform=f"translate({n(cx)} {n(base - 36 * s)})"))
    out.append(path(f"M{P(-36, -52)} C{P(-40, -34)} {P(-36, -20)} {P(-28, -12)}", fill="none", stroke="#ffffff",
                    stroke_width=5 * s, stroke_linecap="round", opacity=0.35))
    return out


def coin_packs():
    W, H = 150, 124
    d = Doc(W, H)
    d.add(g(ellipse(75, 112, 44, 8, fill="#000"), opacity=0.25, filter=d.blur("sh", 2.5)))
    for i in range(4):
        d.add(coin_disc_side(d, 62 + (i % 2) * 2, 102 - i * 10, 26, 10.5, 8, pfx="a"))
    d.add(coin_tilted(d, 96, 82, 22, rot=12, pfx="b"))
    d.write("ui/coin_pack_1")

    d = Doc(W, H)
    d.add(g(ellipse(75, 112, 62, 9, fill="#000"), opacity=0.25, filter=d.blur("sh", 2.5)))
    for i in range(5):
        d.add(coin_disc_side(d, 44 + (i % 2) * 2, 102 - i * 10, 24, 10, 8, pfx="a"))
    for i in range(3):
        d.add(coin_disc_side(d, 104 - (i % 2) * 2, 104 - i * 10, 24, 10, 8, pfx="a"))
    d.add(coin_tilted(d, 80, 92, 20, rot=-8, pfx="b"))
    d.write("ui/coin_pack_2")

    d = Doc(W, H)
    d.add(sack(d, 66, 116, 1.2))
    d.add(coin_disc_side(d, 122, 104, 14, 6, 4, pfx="a"))
    d.add(coin_disc_side(d, 120, 96, 14, 6, 4, pfx="a"))
    d.add(coin_tilted(d, 130, 80, 13, rot=14, pfx="b"))
    d.write("ui/coin_pack_3")

    d = Doc(W, H)
    chest(d, 75, 120, 0.9)
    d.add(sparkle(20, 24, 8), sparkle(128, 16, 10), sparkle(138, 56, 6))
    d.write("ui/coin_pack_4")


def free_coins_gift():
    d = Doc(190, 180)
    glow = d.rad("gw", [(0, "#fff6b0", 0.95), (1, "#ffe066", 0)])
    d.add(circle(95, 80, 88, fill=glow))
    d.add(g(ellipse(95, 168, 66, 9, fill="#000"), opacity=0.25, filter=d.blur("sh", 3)))
    box = d.lin("bx", [(0, "#7fd0ff"), (1, "#2a7fd6")])
    lid = d.lin("ld", [(0, "#a6e0ff"), (1, "#3a94e6")])
    rib = d.lin("rb", [(0, "#ff8a7a"), (1, "#d02a20")])
    # coins popping out
    for x, y, r, rot in ((62, 52, 16, -20), (126, 46, 17, 18), (94, 30, 19, 0), (150, 84, 12, 25), (40, 86, 12, -25)):
        d.add(coin_tilted(d, x, y, r, rot=rot, pfx=f"c{x}"))
    d.add(rrect(40, 96, 110, 70, 8, fill=box, stroke="#0c3f7e", stroke_width=3))
    d.add(el("rect", x=84, y=96, width=22, height=70, fill=rib, stroke="#7a1410", stroke_width=2))
    # lid tilted open
    d.add(g([rrect(30, 72, 130, 26, 8, fill=lid, stroke="#0c3f7e", stroke_width=3),
             el("rect", x=83, y=72, width=24, height=26, fill=rib, stroke="#7a1410", stroke_width=2),
             rrect(38, 76, 114, 6, 3, fill="#ffffff", opacity=0.5)], transform="rotate(-10 95 90)"))
    d.add(el("rect", x=44, y=100, width=102, height=8, fill="#000", opacity=0.15))
    d.add(sparkle(24, 40, 10), sparkle(168, 30, 8), sparkle(160, 130, 7), sparkle(28, 140, 6))
    d.write("ui/free_coins_gift")


def extra_bubbles_10():
    from common import BUTTON_COLORS
    d = Doc(210, 170)
    d.add(g(ellipse(90, 156, 76, 9, fill="#000"), opacity=0.2, filter=d.blur("sh", 3)))
    cols = [("#b4e4ff", "#2e98f7", "#0b3784"), ("#ffb9ae", "#f23b3b", "#720712"), ("#fff8c4", "#ffd51c", "#94580a"),
            ("#cdf8a6", "#46c83a", "#0d5316"), ("#e6c4ff", "#9c4ff0", "#390c7c"), ("#ffd7ef", "#ff70c6", "#8d1560")]
    spots = [(36, 126, 0), (80, 126, 1), (124, 126, 3), (58, 88, 2), (102, 88, 5), (80, 50, 4)]
    for i, (x, y, c) in enumerate(spots):
        lt, base, rim = cols[c]
        b = d.rad(f"b{i}", [(0, lt), (0.55, base), (1, rim)], 0.4, 0.35, 0.7)
        d.add(circle(x, y, 22, fill=b, stroke=rim, stroke_width=1.5))
        d.add(ellipse(x - 7, y - 9, 8, 4.5, fill="#ffffff", opacity=0.85, transform=f"rotate(-32 {x - 7} {y - 9})"))
    # +10 badge
    items, cy = glossy_circle(d, 160, 62, 40, "orange", pfx="bd", lip=5)
    d.add(items)
    d.add(word(d, "+10", 160, cy + 1, 26, sw=30, gap=4, fill=("#ffffff", "#ffffff", "#fff0c0"), outline="#8a3c06", ow=8, gid="w"))
    d.add(sparkle(196, 20, 8), sparkle(118, 20, 6))
    d.write("ui/extra_bubbles_10")


def confirm_badge():
    d = Doc(150, 150)
    glow = d.rad("gw", [(0, "#eaffd0", 0.9), (1, "#b8f77a", 0)])
    d.add(circle(75, 75, 74, fill=glow))
    items, cy = glossy_circle(d, 75, 74, 52, "green", pfx="c", lip=6)
    d.add(items)
    ck = f"M50,{n(cy + 2)} L68,{n(cy + 19)} L101,{n(cy - 16)}"
    d.add(path(ck, fill="none", stroke="#000", stroke_width=20, stroke_linecap="round", stroke_linejoin="round", opacity=0.25,
               transform="translate(0 3)"))
    d.add(path(ck, fill="none", stroke="#1a5a0d", stroke_width=19, stroke_linecap="round", stroke_linejoin="round", opacity=0.8))
    d.add(path(ck, fill="none", stroke="#ffffff", stroke_width=12, stroke_linecap="round", stroke_linejoin="round"))
    d.add(sparkle(22, 30, 9), sparkle(130, 24, 7), sparkle(134, 122, 8))
    d.write("ui/confirm_badge")


def checkmark():
    d = Doc(48, 48)
    items, cy = glossy_circle(d, 24, 23, 21, "green", pfx="c", lip=3)
    d.add(items)
    ck = f"M14,{n(cy + 1)} L21,{n(cy + 8)} L34,{n(cy - 6)}"
    d.add(path(ck, fill="none", stroke="#1a5a0d", stroke_width=9, stroke_linecap="round", stroke_linejoin="round", opacity=0.7))
    d.add(path(ck, fill="none", stroke="#ffffff", stroke_width=5.5, stroke_linecap="round", stroke_linejoin="round"))
    d.write("ui/checkmark")


def item_well(d, cx, cy, r, pfx="w"):
    out = [circle(cx, cy, r + 5, fill="#f0d6a8", stroke="#a8642c", stroke_width=2.5)]
    well = d.rad(pfx + "w", [(0, "#ffffff"), (0.6, "#d8f0ff"), (1, "#9fd2f5")], 0.5, 0.45, 0.6)
    out.append(circle(cx, cy, r, fill=well, stroke="#6fa8d6", stroke_width=2))
    out.append(path(arc_d(cx, cy, r - 4, 200, 340), fill="none", stroke="#000", stroke_width=4, opacity=0.07,
                    stroke_linecap="round"))
    return out


def buy_item_slot():
    d = Doc(160, 160)
    rays = d.rad("gr", [(0, "#fff7c0", 0.9), (0.7, "#ffe27a", 0.35), (1, "#ffe27a", 0)])
    d.add(circle(80, 80, 80, fill=rays))
    d.add(item_well(d, 80, 80, 54))
    d.add(sparkle(26, 28, 8), sparkle(136, 132, 7))
    d.write("ui/buy_item_slot")


def booster_offer_slot():
    d = Doc(150, 184)
    d.add(g(rrect(6, 10, 138, 170, 22, fill="#000"), opacity=0.25, filter=d.blur("sh", 3)))
    d.add(rrect(6, 8, 138, 170, 22, fill="#e2bd86", stroke="#a8642c", stroke_width=2.5))
    body = d.lin("bd", [(0, "#ffffff"), (1, "#fff1d6")], 0, 4, 0, 172, user=True)
    d.add(rrect(6, 4, 138, 168, 22, fill=body, stroke="#a8642c", stroke_width=2.5))
    d.add(rrect(16, 9, 118, 10, 5, fill="#ffffff", opacity=0.9))
    d.add(item_well(d, 75, 70, 46))
    # price strip at the bottom (the game writes the price next to the coin)
    d.add(candy_rect(d, 16, 128, 118, 38, 16, "green", lip=5, pfx="p"))
    d.add(g(coin_face(d, 0, 0, 13, pfx="c"), transform="translate(36 145)"))
    d.write("ui/booster_offer_slot")


title("pause_title", "PAUSED")
title("settings_title", "SETTINGS")
title("store_title", "STORE")
title("win_title", "WELL DONE!", h=40)
title("lose_title", "OH NO!")
lose_face()
rate_pictures()
invite_friends()
not_enough_coins()
coin_packs()
free_coins_gift()
extra_bubbles_10()
confirm_badge()
checkmark()
buy_item_slot()
booster_offer_slot()
