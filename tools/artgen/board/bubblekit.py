"""The one glossy bubble look shared by every round thing on the board.

A ball is a radial body gradient (light tint up-left, base colour, darker rim), a thin
rim stroke, a soft bounce light at the bottom and the specular highlight on top.
"""
from svgdoc import el

# light tint, base, shade, rim
PALETTES = {
    "blue": ("#b4e4ff", "#2e98f7", "#1558c4", "#0b3784"),
    "red": ("#ffb9ae", "#f23b3b", "#b5121f", "#720712"),
    "yellow": ("#fff8c4", "#ffd51c", "#e59a00", "#94580a"),
    "green": ("#cdf8a6", "#46c83a", "#1c8a22", "#0d5316"),
    "purple": ("#dcb8f8", "#6e2bb0", "#4a168a", "#2c0a5c"),
    "pink": ("#ffd7ef", "#ff70c6", "#d82f95", "#8d1560"),
    "fire": ("#fff09a", "#ff8a1e", "#e0390c", "#8e1a06"),
    "water": ("#d2f8ff", "#2fc0f4", "#0a73c8", "#064a8a"),
    "vine": ("#e4ffb0", "#6fd03c", "#23872a", "#0f4f18"),
    "sun": ("#fffbd6", "#ffdb3a", "#f39c0c", "#a45a05"),
    "metal": ("#ffffff", "#b4bec9", "#5f6975", "#333b45"),
    "death": ("#8a7aa0", "#3a2c4c", "#1c1226", "#0a0510"),
    "ice": ("#ffffff", "#d6f4ff", "#86cdef", "#3d8fc4"),
    "drain": ("#7c8fe0", "#2c3580", "#151a4a", "#080b26"),
    "smoke": ("#f4f4f6", "#b9bcc6", "#7d808e", "#4b4e5a"),
    "steel": ("#8d97a6", "#454d5c", "#262c37", "#11151c"),
}

COLOR_ORDER = ["blue", "red", "yellow", "green", "purple", "pink"]


def body_gradient(svg, pal, gid="b"):
    light, base, shade, rim = pal
    return svg.radial(gid, [(0, light), (0.5, base), (0.88, shade), (1, rim)],
                      cx=0.4, cy=0.36, r=0.72, fx=0.34, fy=0.28)


def gloss(svg, cx, cy, r):
    """The specular highlight: a soft band, a sharp spot and a small glint."""
    band = svg.linear("gl", [(0, "#ffffff", 0.85), (1, "#ffffff", 0.04)])
    svg.add(
        el("ellipse", cx=cx - 0.3 * r, cy=cy - 0.4 * r, rx=0.5 * r, ry=0.3 * r, fill=band,
           transform=f"rotate(-32 {cx - 0.3 * r:.2f} {cy - 0.4 * r:.2f})"),
        el("ellipse", cx=cx - 0.42 * r, cy=cy - 0.5 * r, rx=0.17 * r, ry=0.095 * r,
           fill="#ffffff", opacity=0.95,
           transform=f"rotate(-38 {cx - 0.42 * r:.2f} {cy - 0.5 * r:.2f})"),
        el("circle", cx=cx - 0.66 * r, cy=cy - 0.14 * r, r=0.055 * r, fill="#ffffff", opacity=0.75))


def bounce_light(svg, cx, cy, r, opacity=0.5):
    fill = svg.radial("bl", [(0, "#ffffff", opacity), (1, "#ffffff", 0)])
    svg.add(el("ellipse", cx=cx + 0.08 * r, cy=cy + 0.6 * r, rx=0.55 * r, ry=0.24 * r, fill=fill))


def rim(svg, pal, cx, cy, r, width=1.3, opacity=0.75):
    svg.add(el("circle", cx=cx, cy=cy, r=r - width / 2, fill="none", stroke=pal[3],
               stroke_width=width, opacity=opacity))


def ball_body(svg, pal, cx=30, cy=30, r=28.5, gid="b"):
    """Body, bounce light and rim, without the highlight (decorations go on top of this)."""
    svg.add(el("circle", cx=cx, cy=cy, r=r, fill=body_gradient(svg, pal, gid)))
    bounce_light(svg, cx, cy, r)
    rim(svg, pal, cx, cy, r)


def ball(svg, pal, cx=30, cy=30, r=28.5):
    ball_body(svg, pal, cx, cy, r)
    gloss(svg, cx, cy, r)


def shading(svg, cx=30, cy=30, r=28.5):
    """Neutral light-and-shadow layer for bodies painted in several colours."""
    fill = svg.radial("sh", [(0, "#ffffff", 0.45), (0.45, "#ffffff", 0), (0.82, "#000000", 0.1),
                             (1, "#000000", 0.4)], cx=0.4, cy=0.36, r=0.72, fx=0.34, fy=0.28)
    svg.add(el("circle", cx=cx, cy=cy, r=r, fill=fill))


def glow(svg, color, cx, cy, r, gid="gw", strength=0.8):
    fill = svg.radial(gid, [(0, color, strength), (0.55, color, strength * 0.45), (1, color, 0)])
    svg.add(el("circle", cx=cx, cy=cy, r=r, fill=fill))
