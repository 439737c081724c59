"""Checks every SVG of assets/art against the rules the atlas build relies on.

    python3 tools/artgen/validate.py [art folder]

rsvg-convert draws a shape whose url(#id) points nowhere as if it had no paint, and ignores
fonts it cannot find, so such faults would only show as holes in the game. Exit status 1 lists
every fault found.
"""
import collections
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_ART = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art"))


def root_tag(text):
    start = text.index("<svg")
    return text[start:text.index(">", start)]


def fraction_pair(value):
    parts = value.split(",")
    if len(parts) != 2:
        return None
    try:
        return [float(p) for p in parts]
    except ValueError:
        return None


def check_root(root, faults):
    w = re.search(r' width="(\d+)"', root)
    h = re.search(r' height="(\d+)"', root)
    if not (w and h):
        faults.append("root width/height must be whole px")
        return
    width, height = int(w.group(1)), int(h.group(1))
    pivot = re.search(r'data-pivot="([^"]*)"', root)
    if pivot:
        p = fraction_pair(pivot.group(1))
        if p is None or not all(-1.0 <= v <= 2.0 for v in p):
            faults.append(f"bad data-pivot {pivot.group(1)}")
    border = re.search(r'data-border="([^"]*)"', root)
    if border:
        try:
            l, b, r, t = map(float, border.group(1).split(","))
            if l + r >= width or b + t >= height:
                faults.append("data-border leaves no middle")
        except ValueError:
            faults.append(f"bad data-border {border.group(1)}")


def check_file(path):
    faults = []
    text = open(path, encoding="utf-8").read()
    try:
        ET.fromstring(text)
    except ET.ParseError as e:
        return [f"not well-formed XML: {e}"]
    check_root(root_tag(text), faults)
    ids = re.findall(r'\sid="([^"]+)"', text)
    repeated = sorted(i for i, c in collections.Counter(ids).items() if c > 1)
    if repeated:
        faults.append(f"ids defined twice: {repeated}")
    missing = sorted(set(re.findall(r'url\(\s*#([^)\s]+)\s*\)', text)) - set(ids))
    if missing:
        faults.append(f"url(#...) without a matching id: {missing}")
    if re.search(r"<text|<image|href=|<use", text):
        faults.append("text, images or links (draw paths instead)")
    if re.search(r'#[0-9a-fA-F]{8}"', text):
        faults.append("8-digit colour (use opacity)")
    if re.search(r"\bnan\b|\binf\b", text, re.IGNORECASE):
        faults.append("nan/inf number")
    return faults


def main(argv):
    art = argv[1] if len(argv) > 1 else DEFAULT_ART
    files = sorted(glob.glob(os.path.join(art, "**", "*.svg"), recursive=True))
    if not files:
        print(f"no SVG files under {art}")
        return 1
    problems = 0
    stems = collections.defaultdict(list)
    for f in files:
        stem = os.path.basename(f)[:-4]
        stems[stem].append(f)
        faults = check_file(f)
        if not re.fullmatch(r"[a-z0-9_]+", stem):
            faults.append("file stem must be lower_snake_case")
        for fault in faults:
            print(f"{os.path.relpath(f, art)}: {fault}")
        problems += len(faults)
    for stem, paths in stems.items():
        if len(paths) > 1:
            print(f"sprite name {stem} used by {len(paths)} files: {paths}")
            problems += 1
    print(f"{len(files)} SVG files, {problems} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
