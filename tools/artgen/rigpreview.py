"""Draws a rig of assets/anim/rigs as one SVG, the way the game assembles its parts, to judge
joints and layering without running the game.

    python3 tools/artgen/rigpreview.py thrower out.svg [part=sprite ...] [-part ...]

`part=sprite` swaps a part's sprite (an aim variant, a face); `-part` hides a part and its
children. Render the result with rsvg-convert.
"""
import glob
import json
import os
import sys

from svgbody import SvgBody

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
PX = 100.0  # authored px per world unit


def sprite_files():
    return {os.path.basename(p)[:-4]: p for p in glob.glob(os.path.join(ASSETS, "art", "**", "*.svg"),
                                                           recursive=True)}


def sprite_group(path, prefix):
    """The sprite's body placed so that its pivot sits at the origin."""
    body = SvgBody(path, prefix)
    px, py = body.pivot
    return body.group(f"translate({-px * body.width:.2f} {-(1 - py) * body.height:.2f})")


def local(part):
    x, y = part.get("pos", [0, 0])
    sx, sy = part.get("scale", [1, 1])
    return f"translate({x * PX:.2f} {-y * PX:.2f}) rotate({-part.get('rot', 0):.2f}) scale({sx} {sy})"


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    rig = json.load(open(os.path.join(ASSETS, "anim", "rigs", argv[1] + ".json")))
    swaps = dict(a.split("=", 1) for a in argv[3:] if "=" in a)
    hidden = {a[1:] for a in argv[3:] if a.startswith("-")}
    files = sprite_files()
    chains, drawn = {}, []
    for index, part in enumerate(rig["parts"]):
        name, parent = part["name"], part.get("parent", "")
        if name in hidden or (parent and parent not in chains):
            continue
        chains[name] = (chains[parent] if parent else []) + [local(part)]
        sprite = swaps.get(name, part.get("sprite", ""))
        if sprite:
            if sprite not in files:
                print(f"{name}: no sprite {sprite}")
                continue
            drawn.append((part.get("order", 0), index, name, sprite))
    body = []
    for _, index, name, sprite in sorted(drawn):
        body.append(f'<g transform="{" ".join(chains[name])}">{sprite_group(files[sprite], f"p{index}_")}</g>')
    size = 300
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
           f'viewBox="{-size / 2} {-size * 0.8} {size} {size}">'
           f'<path d="M-150,0 H150 M0,-240 V60" stroke="#ff00ff" stroke-width="0.5" opacity="0.4"/>'
           + "".join(body) + "</svg>\n")
    open(argv[2], "w").write(svg)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
