"""Cute kitten heads and the squirrel, shared by popups, map and home art."""
from lib import *

KIT_PALETTES = {
    # light, base, dark, outline, inner ear
    "orange": ("#ffd9a0", "#ffa63d", "#e47a16", "#8a4208", "#ffb3b3"),
    "grey": ("#eef1f6", "#b8c2d0", "#8793a6", "#4a5466", "#ffb8c6"),
    "cream": ("#ffffff", "#fff1dc", "#e8cda8", "#8a6a44", "#ffc0c8"),
    "brown": ("#e8c39a", "#b07a48", "#7e4f26", "#4a2a10", "#f0a8a8"),
}


def kit_head(doc, cx, cy, r, pal="orange", mood="happy", pfx="k", stripes=True):
    light, base, dark, outc, ear = KIT_PALETTES[pal]
    sw = max(1.6, r * 0.055)
    out = []
    fur = doc.rad(pfx + "f", [(0, light), (0.55, base), (1, dark)], 0.45, 0.35, 0.75)
    droop = mood == "sad"
    for s in (-1, 1):
        if droop:
            d = (f"M{n(cx + s * 0.45 * r)},{n(cy - 0.72 * r)} Q{n(cx + s * 1.35 * r)},{n(cy - 0.75 * r)} "
                 f"{n(cx + s * 1.1 * r)},{n(cy - 0.05 * r)} Q{n(cx + s * 0.95 * r)},{n(cy - 0.35 * r)} {n(cx + s * 0.6 * r)},{n(cy - 0.5 * r)} Z")
            di = (f"M{n(cx + s * 0.55 * r)},{n(cy - 0.64 * r)} Q{n(cx + s * 1.16 * r)},{n(cy - 0.64 * r)} "
                  f"{n(cx + s * 1.02 * r)},{n(cy - 0.2 * r)} Z")
        else:
            d = (f"M{n(cx + s * 0.92 * r)},{n(cy - 0.2 * r)} Q{n(cx + s * 1.02 * r)},{n(cy - 1.2 * r)} "
                 f"{n(cx + s * 0.78 * r)},{n(cy - 1.12 * r)} Q{n(cx + s * 0.55 * r)},{n(cy - 1.02 * r)} {n(cx + s * 0.22 * r)},{n(cy - 0.78 * r)} Z")
            di = (f"M{n(cx + s * 0.8 * r)},{n(cy - 0.42 * r)} Q{n(cx + s * 0.86 * r)},{n(cy - 1.02 * r)} "
                  f"{n(cx + s * 0.74 * r)},{n(cy - 0.98 * r)} Q{n(cx + s * 0.55 * r)},{n(cy - 0.9 * r)} {n(cx + s * 0.38 * r)},{n(cy - 0.72 * r)} Z")
        out.append(path(d, fill=fur, stroke=outc, stroke_width=sw, stroke_linejoin="round"))
        out.append(path(di, fill=ear))
    # head with cheek fluff
    hd = (f"M{n(cx - r)},{n(cy)} C{n(cx - r)},{n(cy - 0.95 * r)} {n(cx + r)},{n(cy - 0.95 * r)} {n(cx + r)},{n(cy)} "
          f"C{n(cx + r)},{n(cy + 0.3 * r)} {n(cx + 1.08 * r)},{n(cy + 0.42 * r)} {n(cx + 0.86 * r)},{n(cy + 0.52 * r)} "
          f"C{n(cx + 0.6 * r)},{n(cy + 0.86 * r)} {n(cx - 0.6 * r)},{n(cy + 0.86 * r)} {n(cx - 0.86 * r)},{n(cy + 0.52 * r)} "
          f"C{n(cx - 1.08 * r)},{n(cy + 0.42 * r)} {n(cx - r)},{n(cy + 0.3 * r)} {n(cx - r)},{n(cy)} Z")
    out.append(path(hd, fill=fur, stroke=outc, stroke_width=sw, stroke_linejoin="round"))
    if stripes and pal in ("orange", "grey", "brown"):
        for dx, l in ((-0.2, 0.22), (0, 0.28), (0.2, 0.22)):
            out.append(path(f"M{n(cx + dx * r)},{n(cy - 0.7 * r)} L{n(cx + dx * r * 0.8)},{n(cy - (0.7 - l) * r)}",
                            stroke=dark, stroke_width=r * 0.09, stroke_linecap="round", fill="none", opacity=0.8))
    out.append(ellipse(cx, cy + 0.36 * r, 0.46 * r, 0.3 * r, fill="#ffffff", opacity=0.85))
    # cheeks
    for s in (-1, 1):
        out.append(ellipse(cx + s * 0.6 * r, cy + 0.26 * r, 0.15 * r, 0.09 * r, fill="#ff7a8a", opacity=0.45))
    # eyes
    ey = cy + 0.02 * r
    for s in (-1, 1):
        ex = cx + s * 0.38 * r
        if mood == "closed":
            out.append(path(f"M{n(ex - 0.15 * r)},{n(ey)} Q{n(ex)},{n(ey - 0.14 * r)} {n(ex + 0.15 * r)},{n(ey)}",
                            stroke="#2a1a10", stroke_width=r * 0.07, stroke_linecap="round", fill="none"))
            continue
        out.append(ellipse(ex, ey, 0.17 * r, 0.22 * r, fill="#2a1a10"))
        out.append(ellipse(ex - s * 0.01 * r + 0.05 * r, ey - 0.08 * r, 0.07 * r, 0.08 * r, fill="#ffffff"))
        out.append(circle(ex - 0.06 * r, ey + 0.09 * r, 0.035 * r, fill="#ffffff", opacity=0.8))
        if mood == "sad":
            out.append(path(f"M{n(ex - s * 0.18 * r)},{n(ey - 0.36 * r)} L{n(ex + s * 0.16 * r)},{n(ey - 0.26 * r)}",
                            stroke=outc, stroke_width=r * 0.06, stroke_linecap="round", fill="none"))
    # nose and mouth
    ny = cy + 0.25 * r
    out.append(path(f"M{n(cx - 0.08 * r)},{n(ny)} L{n(cx + 0.08 * r)},{n(ny)} L{n(cx)},{n(ny + 0.08 * r)} Z",
                    fill="#ff6f8a", stroke="#c2405a", stroke_width=r * 0.03, stroke_linejoin="round"))
    if mood == "sad":
        out.append(path(f"M{n(cx - 0.15 * r)},{n(ny + 0.26 * r)} Q{n(cx)},{n(ny + 0.12 * r)} {n(cx + 0.15 * r)},{n(ny + 0.26 * r)}",
                        stroke="#2a1a10", stroke_width=r * 0.05, stroke_linecap="round", fill="none"))
    else:
        out.append(path(f"M{n(cx - 0.16 * r)},{n(ny + 0.12 * r)} Q{n(cx - 0.08 * r)},{n(ny + 0.2 * r)} {n(cx)},{n(ny + 0.1 * r)} "
                        f"Q{n(cx + 0.08 * r)},{n(ny + 0.2 * r)} {n(cx + 0.16 * r)},{n(ny + 0.12 * r)}",
                        stroke="#2a1a10", stroke_width=r * 0.045, stroke_linecap="round", fill="none"))
    # whiskers
    for s in (-1, 1):
        for dy, ang in ((0.22, -0.06), (0.34, 0.06)):
            out.append(path(f"M{n(cx + s * 0.5 * r)},{n(cy + dy * r)} L{n(cx + s * 1.05 * r)},{n(cy + (dy + ang) * r)}",
                            stroke=outc, stroke_width=r * 0.025, stroke_linecap="round", opacity=0.55, fill="none"))
    # soft top light
    hl = doc.lin(pfx + "h", [(0, "#ffffff", 0.5), (1, "#ffffff", 0)])
    out.append(ellipse(cx - 0.15 * r, cy - 0.55 * r, 0.45 * r, 0.16 * r, fill=hl))
    return out


def tear(cx, cy, s):
    d = (f"M{n(cx)},{n(cy - s)} C{n(cx + 0.5 * s)},{n(cy - 0.2 * s)} {n(cx + 0.7 * s)},{n(cy + 0.2 * s)} {n(cx + 0.7 * s)},{n(cy + 0.45 * s)} "
         f"A{n(0.7 * s)},{n(0.7 * s)} 0 1 1 {n(cx - 0.7 * s)},{n(cy + 0.45 * s)} C{n(cx - 0.7 * s)},{n(cy + 0.2 * s)} {n(cx - 0.5 * s)},{n(cy - 0.2 * s)} {n(cx)},{n(cy - s)} Z")
    return [path(d, fill="#8fd8ff", stroke="#2a86d8", stroke_width=max(1, s * 0.12)),
            ellipse(cx - 0.2 * s, cy + 0.3 * s, 0.18 * s, 0.28 * s, fill="#ffffff", opacity=0.8)]


def sparkle(cx, cy, s, color="#ffffff", op=1):
    d = (f"M{n(cx)},{n(cy - s)} Q{n(cx + 0.18 * s)},{n(cy - 0.18 * s)} {n(cx + s)},{n(cy)} "
         f"Q{n(cx + 0.18 * s)},{n(cy + 0.18 * s)} {n(cx)},{n(cy + s)} Q{n(cx - 0.18 * s)},{n(cy + 0.18 * s)} {n(cx - s)},{n(cy)} "
         f"Q{n(cx - 0.18 * s)},{n(cy - 0.18 * s)} {n(cx)},{n(cy - s)} Z")
    return path(d, fill=color, opacity=op)


def squirrel(doc, cx, base, s, pfx="sq"):
    """A sitting squirrel facing front-right, bottom at `base`, about 90*s wide and 110*s tall."""
    def P(x, y):
        return f"{n(cx + x * s)},{n(base + y * s)}"
    fur = doc.rad(pfx + "f", [(0, "#ffc27a"), (0.55, "#e07a2a"), (1, "#a8501a")], 0.45, 0.35, 0.8)
    tailg = doc.rad(pfx + "t", [(0, "#ffcf8f"), (0.6, "#e8863a"), (1, "#a04a14")], 0.4, 0.4, 0.7)
    oc = "#5a2a0a"
    sw = 2.4 * s
    out = []
    out.append(g(ellipse(cx, base - 3 * s, 30 * s, 6 * s, fill="#000"), opacity=0.3, filter=doc.blur(pfx + "sh", 2)))
    # big fluffy tail behind, curling up on the left
    tail = (f"M{P(-6, -8)} C{P(-30, -6)} {P(-50, -22)} {P(-52, -46)} C{P(-56, -72)} {P(-48, -98)} {P(-22, -110)} "
            f"C{P(-4, -118)} {P(14, -110)} {P(14, -98)} C{P(14, -86)} {P(2, -84)} {P(-4, -90)} "
            f"C{P(-16, -88)} {P(-22, -76)} {P(-20, -62)} C{P(-18, -46)} {P(-8, -36)} {P(-4, -24)} Z")
    out.append(path(tail, fill=tailg, stroke=oc, stroke_width=sw, stroke_linejoin="round"))
    out.append(path(f"M{P(-40, -40)} C{P(-44, -70)} {P(-34, -96)} {P(-12, -104)}", fill="none", stroke="#ffe0b0",
                    stroke_width=5 * s, stroke_linecap="round", opacity=0.7))
    # body
    body = (f"M{P(-20, -4)} C{P(-24, -30)} {P(-16, -52)} {P(2, -54)} C{P(20, -54)} {P(26, -30)} {P(22, -4)} "
            f"C{P(10, 0)} {P(-8, 0)} {P(-20, -4)} Z")
    out.append(path(body, fill=fur, stroke=oc, stroke_width=sw, stroke_linejoin="round"))
    out.append(path(f"M{P(-10, -6)} C{P(-12, -26)} {P(-6, -40)} {P(3, -40)} C{P(12, -40)} {P(16, -26)} {P(12, -6)} Z",
                    fill="#ffe6c4"))
    # feet
    for fx in (-12, 14):
        out.append(ellipse(cx + fx * s, base - 3 * s, 9 * s, 4.5 * s, fill=fur, stroke=oc, stroke_width=sw))
    # head
    hx, hy = 4, -66
    for ex, tilt in ((-14, -14), (16, 14)):
        ear = (f"M{P(hx + ex - 6, hy - 10)} Q{P(hx + ex + (tilt > 0) * 4 - 2, hy - 34)} {P(hx + ex + 6, hy - 12)} Z")
        out.append(path(ear, fill=fur, stroke=oc, stroke_width=sw, stroke_linejoin="round"))
        out.append(path(f"M{P(hx + ex - 2, hy - 13)} Q{P(hx + ex + (tilt > 0) * 4 - 1, hy - 27)} {P(hx + ex + 3, hy - 14)} Z",
                        fill="#ffb3a0"))
    out.append(ellipse(cx + hx * s, base + hy * s, 22 * s, 19 * s, fill=fur, stroke=oc, stroke_width=sw))
    out.append(ellipse(cx + (hx + 2) * s, base + (hy + 8) * s, 12 * s, 8.5 * s, fill="#ffe6c4"))
    for ex in (-8, 10):
        out.append(ellipse(cx + (hx + ex) * s, base + (hy - 2) * s, 4.2 * s, 5.2 * s, fill="#2a1a10"))
        out.append(circle(cx + (hx + ex + 1.4) * s, base + (hy - 4) * s, 1.7 * s, fill="#ffffff"))
    out.append(ellipse(cx + (hx + 1) * s, base + (hy + 5) * s, 3.2 * s, 2.4 * s, fill="#5a2a0a"))
    out.append(path(f"M{P(hx - 3, hy + 9)} Q{P(hx + 1, hy + 13)} {P(hx + 5, hy + 9)}", fill="none", stroke="#5a2a0a",
                    stroke_width=1.5 * s, stroke_linecap="round"))
    for ex in (-14, 18):
        out.append(ellipse(cx + (hx + ex) * s, base + (hy + 5) * s, 3.6 * s, 2.2 * s, fill="#ff7a6a", opacity=0.5))
    # paws holding an acorn
    out.append(ellipse(cx + 4 * s, base - 34 * s, 7 * s, 6 * s, fill="#b87333", stroke="#5a2a0a", stroke_width=1.6 * s))
    out.append(path(f"M{P(-4, -37)} C{P(-4, -45)} {P(12, -45)} {P(12, -37)} Z", fill="#7a4a1a", stroke="#5a2a0a",
                    stroke_width=1.5 * s))
    for px in (-4, 12):
        out.append(ellipse(cx + px * s, base - 31 * s, 4.5 * s, 3.5 * s, fill=fur, stroke=oc, stroke_width=1.6 * s))
    hl = doc.lin(pfx + "h", [(0, "#ffffff", 0.55), (1, "#ffffff", 0)])
    out.append(ellipse(cx + (hx - 6) * s, base + (hy - 11) * s, 10 * s, 4.5 * s, fill=hl))
    return out
