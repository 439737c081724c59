"""Reads a finished sprite SVG so that another picture can draw it inside itself: ids get a
prefix (two borrowed files may both name a gradient "gl") and the viewBox becomes a transform."""
import re


class SvgBody:
    def __init__(self, path, prefix):
        text = open(path, encoding="utf-8").read()
        start = text.index("<svg")
        root = text[start:text.index(">", start)]
        self.width = float(re.search(r' width="([\d.]+)"', root).group(1))
        self.height = float(re.search(r' height="([\d.]+)"', root).group(1))
        pivot = re.search(r'data-pivot="([^"]+)"', root)
        self.pivot = tuple(float(v) for v in pivot.group(1).split(",")) if pivot else (0.5, 0.5)
        inner = text[text.index(">", start) + 1:text.rindex("</svg>")]
        inner = re.sub(r'\sid="([^"]+)"', lambda m: f' id="{prefix}{m.group(1)}"', inner)
        inner = re.sub(r'url\(#([^)]+)\)', lambda m: f"url(#{prefix}{m.group(1)})", inner)
        defs = re.search(r"<defs>(.*?)</defs>", inner, re.S)
        self.defs = defs.group(1) if defs else ""
        if defs:
            inner = inner.replace(defs.group(0), "")
        box = re.search(r'viewBox="([^"]+)"', root)
        vx, vy, vw, vh = (float(v) for v in box.group(1).replace(",", " ").split()) if box else \
            (0.0, 0.0, self.width, self.height)
        # rsvg's default preserveAspectRatio (xMidYMid meet) for a box of another shape
        s = min(self.width / vw, self.height / vh)
        ox = (self.width - vw * s) / 2 - vx * s
        oy = (self.height - vh * s) / 2 - vy * s
        self.content = f'<g transform="translate({ox:.3f} {oy:.3f}) scale({s:.5f})">{inner.strip()}</g>'

    def group(self, transform):
        """Content in authored px, with defs inlined, under one transform."""
        defs = f"<defs>{self.defs}</defs>" if self.defs else ""
        return f'<g transform="{transform}">{defs}{self.content}</g>'
