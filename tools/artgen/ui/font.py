"""Chunky rounded capitals drawn as stroked centre lines (cap height 100, top y=0)."""
from lib import g, path, n

GLYPHS = {
    "A": ("M0,100 L33,0 L66,100 M15,64 L51,64", 66),
    "B": ("M0,50 L0,0 L30,0 C58,0 58,50 30,50 L0,50 L0,100 L34,100 C64,100 64,50 34,50", 58),
    "C": ("M62,20 C52,-4 0,-8 0,50 C0,108 52,104 62,80", 62),
    "D": ("M0,0 L0,100 L22,100 C72,100 72,0 22,0 Z", 60),
    "E": ("M54,0 L0,0 L0,100 L54,100 M0,50 L42,50", 54),
    "F": ("M50,0 L0,0 L0,100 M0,50 L40,50", 50),
    "G": ("M62,18 C52,-5 0,-8 0,50 C0,108 64,108 64,62 L38,62", 64),
    "H": ("M0,0 L0,100 M56,0 L56,100 M0,50 L56,50", 56),
    "I": ("M0,0 L0,100", 0),
    "K": ("M0,0 L0,100 M56,0 L8,54 M22,40 L58,100", 58),
    "L": ("M0,0 L0,100 L50,100", 50),
    "M": ("M0,100 L0,0 L36,60 L72,0 L72,100", 72),
    "N": ("M0,100 L0,0 L60,100 L60,0", 60),
    "O": ("M34,0 C-11,0 -11,100 34,100 C79,100 79,0 34,0 Z", 68),
    "P": ("M0,100 L0,0 L30,0 C64,0 64,56 30,56 L0,56", 56),
    "R": ("M0,100 L0,0 L30,0 C64,0 64,56 30,56 L0,56 M28,56 L58,100", 58),
    "S": ("M56,16 C46,-6 2,-4 2,26 C2,54 58,42 58,74 C58,106 8,108 0,84", 58),
    "T": ("M0,0 L64,0 M32,0 L32,100", 64),
    "U": ("M0,0 L0,62 C0,110 62,110 62,62 L62,0", 62),
    "V": ("M0,0 L32,100 L64,0", 64),
    "W": ("M0,0 L18,100 L42,32 L66,100 L84,0", 84),
    "Y": ("M0,0 L31,50 L62,0 M31,50 L31,100", 62),
    "0": ("M30,0 C-10,0 -10,100 30,100 C70,100 70,0 30,0 Z", 60),
    "1": ("M4,22 L26,2 L26,100", 26),
    "+": ("M0,50 L56,50 M28,22 L28,78", 56),
    "!": ("M0,0 L0,62", 0),
    " ": ("", 30),
}
DOTS = {"!": (0, 98)}


def layout(text, sw, gap=8):
    """Returns [(char, x_offset)], total width (outer, stroke included)."""
    x = sw / 2
    out = []
    for ch in text:
        d, w = GLYPHS[ch]
        out.append((ch, x))
        x += w + sw + gap
    total = x - gap - sw / 2
    return out, total


def glyph_path(ch):
    d, _ = GLYPHS[ch]
    return d


def word(doc, text, cx, cy, height, sw=26, gap=8, fill=("#fff7b0", "#ffc21f", "#ff8a00"),
         outline="#7a3b00", ow=7, shadow_op=0.35, hl=True, per_letter=None, gid="wf",
         inner=None):
    """Letters centred on (cx, cy), cap height `height` px. sw/ow are in glyph units (of 100).
    per_letter: optional list of (dx, dy, rot) in glyph units per letter."""
    s = height / 100.0
    placed, total = layout(text, sw, gap)
    ox = -total / 2
    grad = doc.lin(gid, [(0, fill[0]), (0.45, fill[1]), (1, fill[2])], 0, -sw / 2, 0, 100 + sw / 2,
                   user=True)
    layers = []

    def letters(stroke, width, extra=None, tf=""):
        parts = []
        for i, (ch, x) in enumerate(placed):
            d = glyph_path(ch)
            if not d and ch not in DOTS:
                continue
            dx, dy, rot = (per_letter[i] if per_letter else (0, 0, 0))
            _, w = GLYPHS[ch]
            t = f"translate({n(ox + x + dx)} {n(dy)}) rotate({n(rot)} {n(w / 2)} 50){tf}"
            items = []
            if d:
                items.append(path(d, fill="none", stroke=stroke, stroke_width=width,
                                  stroke_linecap="round", stroke_linejoin="round"))
            if ch in DOTS:
                px, py = DOTS[ch]
                items.append(f'<circle cx="{n(px)}" cy="{n(py)}" r="{n(width / 2)}" fill="{stroke}"/>')
            parts.append(g(items, transform=t))
        return parts

    if shadow_op:
        layers.append(g(letters("#000000", sw + 2 * ow), opacity=shadow_op, transform="translate(0 9)"))
    layers.append(g(letters(outline, sw + 2 * ow)))
    if inner:
        layers.append(g(letters(inner, sw + 2)))
    layers.append(g(letters(grad, sw)))
    if hl:
        layers.append(g(letters("#ffffff", sw * 0.28, tf=f" translate(0 {n(-sw * 0.2)})"), opacity=0.55))
    return g(layers, transform=f"translate({n(cx)} {n(cy - height / 2)}) scale({n(s)})")


def word_width(text, height, sw=26, gap=8, ow=7):
    _, total = layout(text, sw, gap)
    return (total + 2 * ow) * height / 100.0
