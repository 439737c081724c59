import math, os, random
from lib import *
from scenery import *

# Level-button spots per segment, in ref px with the origin at the bottom-left of the segment.
SPOTS = {
    1: [(250, 60), (360, 168), (330, 288), (200, 378), (110, 492), (168, 612), (268, 716)],
    2: [(222, 60), (118, 168), (140, 292), (270, 372), (372, 476), (330, 604), (212, 714)],
    3: [(232, 58), (336, 150), (364, 272), (252, 356), (128, 444), (142, 574), (248, 694)],
    4: [(252, 60), (138, 150), (116, 280), (228, 368), (352, 446), (366, 584), (262, 700)],
}

THEMES = {
    1: dict(patch=("#a6e070", "#7cc450"), tree="round", extra="pond"),
    2: dict(patch=("#74b84a", "#62a63e"), tree="pine", extra="forest"),
    3: dict(patch=("#a0dc6c", "#86cc5a"), tree="round", extra="stream"),
    4: dict(patch=("#c2d870", "#a6c85c"), tree="autumn", extra="orchard"),
}

STREAM_Y = 290

AUTUMN = [("#ffe08a", "#ffa53a", "#d8661a", "#7a3410"), ("#fff2a0", "#ffd23a", "#d89a10", "#7a5208"),
          ("#ffb08a", "#f0603a", "#b8341a", "#6e1a0a")]


def svg_pts(k):
    return [(x, 800 - y) for x, y in SPOTS[k]]


def ground(d, k, rng):
    t = THEMES[k]
    d.add(el("rect", x=0, y=0, width=480, height=800, fill=GRASS))
    patches = []
    for i in range(6):
        cx = rng.uniform(40, 440)
        cy = 150 + i * 100 + rng.uniform(-20, 20)
        patches.append(ellipse(cx, cy, rng.uniform(90, 150), rng.uniform(40, 60), fill=t["patch"][i % 2], opacity=0.8))
    d.add(g(patches, filter=d.blur("pb", 16)))
    # keep both edges the exact grass colour so segments tile in any order
    fade_top = d.lin("ft", [(0, GRASS), (1, GRASS, 0)], 0, 0, 0, 70, user=True)
    fade_bot = d.lin("fb", [(0, GRASS, 0), (1, GRASS)], 0, 730, 0, 800, user=True)
    d.add(el("rect", x=0, y=0, width=480, height=70, fill=fade_top),
          el("rect", x=0, y=730, width=480, height=70, fill=fade_bot))


def stream(d, samples):
    """A stream running across the segment with a wooden bridge where the road crosses it."""
    def centre(x):
        return STREAM_Y + 12 * math.sin(x / 480 * 2 * math.pi * 1.3 + 0.6)
    xs = list(range(-10, 491, 10))
    upper = [(x, centre(x) - 22) for x in xs]
    lower = [(x, centre(x) + 22) for x in reversed(xs)]
    band = poly(upper + lower)
    water = d.lin("sw", [(0, "#4cb8ee"), (0.5, "#8ee0ff"), (1, "#3aa0e0")], 0, STREAM_Y - 34, 0, STREAM_Y + 34, user=True)
    out = [path(band, fill="#c9a86a", stroke="#9a7a42", stroke_width=9, stroke_linejoin="round"),
           path(band, fill=water)]
    for x, w in ((50, 22), (170, 18), (330, 22), (430, 16)):
        y = centre(x) + (4 if x % 3 else -4)
        out.append(path(f"M{x - w},{n(y)} q{w / 2},-5 {w},0 t{w},0", fill="none", stroke="#ffffff", stroke_width=3,
                        stroke_linecap="round", opacity=0.6))
    # bridge: find where the road crosses y≈470 and align planks to it
    best = min(range(1, len(samples) - 1), key=lambda i: abs(samples[i][1] - centre(samples[i][0])))
    (x0, y0), (x1, y1) = samples[best - 1], samples[best + 1]
    bx, by = samples[best]
    ang = math.degrees(math.atan2(y1 - y0, x1 - x0)) + 90
    planks = [g(rrect(-40, -34, 80, 68, 6, fill="#000"), opacity=0.2, transform="translate(3 5)"),
              rrect(-38, -34, 76, 68, 5, fill="#8a5a30", stroke="#5a3416", stroke_width=2)]
    for j in range(6):
        yy = -33 + j * 11
        planks.append(rrect(-36, yy, 72, 10, 2.5, fill="#d8a46a" if j % 2 else "#c8945a", stroke="#6e4420", stroke_width=1.2))
    for sx in (-40, 40):
        planks.append(rrect(sx - 4, -37, 8, 74, 3, fill="#a86a3a", stroke="#5a3416", stroke_width=1.6))
        for py in (-34, 34):
            planks.append(circle(sx, py, 5.5, fill="#b87a44", stroke="#5a3416", stroke_width=1.6))
    return out, g(planks, transform=f"translate({n(bx)} {n(by)}) rotate({n(ang)})")


def decorations(d, k, samples, spots, rng):
    t = THEMES[k]
    items = []   # (foot_y, elements)
    occupied = []

    def canopy_clear(x, y):
        # a tree's crown stands 40-90 px above its foot: keep it off the road and the buttons
        cy = y - 58
        if dist_to(samples, x, cy) < 62:
            return False
        return all(math.hypot(x - sx, cy - sy) > 90 for sx, sy in spots)

    def place(count, kind, min_path, top_margin, min_sep=30, box=(0, 480, 0, 800)):
        pts = scatter(rng, count, samples, spots, min_path=min_path, margin=(0, 0), others=occupied,
                      min_sep=min_sep, box=(box[0] + 14, box[1] - 14, max(box[2], top_margin), min(box[3], 790)),
                      ok=canopy_clear if kind == "tree" else None)
        occupied.extend(pts)
        return pts

    ex = t["extra"]
    if ex == "pond":
        items.append((330, pond(d, 380, 322, 62, 30)))
        occupied.extend([(380, 322), (330, 322), (430, 322), (360, 300), (400, 345)])
        for x, y in ((120, 190), (150, 200)):
            pass
    if ex == "stream":
        occupied.extend([(x, STREAM_Y + dy) for x in range(0, 481, 30) for dy in (-30, -5, 20, 45)])

    trees = place(9 if ex != "forest" else 15, "tree", 72, 100, min_sep=60)
    for i, (x, y) in enumerate(trees):
        s = rng.uniform(0.85, 1.15)
        if t["tree"] == "pine" or (ex == "forest" and i % 3 == 0):
            items.append((y, tree_pine(d, x, y, s * 1.05, pfx=f"p{i % 2}")))
        elif t["tree"] == "autumn":
            pal = AUTUMN[i % 3]
            items.append((y, tree_round(d, x, y, s, pal=pal, pfx=f"a{i % 3}")))
        else:
            items.append((y, tree_round(d, x, y, s, pfx="tr")))
    for i, (x, y) in enumerate(place(8, "bush", 56, 40, min_sep=40)):
        items.append((y, bush(d, x, y, rng.uniform(0.8, 1.1), berries=(ex in ("forest", "orchard") and i % 2 == 0),
                              pfx="bu")))
    for i, (x, y) in enumerate(place(4, "rock", 50, 30)):
        items.append((y, rock(d, x, y, rng.uniform(0.7, 1.1))))
    if ex == "forest":
        for x, y in place(7, "mush", 46, 40, min_sep=24):
            items.append((y, mushroom(d, x, y, rng.uniform(0.8, 1.1))))
    if ex == "orchard":
        for x, y in place(6, "pumpkin", 50, 30, min_sep=26):
            items.append((y, pumpkin(d, x, y, rng.uniform(0.8, 1.2))))
        for x, y in place(2, "fence", 70, 40, min_sep=60, box=(0, 430, 0, 800)):
            items.append((y, fence(x, y, 1.0, 3)))
    if ex == "pond":
        for x, y in place(2, "fence", 70, 40, min_sep=60, box=(0, 430, 0, 800)):
            items.append((y, fence(x, y, 1.0, 3)))
    flowers = ["#ff8ab8", "#ffffff", "#ffd23a", "#b88aff", "#ff6a5a"]
    for i, (x, y) in enumerate(place(26, "flower", 40, 24, min_sep=14)):
        items.append((y, flower(x, y, rng.uniform(0.8, 1.1), color=flowers[i % 5])))
    tuftc = "#5aa83a" if ex != "forest" else "#4a9232"
    for x, y in place(36, "tuft", 36, 20, min_sep=12):
        items.append((y, tuft(x, y, rng.uniform(0.8, 1.2), color=tuftc)))
    items.sort(key=lambda it: it[0])
    return [e for _, els in items for e in els]


def segment(k):
    rng = random.Random(100 + k)
    d = Doc(480, 800, sharp=True)
    spots = svg_pts(k)
    pts = [(240, 800)] + spots + [(240, 0)]
    dpath, samples = hermite_path(pts)
    ground(d, k, rng)
    bridge = None
    if THEMES[k]["extra"] == "stream":
        water, bridge = stream(d, samples)
        d.add(water)
    deco = decorations(d, k, samples, spots, rng)
    # decorations above the road (higher on screen) are drawn first, the road, then the rest
    d.add(road(d, dpath, samples, spots))
    if bridge:
        d.add(bridge)
    d.add(deco)
    d.write(f"map/map_segment_{k}")
    return samples


def check_spacing():
    for k, sp in SPOTS.items():
        seq = sp + [(SPOTS[k % 4 + 1][0][0], SPOTS[k % 4 + 1][0][1] + 800)]
        dmin = min(math.dist(seq[i], seq[i + 1]) for i in range(len(seq) - 1))
        print("segment", k, "min neighbour distance", round(dmin))


def write_spots():
    """The map places its level buttons on the road's pads; it reads them from here."""
    import json
    data = {"size": [480, 800], "origin": "bottom-left, ref px",
            "segments": {f"map_segment_{k}": [list(p) for p in SPOTS[k]] for k in SPOTS}}
    with open(os.path.join(ROOT, "map", "map_segment_spots.json"), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    check_spacing()
    for k in SPOTS:
        segment(k)
    write_spots()
