"""White glyph icons on a 64x64 grid, with a soft dark outline so they read on any base."""
import math
from lib import *

# Each icon: list of (kind, d) with kind 'f' (filled, evenodd) or 's' (stroked centre line, width)


def _arrow_head(tipx, tipy, ang, size):
    a = math.radians(ang)
    bx, by = tipx - size * math.cos(a), tipy - size * math.sin(a)
    px, py = -math.sin(a), math.cos(a)
    return poly([(tipx, tipy), (bx + px * size * 0.62, by + py * size * 0.62),
                 (bx - px * size * 0.62, by - py * size * 0.62)])


def gear_d(cx, cy, ro, ri, teeth, hole):
    pts = []
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth
        for da, r in ((-0.22, ri), (-0.12, ro), (0.12, ro), (0.22, ri)):
            a = a0 + da * 2 * math.pi / teeth * 1.6
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = poly(pts)
    d += f" M{n(cx + hole)},{n(cy)} A{hole},{hole} 0 1 0 {n(cx - hole)},{n(cy)} A{hole},{hole} 0 1 0 {n(cx + hole)},{n(cy)} Z"
    return d


SPEAKER = "M12,25 L21,25 L33,14 L33,50 L21,39 L12,39 Z"
NOTE = ("M24,44 L24,16 L50,10 L50,38 "
        "M18,46 a7,5.5 -20 1 0 14,-3 a7,5.5 -20 1 0 -14,3 Z M44,40 a7,5.5 -20 1 0 14,-3 a7,5.5 -20 1 0 -14,3 Z")

ICONS = {
    "play": [("j", "M23,15 L49,32 L23,49 Z", 7)],
    "restart": [("s", arc_d(31, 34, 15, -355, -75), 7), ("j", _arrow_head(46, 22.5, 22, 13), 2)],
    "next": [("j", "M16,16 L38,32 L16,48 Z", 6), ("s", "M47,17 L47,47", 8)],
    "home": [("f", "M32,10 L55,31 L50,31 L50,53 L38,53 L38,40 L26,40 L26,53 L14,53 L14,31 L9,31 Z", )],
    "map": [("j", "M9,18 L23,12 L41,18 L55,12 L55,46 L41,52 L23,46 L9,52 Z", 4),
            ("c", "M23,13 L23,46 M41,19 L41,51", 2.5)],
    "settings": [("f", gear_d(32, 32, 23, 17, 8, 7.5))],
    "sound_on": [("j", SPEAKER, 4), ("s", arc_d(34, 32, 10, -45, 45), 5), ("s", arc_d(34, 32, 19, -45, 45), 5)],
    "sound_off": [("j", SPEAKER, 4), ("s", "M40,24 L54,40 M54,24 L40,40", 5.5)],
    "music_on": [("s", "M25,44 L25,17 L51,11 L51,38 M25,21 L51,15", 5),
                 ("f", "M13,45 a9,7 -20 1 0 18,-4 a9,7 -20 1 0 -18,4 Z"),
                 ("f", "M39,39 a9,7 -20 1 0 18,-4 a9,7 -20 1 0 -18,4 Z")],
    "share": [("s", "M20,32 L44,18 M20,32 L44,46", 5), ("f", "M29,32 a9,9 0 1 0 -18,0 a9,9 0 1 0 18,0 Z"),
              ("f", "M53,18 a9,9 0 1 0 -18,0 a9,9 0 1 0 18,0 Z"), ("f", "M53,46 a9,9 0 1 0 -18,0 a9,9 0 1 0 18,0 Z")],
    "rate": [("j", star_d(32, 33, 23, 10.5), 5)],
    "invite": [("f", "M36,29 a10,10 0 1 0 -20,0 a10,10 0 1 0 20,0 Z M7,53 C7,38 45,38 45,53 Z"),
               ("s", "M51,20 L51,38 M42,29 L60,29", 6)],
    "cart": [("s", "M6,14 L14,14 L20,40 L48,40", 5), ("j", "M16,19 L55,19 L50,35 L20,35 Z", 4),
             ("f", "M27,49 a5,5 0 1 0 -10,0 a5,5 0 1 0 10,0 Z"), ("f", "M51,49 a5,5 0 1 0 -10,0 a5,5 0 1 0 10,0 Z")],
    "plus": [("s", "M32,13 L32,51 M13,32 L51,32", 11)],
    "back": [("s", "M50,32 L20,32", 9), ("j", "M11,32 L29,16 L29,48 Z", 5)],
    # an eye whose pupil carries a symbol: the switch that marks the colours by shapes
    "colourblind": [("f", "M5,32 C17,13 47,13 59,32 C47,51 17,51 5,32 Z "
                          "M44,32 a12,12 0 1 0 -24,0 a12,12 0 1 0 24,0 Z"),
                    ("j", "M32,25 L38,37 L26,37 Z", 3)],
}
ICONS["music_off"] = ICONS["music_on"] + [("x", "M12,12 L52,52", 6)]


def icon_elems(doc, name, pfx="ic", fill_top="#ffffff", fill_bot="#dfe8f2", outline="#000000", out_op=0.4):
    parts = ICONS[name]
    grad = doc.lin(pfx + "f", [(0, fill_top), (1, fill_bot)], 0, 8, 0, 56, user=True)
    ow = 5

    def layer(paint, extra):
        items = []
        for p in parts:
            kind, d = p[0], p[1]
            w = p[2] if len(p) > 2 else 0
            if kind == "f":
                items.append(path(d, fill=paint, fill_rule="evenodd", stroke=paint if extra else None,
                                  stroke_width=extra * 2 if extra else None, stroke_linejoin="round"))
            elif kind == "j":
                items.append(path(d, fill=paint, stroke=paint, stroke_width=w + extra * 2,
                                  stroke_linejoin="round"))
            elif kind in ("s", "c", "x"):
                if kind == "c" and not extra:
                    continue
                col = paint
                items.append(path(d, fill="none", stroke=col, stroke_width=w + extra * 2,
                                  stroke_linecap="round", stroke_linejoin="round"))
        return items

    out = [g(layer("#000000", ow), opacity=0.25, transform="translate(0 3)"),
           g(layer(outline, ow / 2 + 0.5), opacity=out_op),
           g(layer(grad, 0))]
    # details drawn in a darker tint on top (map folds) and the red strike of an "off" icon
    for p in parts:
        if p[0] == "c":
            out.append(path(p[1], fill="none", stroke="#9fb2c6", stroke_width=p[2], stroke_linecap="round"))
        if p[0] == "x":
            out.append(path(p[1], fill="none", stroke="#7a1010", stroke_width=p[2] + 5, stroke_linecap="round"))
            out.append(path(p[1], fill="none", stroke="#ff4b3a", stroke_width=p[2], stroke_linecap="round"))
    return out


def icon_doc(name, size=64):
    d = Doc(size, size)
    s = size / 64
    d.add(g(icon_elems(d, name), transform=f"scale({n(s)})"))
    return d
