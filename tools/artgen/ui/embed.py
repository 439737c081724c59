"""Reuses a sprite already drawn by another generator inside a new picture, so that icons show
the very bubbles and lanterns of the board."""
import os
import sys

from lib import ROOT, g, n

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from svgbody import SvgBody  # noqa: E402


def borrow(doc, rel, prefix, x, y, size, opacity=None):
    """Body of assets/art/<rel>.svg scaled to fit a size x size box at (x, y), centred."""
    body = SvgBody(os.path.join(ROOT, rel + ".svg"), prefix)
    if body.defs:
        doc.defs[prefix + "defs"] = body.defs
    s = size / max(body.width, body.height)
    ox, oy = x + (size - body.width * s) / 2, y + (size - body.height * s) / 2
    return g(body.content, transform=f"translate({n(ox)} {n(oy)}) scale({n(s)})", opacity=opacity)
