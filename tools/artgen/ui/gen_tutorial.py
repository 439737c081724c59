"""Tutorial help: the text bubble (nine-slice) and the pointing arrow. Both live in the play
world (100 px = 1 unit); the arrow points up at rotation 0, as the tutorial steps expect.

    cd tools/artgen/ui && python3 gen_tutorial.py
"""
from lib import *

OUT = "play/tutorial/"


def help_panel():
    """Cream speech card with a thick rim; the game stretches it around the text."""
    d = Doc(160, 120, border=(44, 44, 44, 44))
    d.add(g(rrect(8, 12, 144, 102, 34, fill="#000000"), opacity=0.28, filter=d.blur("sh", 4)))
    rim = d.lin("rm", [(0, "#8fd8ff"), (1, "#1f79d2")], 0, 6, 0, 112, user=True)
    d.add(rrect(6, 6, 148, 104, 36, fill=rim, stroke="#0c3f7e", stroke_width=3))
    body = d.lin("bd", [(0, "#ffffff"), (1, "#fff3dc")], 0, 14, 0, 102, user=True)
    d.add(rrect(14, 14, 132, 88, 28, fill=body))
    d.add(rrect(14, 14, 132, 88, 28, fill="none", stroke="#c9e8ff", stroke_width=2))
    gl = d.lin("gl", [(0, "#ffffff", 0.7), (1, "#ffffff", 0)], 0, 8, 0, 22, user=True)
    d.add(rrect(30, 8, 100, 12, 6, fill=gl))
    return d


ARROW = "M30,4 L56,36 L40,36 L40,74 A4,4 0 0 1 36,78 L24,78 A4,4 0 0 1 20,74 L20,36 L4,36 Z"


def arrow():
    d = Doc(60, 82)
    d.add(g(path(ARROW, fill="#000000", stroke="#000000", stroke_width=6, stroke_linejoin="round"),
            opacity=0.3, filter=d.blur("sh", 2), transform="translate(0 3)"))
    d.add(path(ARROW, fill="#ffffff", stroke="#8a3c06", stroke_width=9, stroke_linejoin="round"))
    d.add(path(ARROW, fill="#ffffff", stroke="#ffffff", stroke_width=4.5, stroke_linejoin="round"))
    body = d.lin("bd", [(0, "#ffe08a"), (0.45, "#ffa526"), (1, "#f07a0c")], 0, 4, 0, 78, user=True)
    d.add(path(ARROW, fill=body))
    d.add(path("M30,10 L47,31 L35,31 L35,70 L28,70 L28,31 L13,31 Z", fill="#ffffff", opacity=0.35))
    d.add(ellipse(24, 26, 5, 2.5, fill="#ffffff", opacity=0.9, transform="rotate(-50 24 26)"))
    return d


def bubble(d, cx, cy, r, light, dark, gid):
    """A glossy bubble of the board's look, small enough for a card."""
    fill = d.rad(gid, [(0, light), (1, dark)], 0.38, 0.32, 0.7)
    return [circle(cx, cy, r, fill=fill, stroke="#23324f", stroke_width=2.5),
            ellipse(cx - r * 0.32, cy - r * 0.38, r * 0.3, r * 0.17, fill="#ffffff", opacity=0.75,
                    transform="rotate(-30 %g %g)" % (cx - r * 0.32, cy - r * 0.38))]


def card_sky(d):
    sky = d.lin("sky", [(0, "#bfe9ff"), (1, "#e9f8ff")], 0, 0, 0, 1)
    return rrect(4, 4, 252, 162, 22, fill=sky, stroke="#5aa7d8", stroke_width=3)


def card_fire():
    """A fire bubble landing in a row and the ring of flames it throws off."""
    d = Doc(260, 170)
    d.add(card_sky(d))
    for i, x in enumerate((40, 82, 124, 166, 208)):
        d.add(*bubble(d, x, 46, 19, "#9fd3ff", "#1d6fd1", "b%d" % i))
    burst = d.rad("fb", [(0, "#fff3a0"), (0.5, "#ffb22e"), (1, "#ff5a1f", 0)], 0.5, 0.5, 0.5)
    d.add(circle(124, 86, 62, fill=burst))
    for a in range(0, 360, 45):
        d.add(path("M124,86 l0,-58 l9,20 z", fill="#ff7a1a", opacity=0.85, transform="rotate(%d 124 86)" % a))
    d.add(*bubble(d, 124, 88, 22, "#ffd36b", "#e2410f", "fire"))
    d.add(path("M124,74 C116,84 116,96 124,100 C132,96 132,84 124,74 Z", fill="#fff7c2"))
    d.add(path("M124,150 L124,118 M116,126 L124,116 L132,126", fill="none", stroke="#8a3c06", stroke_width=5,
               stroke_linecap="round", stroke_linejoin="round"))
    return d


def card_vine():
    """A vine shot climbing its column and taking the bubbles on its way."""
    d = Doc(260, 170)
    d.add(card_sky(d))
    for i, (x, y) in enumerate(((60, 34), (100, 34), (160, 34), (200, 34), (80, 70), (180, 70))):
        d.add(*bubble(d, x, y, 18, "#ffd1e0", "#d6336c", "p%d" % i))
    d.add(path("M130,150 C114,124 146,104 128,80 C112,58 144,44 130,16", fill="none", stroke="#2f8a2f",
               stroke_width=9, stroke_linecap="round"))
    for (x, y, a) in ((122, 122, -40), (138, 96, 40), (120, 66, -40), (138, 40, 40)):
        d.add(ellipse(x, y, 14, 7, fill="#5cc45c", stroke="#2f8a2f", stroke_width=2, transform="rotate(%d %d %d)" % (a, x, y)))
    d.add(*bubble(d, 130, 150, 17, "#b8f5a0", "#2f9a2f", "vine"))
    return d


def card_combo():
    """Two lanterns' elements joined in one shot: a bigger blast than either."""
    d = Doc(260, 170)
    d.add(card_sky(d))
    glow = d.rad("cg", [(0, "#ffffff"), (0.4, "#ffe36b"), (1, "#ff8a1f", 0)], 0.5, 0.5, 0.5)
    d.add(circle(130, 80, 76, fill=glow))
    d.add(*bubble(d, 84, 80, 26, "#ffd36b", "#e2410f", "cf"))
    d.add(*bubble(d, 176, 80, 26, "#b8f5a0", "#2f9a2f", "cv"))
    d.add(path("M130,64 L130,96 M114,80 L146,80", fill="none", stroke="#8a3c06", stroke_width=8,
               stroke_linecap="round"))
    for a in range(0, 360, 30):
        d.add(path("M130,80 m0,-60 l6,14 l-12,0 z", fill="#ffb22e", transform="rotate(%d 130 80)" % a))
    return d


def cat():
    """The tutorial's guide: a round orange cat that peeps over the picture card."""
    d = Doc(110, 96)
    fur = d.lin("fur", [(0, "#ffc46b"), (1, "#f08a24")], 0, 0, 0, 1)
    d.add(path("M16,40 L22,6 L44,26 Z", fill=fur, stroke="#7a3b0c", stroke_width=3, stroke_linejoin="round"))
    d.add(path("M94,40 L88,6 L66,26 Z", fill=fur, stroke="#7a3b0c", stroke_width=3, stroke_linejoin="round"))
    d.add(path("M24,34 L26,16 L38,27 Z M86,34 L84,16 L72,27 Z", fill="#ffb0b8"))
    d.add(ellipse(55, 54, 42, 36, fill=fur, stroke="#7a3b0c", stroke_width=3))
    d.add(path("M40,22 L44,34 M55,18 L55,32 M70,22 L66,34", fill="none", stroke="#c8661a", stroke_width=4,
               stroke_linecap="round"))
    for x in (40, 70):
        d.add(ellipse(x, 52, 7, 9, fill="#2b1a0e"))
        d.add(circle(x + 2, 48, 2.6, fill="#ffffff"))
    d.add(path("M51,64 L59,64 L55,69 Z", fill="#e0607a"))
    d.add(path("M55,69 Q49,76 43,72 M55,69 Q61,76 67,72", fill="none", stroke="#2b1a0e", stroke_width=2.5,
               stroke_linecap="round"))
    for side in (-1, 1):
        for dy in (-3, 4):
            d.add(path("M%d,%d L%d,%d" % (55 + side * 20, 66 + dy, 55 + side * 44, 62 + dy * 2), stroke="#7a3b0c",
                       stroke_width=1.8, stroke_linecap="round"))
    d.add(ellipse(30, 66, 7, 4, fill="#ff8fa0", opacity=0.6))
    d.add(ellipse(80, 66, 7, 4, fill="#ff8fa0", opacity=0.6))
    return d


def main():
    help_panel().write(OUT + "tutorial_help_panel")
    arrow().write(OUT + "tutorial_arrow")
    card_fire().write(OUT + "tutorial_card_fire")
    card_vine().write(OUT + "tutorial_card_vine")
    card_combo().write(OUT + "tutorial_card_combo")
    cat().write(OUT + "tutorial_cat")


if __name__ == "__main__":
    main()
