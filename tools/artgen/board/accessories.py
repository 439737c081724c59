"""What a bubble can carry: the badboon, the +2 plus, the lantern-fill sign and the kit's
face token. Each is drawn over a colour bubble of 60 x 60, so it keeps a dark outline and
leaves some of the bubble's colour showing around it."""
from bubbles import FLAME
from glyphs import SYMBOLS, lettering
from svgdoc import Svg, el, group

OUTLINE = "#5a2a0c"

KIT_FUR = [(0, "#ffe0b0"), (0.55, "#ff9f45"), (1, "#e0701f")]


def kit_ears(svg):
    inner = "#ffb3c1"
    out = []
    for sx in (1, -1):
        t = "" if sx == 1 else "matrix(-1 0 0 1 60 0)"
        out.append(group([
            el("path", d="M10.5,26 L12.5,6.5 L27,16 Z", fill=svg.linear("kf", KIT_FUR),
               stroke=OUTLINE, stroke_width=1.6, stroke_linejoin="round"),
            el("path", d="M14,21 L15,11.5 L22.5,16.5 Z", fill=inner)],
            transform=t or None))
    return out


def kit_eyes():
    out = []
    for x in (21.5, 38.5):
        out += [el("ellipse", cx=x, cy=31, rx=5.6, ry=6.6, fill="#2b1a12"),
                el("ellipse", cx=x, cy=32, rx=3.6, ry=4.4, fill="#5a3a22", opacity=0.8),
                el("circle", cx=x - 1.8, cy=28.6, r=2.3, fill="#ffffff"),
                el("circle", cx=x + 2, cy=33.6, r=1.1, fill="#ffffff")]
    return out


def kit_face():
    """The kit: a round orange kitten with big eyes (same look as the kit rig `kit`)."""
    svg = Svg("kit_face", 60, 60)
    fur = svg.radial("fu", KIT_FUR, cx=0.42, cy=0.35, r=0.7, fx=0.38, fy=0.28)
    svg.add(*kit_ears(svg))
    svg.add(el("ellipse", cx=30, cy=33, rx=22.5, ry=19.5, fill=fur, stroke=OUTLINE,
               stroke_width=1.6))
    svg.add(el("path", d="M26,15.5 L27,21 M30,14.5 V21 M34,15.5 L33,21", stroke="#d0601a",
               stroke_width=2, stroke_linecap="round"),
            el("ellipse", cx=30, cy=42, rx=9.5, ry=6.5, fill="#fff4e6"))
    svg.add(*kit_eyes())
    svg.add(el("path", d="M28,38.5 h4 l-2,2.4 Z", fill="#ff7a99", stroke="#c2456a",
               stroke_width=0.8, stroke_linejoin="round"),
            el("path", d="M26.5,42.5 q1.8,2 3.5,0 q1.7,2 3.5,0", fill="none", stroke=OUTLINE,
               stroke_width=1.2, stroke_linecap="round"),
            el("ellipse", cx=15.5, cy=39, rx=3.2, ry=2, fill="#ff7a99", opacity=0.55),
            el("ellipse", cx=44.5, cy=39, rx=3.2, ry=2, fill="#ff7a99", opacity=0.55),
            el("path", d="M4.5,38 L14,40 M5,44 L14,42.5 M55.5,38 L46,40 M55,44 L46,42.5",
               stroke=OUTLINE, stroke_width=0.9, stroke_linecap="round", opacity=0.7))
    return svg


def badboon_head(svg):
    fur = svg.radial("bf", [(0, "#c98a58"), (0.6, "#8d5530"), (1, "#5c3318")],
                     cx=0.42, cy=0.35, r=0.7)
    face = "#f6cfa6"
    return [
        el("circle", cx=9.5, cy=30, r=7, fill=fur, stroke=OUTLINE, stroke_width=1.4),
        el("circle", cx=50.5, cy=30, r=7, fill=fur, stroke=OUTLINE, stroke_width=1.4),
        el("circle", cx=9.5, cy=30, r=3.8, fill="#f2a98c"),
        el("circle", cx=50.5, cy=30, r=3.8, fill="#f2a98c"),
        el("circle", cx=30, cy=30, r=20, fill=fur, stroke=OUTLINE, stroke_width=1.5),
        el("path", d="M25,11 C26,6 29,5 31,9 C32,5 36,5 36,10", fill="none", stroke="#5c3318",
           stroke_width=2.4, stroke_linecap="round"),
        el("path", d="M30,21 C26,16 15,18 16,28 C16.5,33 19,36 20,38 C22,47 38,47 40,38 "
                     "C41,36 43.5,33 44,28 C45,18 34,16 30,21 Z", fill=face),
    ]


def badboon_face():
    ink = "#2b160a"
    return [
        el("path", d="M17.5,22 L26,24.5 M42.5,20.5 L34,24.5", stroke=ink, stroke_width=2.2,
           stroke_linecap="round"),
        el("ellipse", cx=23.5, cy=28.5, rx=3.4, ry=3.9, fill="#ffffff", stroke=ink,
           stroke_width=0.8),
        el("circle", cx=24.5, cy=29.3, r=2, fill=ink),
        el("path", d="M33,29.5 q3.5,-3 7,0", fill="none", stroke=ink, stroke_width=2,
           stroke_linecap="round"),
        el("ellipse", cx=30, cy=36, rx=7.5, ry=4.5, fill="#f29a8a"),
        el("circle", cx=27.8, cy=35, r=1.1, fill=ink),
        el("circle", cx=32.2, cy=35, r=1.1, fill=ink),
        el("path", d="M22.5,40 Q30,47.5 38,39 Q30,43 22.5,40 Z", fill="#7a1f1a", stroke=ink,
           stroke_width=1, stroke_linejoin="round"),
        el("path", d="M25,41.3 L26.3,43.3 L27.6,41.9 Z M33,41.7 L34.4,43.2 L35.6,41.2 Z",
           fill="#ffffff"),
    ]


def badboon():
    """A cheeky little monkey: one eyebrow up, one eye winking, a sly grin."""
    svg = Svg("badboon", 60, 60)
    svg.add(*badboon_head(svg))
    svg.add(*badboon_face())
    return svg


def plus_sign():
    svg = Svg("plus_sign", 60, 60)
    badge = svg.radial("pb", [(0, "#b6ff8a"), (0.6, "#3fc43a"), (1, "#1b7a22")],
                       cx=0.4, cy=0.35, r=0.7)
    svg.add(el("circle", cx=30, cy=30, r=18.5, fill=badge, stroke="#ffffff", stroke_width=2.2),
            el("circle", cx=30, cy=30, r=19.8, fill="none", stroke="#0d4012", stroke_width=1.2))
    svg.add(lettering("+2", 30, 30.5, 0.88, [("#0d4012", 7.4), ("#ffffff", 4.4)]))
    return svg


LANTERN_COLORS = {"red": ("#ffd0c8", "#ff4a3a", "flame"), "blue": ("#d6efff", "#2e98f7", "drop"),
                  "green": ("#dcffc8", "#46c83a", "leaf"), "yellow": ("#fffbd0", "#ffc21c", "star")}


def lantern_emblem(kind):
    if kind == "flame":
        return el("path", d=FLAME, fill="#ffffff", transform="translate(30 33) scale(0.36)")
    return el("path", d=SYMBOLS[kind], fill="#ffffff", transform="translate(30 33.5) scale(0.4)")


def lantern_fill(color):
    """A little lantern glowing in its colour, with the element it gives inside."""
    light, base, emblem = LANTERN_COLORS[color]
    svg = Svg(f"lantern_fill_{color}", 60, 60)
    halo = svg.radial("ha", [(0, "#ffffff", 0.85), (0.6, "#ffffff", 0.45), (1, "#ffffff", 0)])
    glass_fill = svg.radial("gl", [(0, light), (0.7, base), (1, base)], cx=0.45, cy=0.4)
    gold = svg.linear("go", [(0, "#fff2a8"), (0.5, "#e6a91c"), (1, "#9a6200")],
                      x1=0, y1=0, x2=1, y2=0)
    svg.add(el("circle", cx=30, cy=32, r=22, fill=halo))
    svg.add(el("path", d="M25,13 A5,5 0 0 1 35,13", fill="none", stroke="#6b4200",
               stroke_width=3.4, stroke_linecap="round"),
            el("path", d="M25,13 A5,5 0 0 1 35,13", fill="none", stroke="#ffd54a",
               stroke_width=1.6, stroke_linecap="round"),
            el("path", d="M22,20 L24.5,14 H35.5 L38,20 Z", fill=gold, stroke="#6b4200",
               stroke_width=1.2, stroke_linejoin="round"),
            el("rect", x=20.5, y=20, width=19, height=24, rx=5, fill=glass_fill, stroke="#6b4200",
               stroke_width=1.4),
            lantern_emblem(emblem),
            el("path", d="M23.5,23 V41 M36.5,23 V41", stroke="#ffffff", stroke_width=1.2,
               opacity=0.6, stroke_linecap="round"),
            el("rect", x=19, y=43.5, width=22, height=5, rx=2, fill=gold, stroke="#6b4200",
               stroke_width=1.2))
    return svg


def sprites():
    yield kit_face()
    yield badboon()
    yield plus_sign()
    for color in LANTERN_COLORS:
        yield lantern_fill(color)
