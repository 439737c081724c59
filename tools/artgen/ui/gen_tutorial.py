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


def main():
    help_panel().write(OUT + "tutorial_help_panel")
    arrow().write(OUT + "tutorial_arrow")


if __name__ == "__main__":
    main()
