#!/usr/bin/python3
"""Colour-vision simulation of the game's screenshots, for checking that colours stay apart.

  cbsim.py sheet IN.png OUT.png     IN beside its deuteranopia, protanopia and tritanopia views
  cbsim.py pairs                    the bubble colours' distances (CIE76 dE) under each view

Uses the full-severity dichromacy matrices of Machado, Oliveira and Fernandes (2009), applied to
linear RGB. Needs Pillow (Debian's python3-pil, installed by tools/setup.sh).
"""
import re
import sys
from pathlib import Path

MATRICES = {
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413), (-0.011820, 0.042940, 0.968881)),
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216), (-0.003882, -0.048116, 1.051998)),
    "tritanopia": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602), (0.004733, 0.691367, 0.303900)),
}
COLOURS = ("blue", "red", "yellow", "green", "purple", "pink")
ROOT = Path(__file__).resolve().parents[2]


def to_linear(c):
    c /= 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def to_srgb(c):
    c = min(1.0, max(0.0, c))
    return 255.0 * (12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055)


def simulate_rgb(rgb, matrix):
    lin = [to_linear(float(v)) for v in rgb]
    return tuple(to_srgb(sum(m * v for m, v in zip(row, lin))) for row in matrix)


def lab(rgb):
    r, g, b = (to_linear(float(v)) for v in rgb)
    xyz = (0.4124 * r + 0.3576 * g + 0.1805 * b, 0.2126 * r + 0.7152 * g + 0.0722 * b,
           0.0193 * r + 0.1192 * g + 0.9505 * b)
    white = (0.95047, 1.0, 1.08883)
    f = [t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116 for t in (x / w for x, w in zip(xyz, white))]
    return 116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])


def bubble_shade(colour):
    """The middle stop of the bubble's gradient, the shade most of the bubble shows."""
    text = (ROOT / "assets/art/board" / f"bubble_{colour}.svg").read_text()
    stops = re.findall(r'stop-color="#([0-9a-fA-F]{6})"', text)
    return tuple(int(stops[1][i:i + 2], 16) for i in (0, 2, 4))


def pairs():
    views = {"normal": None, **MATRICES}
    for view, matrix in views.items():
        shades = {c: bubble_shade(c) if matrix is None else simulate_rgb(bubble_shade(c), matrix) for c in COLOURS}
        dist = []
        for i, a in enumerate(COLOURS):
            for b in COLOURS[i + 1:]:
                la, lb = lab(shades[a]), lab(shades[b])
                dist.append((sum((x - y) ** 2 for x, y in zip(la, lb)) ** 0.5, a, b))
        dist.sort()
        closest = ", ".join(f"{a}-{b} {d:.1f}" for d, a, b in dist[:3])
        blue_purple = next(d for d, a, b in dist if {a, b} == {"blue", "purple"})
        print(f"{view:13s} closest: {closest}; blue-purple {blue_purple:.1f}")


def sheet(src, dst):
    from PIL import Image, ImageDraw
    image = Image.open(src).convert("RGB")
    lin_lut = [round(to_linear(float(v)) * 255) for v in range(256)] * 3
    srgb_lut = [round(to_srgb(v / 255.0)) for v in range(256)] * 3
    linear = image.point(lin_lut)
    panels = [("normal", image)]
    for name, m in MATRICES.items():
        flat = tuple(v for row in m for v in (*row, 0))
        panels.append((name, linear.convert("RGB", flat).point(srgb_lut)))
    w, h = image.size
    out = Image.new("RGB", (w * len(panels), h + 28), "white")
    draw = ImageDraw.Draw(out)
    for i, (name, panel) in enumerate(panels):
        out.paste(panel, (i * w, 28))
        draw.text((i * w + 8, 8), name, fill="black")
    out.save(dst)


def main(argv):
    if len(argv) == 2 and argv[1] == "pairs":
        pairs()
    elif len(argv) == 4 and argv[1] == "sheet":
        sheet(argv[2], argv[3])
    else:
        print(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
