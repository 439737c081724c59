"""Shared looks: candy buttons, glossy circles, coins, stars."""
import math
from lib import *

BUTTON_COLORS = {
    # top, mid, bottom, lip, outline
    "green": ("#b8f77a", "#58cc2e", "#2f9e1b", "#237a12", "#1a5a0d"),
    "orange": ("#ffe08a", "#ffa526", "#f07a0c", "#bf560a", "#8a3c06"),
    "blue": ("#a6e4ff", "#37acf5", "#1a76d6", "#125aab", "#0c3f7e"),
    "red": ("#ffab9c", "#f5553f", "#d02a20", "#9e1c16", "#72120e"),
    "gold": ("#fff4a8", "#ffd23a", "#f5a20c", "#c27808", "#8a5205"),
    "purple": ("#e2c2ff", "#a765f2", "#7a36cf", "#5a249e", "#3e1670"),
    "grey": ("#f2f4f7", "#c3cad3", "#9aa3ae", "#78818c", "#565e68"),
}


def candy_rect(doc, x, y, w, h, r, col, pressed=False, lip=8, pfx="b"):
    """A glossy candy slab with a darker lip below. (x,y,w,h) is the whole slab incl. lip."""
    top, mid, bot, lipc, outc = BUTTON_COLORS[col]
    out = []
    off = lip - 3 if pressed else 0
    bh = h - lip
    out.append(g(rrect(x, y + 4, w, h, r, fill="#000000"), opacity=0.28,
                 filter=doc.blur(pfx + "sh", 3)))
    out.append(rrect(x, y + lip, w, bh, r, fill=lipc, stroke=outc, stroke_width=2.5))
    if pressed:
        body = doc.lin(pfx + "bp", [(0, mid), (0.6, bot), (1, bot)], 0, y + off, 0, y + off + bh, user=True)
    else:
        body = doc.lin(pfx + "bd", [(0, top), (0.45, mid), (1, bot)], 0, y, 0, y + bh, user=True)
    out.append(rrect(x, y + off, w, bh, r, fill=body, stroke=outc, stroke_width=2.5))
    # inner lower glow for roundness
    glow = doc.lin(pfx + "gw", [(0, "#ffffff", 0), (1, "#ffffff", 0.28 if not pressed else 0.12)],
                   0, y + off + bh * 0.55, 0, y + off + bh, user=True)
    out.append(rrect(x + 4, y + off + bh * 0.5, w - 8, bh * 0.5 - 4, max(2, r - 6), fill=glow))
    gl = doc.lin(pfx + "gl", [(0, "#ffffff", 0.85 if not pressed else 0.45), (1, "#ffffff", 0.08)],
                 0, y + off + 5, 0, y + off + 5 + bh * 0.38, user=True)
    gr = min(r - 4, bh * 0.19)
    out.append(rrect(x + r * 0.45, y + off + 5, w - r * 0.9, bh * 0.38, gr, fill=gl))
    # a sparkle in the top-left corner
    out.append(ellipse(x + r * 0.62, y + off + bh * 0.24, r * 0.16, r * 0.09, fill="#ffffff",
                       opacity=0.9 if not pressed else 0.5,
                       transform=f"rotate(-30 {n(x + r * 0.62)} {n(y + off + bh * 0.24)})"))
    return out


def glossy_circle(doc, cx, cy, r, col, pfx="c", lip=5, pressed=False):
    top, mid, bot, lipc, outc = BUTTON_COLORS[col]
    out = []
    out.append(g(circle(cx, cy + 4, r, fill="#000000"), opacity=0.3, filter=doc.blur(pfx + "sh", 3)))
    out.append(circle(cx, cy + lip / 2, r - lip / 2, fill=lipc, stroke=outc, stroke_width=2.5))
    off = lip - 2 if pressed else 0
    body = doc.rad(pfx + "bd", [(0, top), (0.55, mid), (1, bot)], 0.42, 0.3, 0.75)
    rb = r - lip / 2
    cyb = cy - lip / 2 + off
    out.append(circle(cx, cyb, rb, fill=body, stroke=outc, stroke_width=2.5))
    gl = doc.lin(pfx + "gl", [(0, "#ffffff", 0.85), (1, "#ffffff", 0.05)])
    out.append(ellipse(cx, cyb - rb * 0.45, rb * 0.68, rb * 0.4, fill=gl))
    out.append(ellipse(cx - rb * 0.52, cyb - rb * 0.42, rb * 0.13, rb * 0.08, fill="#ffffff",
                       opacity=0.9, transform=f"rotate(-40 {n(cx - rb * 0.52)} {n(cyb - rb * 0.42)})"))
    return out, cyb


GOLD = ("#fff7c2", "#ffd93d", "#f2a60c", "#b8720a", "#7a4a05")


def coin_face(doc, cx, cy, r, pfx="cn", paw=True):
    """A front-facing gold coin with a paw print embossed."""
    out = []
    body = doc.rad(pfx + "b", [(0, "#fff6b8"), (0.5, "#ffd43a"), (0.9, "#f0a10f"), (1, "#c27a0a")],
                   0.4, 0.35, 0.7)
    out.append(circle(cx, cy, r, fill=body, stroke="#8a5205", stroke_width=max(1.2, r * 0.07)))
    inner = doc.lin(pfx + "i", [(0, "#f0a10f"), (1, "#ffe37a")])
    out.append(circle(cx, cy, r * 0.72, fill=inner, stroke="#c27a0a", stroke_width=max(0.8, r * 0.05)))
    if paw:
        out.extend(paw_shape(cx, cy + r * 0.05, r * 0.5, fill="#c98209"))
        out.extend(paw_shape(cx - r * 0.03, cy + r * 0.02, r * 0.5, fill="#fff1a0", opacity=0.9))
    hl = doc.lin(pfx + "h", [(0, "#ffffff", 0.9), (1, "#ffffff", 0)])
    out.append(ellipse(cx - r * 0.3, cy - r * 0.45, r * 0.38, r * 0.2, fill=hl,
                       transform=f"rotate(-30 {n(cx - r * 0.3)} {n(cy - r * 0.45)})"))
    return out


def paw_shape(cx, cy, s, **paint):
    """Paw print roughly 2s wide centred at (cx, cy)."""
    out = [ellipse(cx, cy + s * 0.28, s * 0.5, s * 0.4, **paint)]
    for dx, dy, rx, ry, rot in ((-0.62, -0.22, 0.2, 0.26, -25), (-0.24, -0.62, 0.2, 0.27, -8),
                                 (0.24, -0.62, 0.2, 0.27, 8), (0.62, -0.22, 0.2, 0.26, 25)):
        x, y = cx + dx * s, cy + dy * s
        out.append(ellipse(x, y, rx * s, ry * s, transform=f"rotate({rot} {n(x)} {n(y)})", **paint))
    return out


def coin_disc_side(doc, cx, cy, rx, ry, th, pfx="cd"):
    """A coin lying flat seen from above at an angle: top ellipse at cy, thickness th."""
    edge = doc.lin(pfx + "e", [(0, "#c27a0a"), (0.35, "#ffd43a"), (0.7, "#e89a0c"), (1, "#9a5f06")],
                   0, 0, 1, 0)
    top = doc.rad(pfx + "t", [(0, "#fff6b8"), (0.6, "#ffd23a"), (1, "#f0a10f")], 0.4, 0.35, 0.7)
    d = (f"M{n(cx - rx)},{n(cy)} L{n(cx - rx)},{n(cy + th)} A{n(rx)},{n(ry)} 0 0 0 {n(cx + rx)},{n(cy + th)} "
         f"L{n(cx + rx)},{n(cy)} Z")
    return [path(d, fill=edge, stroke="#7a4a05", stroke_width=1.3, stroke_linejoin="round"),
            ellipse(cx, cy, rx, ry, fill=top, stroke="#8a5205", stroke_width=1.3),
            ellipse(cx, cy, rx * 0.66, ry * 0.62, fill="none", stroke="#d08a0a", stroke_width=1.1, opacity=0.8),
            ellipse(cx - rx * 0.25, cy - ry * 0.3, rx * 0.3, ry * 0.22, fill="#ffffff", opacity=0.55)]


def coin_tilted(doc, cx, cy, r, rot=0, pfx="ct"):
    """An upright coin seen almost face-on, slightly turned."""
    out = [ellipse(cx + r * 0.12, cy, r * 0.82, r, fill="#a8680a", stroke="#7a4a05", stroke_width=1.3,
                   transform=f"rotate({rot} {n(cx)} {n(cy)})")]
    face = coin_face(doc, 0, 0, r, pfx=pfx)
    out.append(g(face, transform=f"translate({n(cx)} {n(cy)}) rotate({rot}) scale(0.82 1)"))
    return out


def star_shape(doc, cx, cy, r, on=True, pfx="st"):
    out = []
    d = round_star_d(cx, cy, r, r * 0.5, k=0.16)
    if on:
        body = doc.rad(pfx + "b", [(0, "#fffbd0"), (0.45, "#ffd93a"), (0.85, "#f5a00c"), (1, "#e08500")],
                       0.45, 0.4, 0.65)
        outc = "#9a5a04"
    else:
        body = doc.rad(pfx + "b", [(0, "#e7ecf3"), (0.5, "#b9c3cf"), (1, "#8e99a7")], 0.45, 0.4, 0.65)
        outc = "#5d6672"
    out.append(g(path(d, fill="#000000"), opacity=0.25, filter=doc.blur(pfx + "s", r * 0.05),
                 transform=f"translate(0 {n(r * 0.08)})"))
    out.append(path(d, fill=body, stroke=outc, stroke_width=max(1.5, r * 0.07), stroke_linejoin="round"))
    inner = round_star_d(cx, cy + r * 0.04, r * 0.62, r * 0.31, k=0.16)
    ig = doc.lin(pfx + "i", [(0, "#ffffff", 0.0), (1, "#ffffff", 0.35 if on else 0.2)])
    out.append(path(inner, fill=ig))
    hl = doc.lin(pfx + "h", [(0, "#ffffff", 0.95 if on else 0.7), (1, "#ffffff", 0)])
    out.append(ellipse(cx - r * 0.18, cy - r * 0.3, r * 0.22, r * 0.12, fill=hl,
                       transform=f"rotate(-35 {n(cx - r * 0.18)} {n(cy - r * 0.3)})"))
    return out


def counter_panel(name, icon_fn):
    d = Doc(200, 60, border=(66, 28, 32, 28))
    d.add(g(rrect(20, 9, 176, 46, 23, fill="#000"), opacity=0.3, filter=d.blur("sh", 2)))
    bd = d.lin("bd", [(0, "#5a3a1e", 0.85), (1, "#3a2210", 0.9)], 0, 6, 0, 52, user=True)
    d.add(rrect(20, 6, 176, 46, 23, fill=bd, stroke="#f5d9a8", stroke_width=3))
    d.add(rrect(30, 10, 156, 10, 5, fill="#ffffff", opacity=0.15))
    d.add(icon_fn(d))
    d.write(name)
