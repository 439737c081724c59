"""Icons of the twelve store items and the booster bar (buttons, count badge, buy marker).

    cd tools/artgen/ui && python3 gen_boosters.py     (after tools/artgen/board/generate.py)

Icons borrow the board's own bubbles and lanterns, so an item looks like what it gives.
The icon stems follow the stored item keys: booster_icon_<key>.
"""
import math
from lib import *
from common import *
from embed import borrow

OUT = "play/boosters/"
ICON = 80


def sparkle(cx, cy, r, op=0.95):
    d = (f"M{n(cx)},{n(cy - r)} Q{n(cx + r * 0.18)},{n(cy - r * 0.18)} {n(cx + r)},{n(cy)} "
         f"Q{n(cx + r * 0.18)},{n(cy + r * 0.18)} {n(cx)},{n(cy + r)} "
         f"Q{n(cx - r * 0.18)},{n(cy + r * 0.18)} {n(cx - r)},{n(cy)} "
         f"Q{n(cx - r * 0.18)},{n(cy - r * 0.18)} {n(cx)},{n(cy - r)} Z")
    return path(d, fill="#ffffff", opacity=op, stroke="#fff3b0", stroke_width=0.8)


def outlined(d, width, color, dark="#1d2f52", extra=4.5):
    """A stroked centre line with a dark rim, as the UI glyphs are drawn."""
    return [path(d, fill="none", stroke=dark, stroke_width=width + extra, stroke_linecap="round",
                 stroke_linejoin="round", opacity=0.7),
            path(d, fill="none", stroke=color, stroke_width=width, stroke_linecap="round",
                 stroke_linejoin="round")]


def arc_head(cx, cy, r, at, span, half):
    """Head of an arrow running clockwise along a circle: base across the ring at `at` degrees,
    tip `span` degrees further on."""
    def on(rad, deg):
        a = math.radians(deg)
        return cx + rad * math.cos(a), cy + rad * math.sin(a)
    return poly([on(r - half, at), on(r + half, at), on(r, at + span)])


def plus_badge(doc, cx, cy, r, pfx):
    items, cyb = glossy_circle(doc, cx, cy, r, "green", pfx=pfx, lip=max(2, r * 0.18))
    arm = r * 0.5
    items += outlined(f"M{n(cx - arm)},{n(cyb)} L{n(cx + arm)},{n(cyb)} M{n(cx)},{n(cyb - arm)} "
                      f"L{n(cx)},{n(cyb + arm)}", r * 0.32, "#ffffff", dark="#1a5a0d", extra=r * 0.18)
    return items


def icon_doc():
    return Doc(ICON, ICON)


def rainbow():
    d = icon_doc()
    d.add(circle(40, 42, 36, fill=d.rad("hl", [(0, "#fff6c0", 0.9), (1, "#fff6c0", 0)])))
    d.add(borrow(d, "board/bubble_rainbow", "rb", 8, 10, 64))
    d.add(sparkle(66, 14, 9), sparkle(13, 62, 6, 0.85), sparkle(70, 60, 5, 0.8))
    return d


def superaim():
    d = icon_doc()
    dots = []
    for i in range(6):
        t = i / 5
        x = 12 + 32 * t + 6 * math.sin(t * math.pi)
        y = 72 - 48 * t + 6 * t * t
        r = 3.4 + 1.6 * t
        dots.append(circle(x, y, r + 1.6, fill="#1d2f52", opacity=0.65))
        dots.append(circle(x, y, r, fill="#ffffff"))
    d.add(*dots)
    cx, cy = 54, 26
    ring = d.rad("rg", [(0, "#ffb0a0"), (0.6, "#f5553f"), (1, "#b8201a")], 0.4, 0.35, 0.7)
    d.add(circle(cx, cy + 2, 21, fill="#000000", opacity=0.25, filter=d.blur("sh", 2)))
    d.add(circle(cx, cy, 20, fill=ring, stroke="#72120e", stroke_width=2.5))
    d.add(circle(cx, cy, 13, fill="#ffffff", stroke="#72120e", stroke_width=1.5))
    d.add(circle(cx, cy, 6.5, fill=ring, stroke="#72120e", stroke_width=1.5))
    d.add(path(f"M{cx},{cy - 25} L{cx},{cy - 15} M{cx},{cy + 15} L{cx},{cy + 25} "
               f"M{cx - 25},{cy} L{cx - 15},{cy} M{cx + 15},{cy} L{cx + 25},{cy}",
               stroke="#72120e", stroke_width=3.5, stroke_linecap="round", fill="none"))
    d.add(ellipse(cx - 8, cy - 10, 6, 3, fill="#ffffff", opacity=0.85,
                  transform=f"rotate(-35 {cx - 8} {cy - 10})"))
    return d


def superswap():
    d = icon_doc()
    cx, cy, r = 40, 42, 32
    for a0, a1 in ((200, 280), (20, 100)):
        d.add(*outlined(arc_d(cx, cy, r, a0, a1), 5.5, "#ffd23a", dark="#7a4a05"))
        d.add(path(arc_head(cx, cy, r, a1, 34, 7.5), fill="#ffd23a", stroke="#7a4a05",
                   stroke_width=2, stroke_linejoin="round"))
    d.add(borrow(d, "board/bubble_red", "br", 24, 8, 30),
          borrow(d, "board/bubble_blue", "bb", 9, 38, 30),
          borrow(d, "board/bubble_yellow", "by", 41, 38, 30))
    return d


def dragonegg():
    d = icon_doc()
    d.add(circle(40, 42, 36, fill=d.rad("hl", [(0, "#ffd9a0", 0.9), (1, "#ffb060", 0)])))
    d.add(borrow(d, "board/bubble_dragon_egg", "eg", 6, 6, 68))
    d.add(sparkle(68, 16, 8), sparkle(12, 20, 5, 0.85))
    return d


SHIELD = ("M40,5 C52,11 62,12 71,12 C71,44 62,63 40,76 C18,63 9,44 9,12 C18,12 28,11 40,5 Z")


def shield(d, subject, pfx):
    d.add(g(path(SHIELD, fill="#000000"), opacity=0.3, filter=d.blur(pfx + "s", 2.2),
            transform="translate(0 3)"))
    body = d.lin(pfx + "b", [(0, "#a6e4ff"), (0.5, "#37acf5"), (1, "#1a5fb8")], 0, 5, 0, 76, user=True)
    d.add(path(SHIELD, fill=body, stroke="#0c3f7e", stroke_width=3, stroke_linejoin="round"))
    d.add(g(path(SHIELD, fill="none", stroke="#ffffff", stroke_width=3), opacity=0.7,
            transform="translate(40 41) scale(0.86) translate(-40 -41)"))
    d.add(borrow(d, subject, pfx + "x", 18, 18, 44))
    gl = d.lin(pfx + "g", [(0, "#ffffff", 0.75), (1, "#ffffff", 0)], 0, 8, 0, 34, user=True)
    d.add(path("M40,10 C50,15 58,16 65,16 C65,24 64,29 62,33 C48,28 32,28 18,33 "
               "C16,29 15,24 15,16 C22,16 30,15 40,10 Z", fill=gl))
    return d


def anti(subject, key):
    d = icon_doc()
    shield(d, subject, "sh")
    return d


def extra10():
    d = icon_doc()
    d.add(borrow(d, "ui/extra_bubbles_10", "ex", 0, 2, 80))
    return d


def lanternfill(color):
    d = icon_doc()
    d.add(borrow(d, "board/lantern_fill_" + color, "lf", -12, -10, 100))
    d.add(plus_badge(d, 62, 62, 14, "pb"))
    return d


def icons():
    yield "rainbow", rainbow()
    yield "superaim", superaim()
    yield "superswap", superswap()
    yield "dragonegg", dragonegg()
    yield "antibadboon", anti("board/badboon", "antibadboon")
    yield "antideath", anti("board/bubble_death", "antideath")
    yield "antilaterndrain", anti("board/bubble_lantern_drain", "antilaterndrain")
    yield "10extra", extra10()
    for color in ("blue", "red", "yellow", "green"):
        yield "lanternfill_" + color, lanternfill(color)


def booster_button(pressed):
    """Round slot of the booster bar; the icon sits in its 64 px well."""
    d = Doc(96, 96)
    items, cyb = glossy_circle(d, 48, 47, 44, "purple", lip=6, pressed=pressed)
    d.add(items)
    well = d.rad("wl", [(0, "#fffdf6"), (0.75, "#fbefd6"), (1, "#e2c79a")], 0.5, 0.4, 0.6)
    d.add(circle(48, cyb + 1.5, 34, fill="#3e1670", opacity=0.45))
    d.add(circle(48, cyb, 33, fill=well, stroke="#5a249e", stroke_width=2))
    d.add(path(arc_d(48, cyb, 30, 200, 340), stroke="#c9a070", stroke_width=3, fill="none", opacity=0.45,
               stroke_linecap="round"))
    return d


def count_badge():
    d = Doc(34, 34)
    items, _ = glossy_circle(d, 17, 16.5, 15, "red", lip=3)
    d.add(items)
    d.add(circle(17, 15, 13.5, fill="none", stroke="#ffffff", stroke_width=2, opacity=0.9))
    return d


def buy_marker():
    d = Doc(34, 34)
    d.add(plus_badge(d, 17, 16.5, 15, "pb"))
    return d


def booster_bar():
    d = Doc(200, 110, border=(44, 40, 44, 40))
    d.add(g(rrect(6, 12, 188, 94, 40, fill="#000000"), opacity=0.3, filter=d.blur("sh", 4)))
    body = d.lin("bd", [(0, "#6b3fb0", 0.92), (1, "#3a1f72", 0.92)], 0, 6, 0, 104, user=True)
    d.add(rrect(6, 6, 188, 96, 40, fill=body, stroke="#2a1454", stroke_width=3))
    d.add(rrect(11, 11, 178, 86, 35, fill="none", stroke="#ffffff", stroke_width=2, opacity=0.35))
    gl = d.lin("gl", [(0, "#ffffff", 0.4), (1, "#ffffff", 0)], 0, 10, 0, 40, user=True)
    d.add(rrect(26, 10, 148, 28, 14, fill=gl))
    return d


def main():
    for key, doc in icons():
        doc.write(OUT + "booster_icon_" + key)
    booster_button(False).write(OUT + "booster_button")
    booster_button(True).write(OUT + "booster_button_pressed")
    count_badge().write(OUT + "booster_count_badge")
    buy_marker().write(OUT + "booster_buy_marker")
    booster_bar().write(OUT + "booster_bar")


if __name__ == "__main__":
    main()
