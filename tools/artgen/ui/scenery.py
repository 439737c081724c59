"""Map and home scenery pieces: trees, bushes, flowers, rocks, water, the road."""
import math, random
from lib import *

GRASS = "#8fd35e"


def hermite_path(pts, end_tangent=130):
    """Smooth curve through pts (SVG coords) with vertical tangents at both ends."""
    m = []
    for i, p in enumerate(pts):
        if i == 0 or i == len(pts) - 1:
            m.append((0, -end_tangent))
        else:
            a, b = pts[i - 1], pts[i + 1]
            m.append(((b[0] - a[0]) * 0.5, (b[1] - a[1]) * 0.5))
    segs = []
    for i in range(len(pts) - 1):
        p0, p1 = pts[i], pts[i + 1]
        c1 = (p0[0] + m[i][0] / 3, p0[1] + m[i][1] / 3)
        c2 = (p1[0] - m[i + 1][0] / 3, p1[1] - m[i + 1][1] / 3)
        segs.append((p0, c1, c2, p1))
    d = f"M{n(pts[0][0])},{n(pts[0][1])}"
    for _, c1, c2, p1 in segs:
        d += f" C{n(c1[0])},{n(c1[1])} {n(c2[0])},{n(c2[1])} {n(p1[0])},{n(p1[1])}"
    samples = []
    for p0, c1, c2, p1 in segs:
        for k in range(40):
            t = k / 40
            u = 1 - t
            x = u ** 3 * p0[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * p1[0]
            y = u ** 3 * p0[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * p1[1]
            samples.append((x, y))
    samples.append(pts[-1])
    return d, samples


def poly_length(samples):
    return sum(math.dist(samples[i], samples[i + 1]) for i in range(len(samples) - 1))


def dist_to(samples, x, y):
    return min(math.hypot(x - sx, y - sy) for sx, sy in samples)


def road(doc, d, samples, spots, pfx="rd"):
    L = poly_length(samples)
    k = round(L / 24)
    p = L / k
    out = [path(d, fill="none", stroke="#000000", stroke_width=70, opacity=0.08, stroke_linecap="butt"),
           path(d, fill="none", stroke="#c08a48", stroke_width=62, stroke_linecap="butt"),
           path(d, fill="none", stroke="#f2d39a", stroke_width=52, stroke_linecap="butt"),
           path(d, fill="none", stroke="#fde7bd", stroke_width=26, stroke_linecap="butt", opacity=0.7),
           path(d, fill="none", stroke="#dcb072", stroke_width=7, stroke_linecap="round",
                stroke_dasharray=f"0.1 {n(p - 0.1)}", stroke_dashoffset=n(-p / 2))]
    for x, y in spots:
        out.append(ellipse(x, y + 6, 50, 40, fill="#000000", opacity=0.1))
        out.append(ellipse(x, y + 2, 48, 40, fill="#c08a48"))
        out.append(ellipse(x, y, 46, 38, fill="#f7dcaa"))
        out.append(ellipse(x, y - 4, 34, 22, fill="#fff0d0", opacity=0.6))
    return out


# ---- decorations. Each returns a list of elements; (x, y) is the foot point in SVG coords.

def tree_round(doc, x, y, s, pal=("#bdf27a", "#5cc23a", "#2e8a24", "#1d5a16"), pfx="tr"):
    lt, base, dk, oc = pal
    fol = doc.rad(pfx + "f", [(0, lt), (0.55, base), (1, dk)], 0.4, 0.3, 0.75)
    trunk = doc.lin(pfx + "t", [(0, "#8a5a30"), (1, "#b8804a")], 0, 0, 1, 0)
    out = [ellipse(x, y, 26 * s, 7 * s, fill="#000", opacity=0.18),
           path(f"M{n(x - 6 * s)},{n(y)} L{n(x - 4 * s)},{n(y - 34 * s)} L{n(x + 4 * s)},{n(y - 34 * s)} L{n(x + 6 * s)},{n(y)} Z",
                fill=trunk, stroke="#5a3416", stroke_width=1.8 * s)]
    blobs = [(-16, -46, 18), (16, -48, 19), (0, -66, 22), (-4, -44, 18)]
    for bx, by, r in blobs:
        out.append(circle(x + bx * s, y + by * s, r * s + 1.8 * s, fill=oc))
    for bx, by, r in blobs:
        out.append(circle(x + bx * s, y + by * s, r * s, fill=fol))
    out.append(ellipse(x - 6 * s, y - 74 * s, 10 * s, 5 * s, fill="#ffffff", opacity=0.35))
    return out


def tree_pine(doc, x, y, s, pal=("#8ee07a", "#3aa04a", "#1f6e34", "#124a22"), pfx="tp"):
    lt, base, dk, oc = pal
    fol = doc.lin(pfx + "f", [(0, lt), (0.6, base), (1, dk)], 0, 0, 1, 0.4)
    out = [ellipse(x, y, 22 * s, 6 * s, fill="#000", opacity=0.18),
           el("rect", x=x - 4 * s, y=y - 16 * s, width=8 * s, height=16 * s, fill="#8a5a30", stroke="#5a3416",
              stroke_width=1.6 * s)]
    for i, (w, top, bot) in enumerate(((26, -48, -12), (21, -70, -36), (15, -90, -58))):
        d = (f"M{n(x)},{n(y + top * s)} Q{n(x + w * 0.5 * s)},{n(y + (top + bot) * 0.5 * s)} {n(x + w * s)},{n(y + bot * s)} "
             f"Q{n(x)},{n(y + (bot + 5) * s)} {n(x - w * s)},{n(y + bot * s)} Q{n(x - w * 0.5 * s)},{n(y + (top + bot) * 0.5 * s)} {n(x)},{n(y + top * s)} Z")
        out.append(path(d, fill=fol, stroke=oc, stroke_width=1.8 * s, stroke_linejoin="round"))
    return out


def bush(doc, x, y, s, pal=("#c6f58a", "#6cc840", "#3a9a2a", "#23661a"), pfx="bu", berries=False):
    lt, base, dk, oc = pal
    fol = doc.rad(pfx + "f", [(0, lt), (0.6, base), (1, dk)], 0.4, 0.3, 0.8)
    blobs = [(-12, -10, 11), (12, -10, 11), (0, -17, 13)]
    out = [ellipse(x, y, 24 * s, 5 * s, fill="#000", opacity=0.15)]
    out += [circle(x + bx * s, y + by * s, (r + 1.6) * s, fill=oc) for bx, by, r in blobs]
    out += [circle(x + bx * s, y + by * s, r * s, fill=fol) for bx, by, r in blobs]
    if berries:
        for bx, by in ((-10, -12), (6, -20), (12, -8)):
            out.append(circle(x + bx * s, y + by * s, 2.6 * s, fill="#ff4a5a", stroke="#9a1a2a", stroke_width=0.8 * s))
    return out


def flower(x, y, s, color="#ff8ab8", heart="#ffe066"):
    out = [path(f"M{n(x)},{n(y)} L{n(x)},{n(y - 9 * s)}", stroke="#3a8a2a", stroke_width=1.6 * s, fill="none")]
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        out.append(circle(x + 3.6 * s * math.cos(a), y - 11 * s + 3.6 * s * math.sin(a), 3 * s, fill=color,
                          stroke="#000000", stroke_opacity=0.13, stroke_width=0.6))
    out.append(circle(x, y - 11 * s, 2.2 * s, fill=heart))
    return out


def tuft(x, y, s, color="#5aa83a"):
    d = (f"M{n(x - 7 * s)},{n(y)} Q{n(x - 8 * s)},{n(y - 7 * s)} {n(x - 11 * s)},{n(y - 11 * s)} "
         f"Q{n(x - 3 * s)},{n(y - 7 * s)} {n(x - 2 * s)},{n(y - 2 * s)} Q{n(x)},{n(y - 10 * s)} {n(x + 1 * s)},{n(y - 14 * s)} "
         f"Q{n(x + 3 * s)},{n(y - 7 * s)} {n(x + 3 * s)},{n(y - 2 * s)} Q{n(x + 6 * s)},{n(y - 8 * s)} {n(x + 11 * s)},{n(y - 10 * s)} "
         f"Q{n(x + 8 * s)},{n(y - 5 * s)} {n(x + 7 * s)},{n(y)} Z")
    return [path(d, fill=color)]


def rock(doc, x, y, s, pfx="rk"):
    f = doc.rad(pfx + "f", [(0, "#f0f2f5"), (0.6, "#b4bcc6"), (1, "#7d8793")], 0.4, 0.3, 0.8)
    return [ellipse(x, y, 16 * s, 4 * s, fill="#000", opacity=0.15),
            path(f"M{n(x - 15 * s)},{n(y)} C{n(x - 16 * s)},{n(y - 14 * s)} {n(x - 4 * s)},{n(y - 18 * s)} {n(x + 4 * s)},{n(y - 16 * s)} "
                 f"C{n(x + 14 * s)},{n(y - 14 * s)} {n(x + 17 * s)},{n(y - 4 * s)} {n(x + 15 * s)},{n(y)} Z",
                 fill=f, stroke="#59626d", stroke_width=1.6 * s)]


def mushroom(doc, x, y, s, pfx="mu"):
    cap = doc.rad(pfx + "c", [(0, "#ff9a8a"), (0.6, "#f03a2a"), (1, "#b81e16")], 0.4, 0.3, 0.8)
    return [ellipse(x, y, 10 * s, 3 * s, fill="#000", opacity=0.15),
            rrect(x - 4 * s, y - 12 * s, 8 * s, 12 * s, 3 * s, fill="#fff6e6", stroke="#a8906a", stroke_width=1.2 * s),
            path(f"M{n(x - 12 * s)},{n(y - 11 * s)} C{n(x - 12 * s)},{n(y - 26 * s)} {n(x + 12 * s)},{n(y - 26 * s)} {n(x + 12 * s)},{n(y - 11 * s)} Z",
                 fill=cap, stroke="#7a1410", stroke_width=1.4 * s),
            circle(x - 5 * s, y - 17 * s, 2.2 * s, fill="#ffffff"), circle(x + 4 * s, y - 20 * s, 1.8 * s, fill="#ffffff"),
            circle(x + 6 * s, y - 14 * s, 1.5 * s, fill="#ffffff")]


def pumpkin(doc, x, y, s, pfx="pk"):
    f = doc.rad(pfx + "f", [(0, "#ffd08a"), (0.6, "#ff8a1e"), (1, "#c85a0a")], 0.4, 0.3, 0.8)
    out = [ellipse(x, y, 16 * s, 4 * s, fill="#000", opacity=0.15)]
    for dx, rx in ((-7, 8), (7, 8), (0, 9)):
        out.append(ellipse(x + dx * s, y - 10 * s, rx * s, 10 * s, fill=f, stroke="#8a3c06", stroke_width=1.4 * s))
    out.append(path(f"M{n(x)},{n(y - 19 * s)} q{n(1 * s)},{n(-6 * s)} {n(5 * s)},{n(-7 * s)}", stroke="#3a7a2a",
                    stroke_width=3 * s, stroke_linecap="round", fill="none"))
    return out


def fence(x, y, s, count=3):
    out = []
    w = 16 * s
    for i in range(count):
        px = x + i * w
        out.append(path(f"M{n(px - 3 * s)},{n(y)} L{n(px - 3 * s)},{n(y - 20 * s)} L{n(px)},{n(y - 24 * s)} L{n(px + 3 * s)},{n(y - 20 * s)} L{n(px + 3 * s)},{n(y)} Z",
                        fill="#f5e0c0", stroke="#8a5a30", stroke_width=1.4 * s, stroke_linejoin="round"))
    for yy in (-16, -8):
        out.insert(0, rrect(x - 4 * s, y + yy * s, (count - 1) * w + 8 * s, 4 * s, 1.5 * s, fill="#e0c090",
                            stroke="#8a5a30", stroke_width=1.2 * s))
    return out


def pond(doc, x, y, rx, ry, pfx="pd"):
    water = doc.rad(pfx + "w", [(0, "#bff0ff"), (0.6, "#5cc6f0"), (1, "#2a8ad0")], 0.45, 0.4, 0.7)
    out = [ellipse(x, y + 4, rx + 6, ry + 5, fill="#6aa83a"),
           ellipse(x, y, rx + 4, ry + 4, fill="#d8c08a", stroke="#a8864a", stroke_width=2),
           ellipse(x, y, rx, ry, fill=water),
           ellipse(x - rx * 0.3, y - ry * 0.35, rx * 0.35, ry * 0.15, fill="#ffffff", opacity=0.5),
           ellipse(x + rx * 0.3, y + ry * 0.3, rx * 0.2, ry * 0.08, fill="#ffffff", opacity=0.35)]
    for lx, ly in ((0.45, 0.1), (-0.5, 0.35)):
        px, py = x + lx * rx, y + ly * ry
        out.append(path(f"M{n(px)},{n(py)} L{n(px + 9)},{n(py - 3)} A9,5 0 1 1 {n(px + 8)},{n(py + 3)} Z", fill="#5cc23a",
                        stroke="#2e8a24", stroke_width=1.2))
    out.append(circle(x + 0.45 * rx - 3, y + 0.1 * ry - 2, 3, fill="#ff9ac0"))
    return out


def scatter(rng, count, avoid, spots, min_path=58, margin=(20, 60), others=None, min_sep=26, box=(0, 480, 0, 800),
            ok=None):
    """Random foot points that keep off the road, the button spots and each other."""
    pts = []
    others = others if others is not None else []
    tries = 0
    while len(pts) < count and tries < count * 200:
        tries += 1
        x = rng.uniform(box[0] + margin[0], box[1] - margin[0])
        y = rng.uniform(box[2] + margin[1], box[3] - margin[1])
        if avoid and dist_to(avoid, x, y) < min_path:
            continue
        if any(math.hypot(x - sx, y - sy) < 70 for sx, sy in spots):
            continue
        if any(math.hypot(x - ox, y - oy) < min_sep for ox, oy in pts + others):
            continue
        if ok and not ok(x, y):
            continue
        pts.append((x, y))
    return pts


def cloud_shape(cx, cy, w, h, bumps=5, rng=None):
    """A puffy cloud: overlapping circles along the top, flat-ish bottom."""
    out = []
    rng = rng or random.Random(1)
    r0 = h * 0.5
    for i in range(bumps):
        t = i / (bumps - 1)
        x = cx - w / 2 + r0 + t * (w - 2 * r0)
        up = math.sin(math.pi * t) * h * 0.35 + rng.uniform(-0.05, 0.05) * h
        r = r0 * (0.8 + 0.5 * math.sin(math.pi * t))
        out.append((x, cy - up, r))
    return out
