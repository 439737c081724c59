#!/usr/bin/env python3
"""Draws the sample folder's promotion pictures (plain PNGs: a gradient, a disc and a band)."""
import os
import struct
import sys
import zlib


def png(path, width, height, top, bottom, disc):
    rows = []
    cx, cy, r = width / 2, height / 2, min(width, height) * 0.3
    for y in range(height):
        t = y / max(1, height - 1)
        base = [int(top[i] * (1 - t) + bottom[i] * t) for i in range(3)]
        row = bytearray([0])
        for x in range(width):
            inside = (x - cx) ** 2 + (y - cy) ** 2 <= r * r
            band = abs(y - height * 0.8) < height * 0.05
            row += bytes(disc if inside else (255, 255, 255) if band else base)
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", raw) + chunk(b"IEND", b""))


def main(folder):
    os.makedirs(folder, exist_ok=True)
    sky, sea, sun, leaf, rose = (70, 140, 230), (20, 60, 140), (250, 200, 60), (80, 190, 90), (230, 90, 140)
    pictures = {
        "fullscreen.png": (360, 540, sky, sea, sun),
        "banner.png": (460, 80, leaf, sea, sun),
        "level_ad.png": (360, 480, rose, sea, sun),
        "smart_big.png": (400, 300, sun, rose, sea),
        "smart_1.png": (400, 300, leaf, sky, rose),
        "smart_2.png": (400, 300, sky, leaf, sun),
        "share.png": (200, 200, rose, sun, sky),
    }
    for i, colours in enumerate([(sky, sea, sun), (leaf, sea, rose), (rose, sun, sky), (sun, rose, leaf)], 1):
        pictures["app_%d.png" % i] = (128, 128) + colours
        pictures["icon_%d.png" % i] = (96, 96) + colours[::-1]
    for name, (w, h, a, b, c) in pictures.items():
        png(os.path.join(folder, name), w, h, a, b, c)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "sample", "pictures"))
