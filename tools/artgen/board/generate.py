"""Writes the board and effect sprites of the game as SVG files.

    python3 tools/artgen/board/generate.py            (from the repo root)

Board pieces go to assets/art/board/, effects to assets/art/effects/. Every colour
variant comes from the same few shapes, so the whole set keeps one look.
"""
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
MODULES = {"board": ["bubbles", "overlays", "feature_bubbles", "pieces", "accessories"],
           "effects": ["effects", "vines", "eagle"]}


def main():
    sys.dont_write_bytecode = True
    sys.path.insert(0, HERE)
    names = set()
    for folder, modules in MODULES.items():
        out_dir = os.path.join(ROOT, "assets", "art", folder)
        os.makedirs(out_dir, exist_ok=True)
        for module in modules:
            for svg in importlib.import_module(module).sprites():
                if svg.name in names:
                    raise SystemExit(f"duplicate sprite name {svg.name}")
                names.add(svg.name)
                with open(os.path.join(out_dir, svg.name + ".svg"), "w") as f:
                    f.write(svg.text())
    print(f"{len(names)} sprites written")


if __name__ == "__main__":
    main()
