#!/usr/bin/env python3
"""Sets the star scores of levels from bot plays.

Plays every level with the casual bot (an average player) and the expert bot, then puts
  1 star  a little under the casual bot's 10th percentile of winning scores (nearly every win),
  2 stars at its 40th percentile (more than half of average players),
  3 stars at its 80th percentile, but never above the expert's median (a good player's result),
rounded down to 250 and kept at least 250 apart. Prints old and new values; --write puts the
new ones into the level files.

  tools/levelcal/calibrate_stars.py --program build/release/kitrescue --levels 1-10 --runs 200
"""
import argparse
import concurrent.futures
import math
import os
import re
import subprocess
import sys
import tempfile

LEVEL_FILE = "assets/levels/json/Level_1_{}.json"
STEP = 250


def plays(program, strength, level, first_seed, count):
    """Result lines of `count` headless plays; each child gets its own scratch data folder."""
    with tempfile.TemporaryDirectory() as data:
        env = dict(os.environ, BUBBLE_DATA_DIR=data)
        out = subprocess.run([program, "--headless", "--bot", strength, "--level", str(level), "--seed",
                              str(first_seed), "--plays", str(count)], capture_output=True, text=True, env=env).stdout
    results = []
    for line in out.splitlines():
        f = line.split()
        if len(f) >= 8 and f[0] == "bot" and f[1] == "level":
            results.append((f[5] == "won", int(f[7])))
    return results


def percentile(values, p):
    values = sorted(values)
    rank = min(len(values), max(1, math.ceil(p * len(values))))
    return values[rank - 1]


def floor_step(v):
    return int(v) // STEP * STEP


def stars_for(casual, expert):
    """The three star scores from the winning scores of both bots, or None without wins."""
    if not casual or not expert:
        return None
    one = floor_step(0.95 * percentile(casual, 0.10))
    three = floor_step(min(percentile(casual, 0.80), percentile(expert, 0.50)))
    two = min(floor_step(percentile(casual, 0.40)), three - STEP)
    one = min(one, two - STEP)
    return one, two, three


def read_stars(text):
    return tuple(int(re.search(r'"@star%d":\s*"(\d+)"' % i, text).group(1)) for i in (1, 2, 3))


def write_stars(path, text, stars):
    for i, value in enumerate(stars, 1):
        text = re.sub(r'("@star%d":\s*")\d+(")' % i, r"\g<1>%d\g<2>" % value, text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--program", default="build/release/kitrescue")
    ap.add_argument("--levels", default="1-10")
    ap.add_argument("--runs", type=int, default=200)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--write", action="store_true")
    args = ap.parse_args()
    first, _, last = args.levels.partition("-")
    levels = range(int(first), int(last or first) + 1)
    chunk = 20
    jobs = [(s, lv, seed) for s in ("casual", "expert") for lv in levels for seed in range(1, args.runs + 1, chunk)]
    wins = {}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        done = pool.map(lambda j: (j, plays(args.program, j[0], j[1], j[2], min(chunk, args.runs - j[2] + 1))), jobs)
        for (strength, level, _), results in done:
            wins.setdefault((strength, level), []).extend(score for won, score in results if won)
    print("level  old stars            new stars            casual wins  expert wins")
    for level in levels:
        path = LEVEL_FILE.format(level)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        casual, expert = wins.get(("casual", level), []), wins.get(("expert", level), [])
        new = stars_for(casual, expert)
        print("%5d  %-20s %-20s %11d  %11d" % (level, "/".join(map(str, read_stars(text))),
                                              "/".join(map(str, new)) if new else "-", len(casual), len(expert)))
        if new and args.write:
            write_stars(path, text, new)
    return 0


if __name__ == "__main__":
    sys.exit(main())
