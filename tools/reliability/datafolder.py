"""What the game keeps in a data folder, read strictly, and the runs that write it.

Shared by the kill and the two-writer tests: a file that the game would only partly read (an
entry cut in the middle, an emptied file, JSON that does not parse) counts as damaged here, and
progress is compared entry by entry so that a lost win or coin shows.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PROGRESS = "PlayerPrefs.txt"
SETTINGS = "settings.json"
TYPES = {"System.Int32", "System.Int64", "System.Boolean", "System.Single", "System.String"}
# Keys whose value may only grow: a better score or star count, an unlock, the coin balance.
GROWING = re.compile(r"^(LevelHighScore|LevelStar)-\d+$")
UNLOCK = re.compile(r"^LevelUnlocked-\d+$")


class Damaged(Exception):
    """A file of the folder that the game could not read back whole."""


def split_unescaped(text, sep):
    parts, cur, i = [], [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            cur.append(text[i:i + 2])
            i += 2
            continue
        if c == sep:
            parts.append("".join(cur))
            cur = []
        else:
            cur.append(c)
        i += 1
    parts.append("".join(cur))
    return parts


def unescape(text):
    return re.sub(r"\\(.)", r"\1", text)


def read_progress(path):
    """The progress file's entries {key: (type, value)}; {} when there is none; Damaged when it
    exists but any entry is cut or unknown, or it is empty."""
    if not os.path.exists(path):
        return {}
    with open(path, "rb") as f:
        raw = f.read()
    if not raw.strip():
        raise Damaged(f"{path}: empty ({len(raw)} bytes)")
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        raise Damaged(f"{path}: not UTF-8 ({e})")
    entries = {}
    for entry in split_unescaped(text, ";"):
        parts = [p.strip() for p in split_unescaped(entry, ":")]
        if len(parts) != 3 or parts[2] not in TYPES or not parts[0]:
            raise Damaged(f"{path}: cut or broken entry {entry[:60]!r}")
        kind, value = parts[2], unescape(parts[1])
        if kind in ("System.Int32", "System.Int64") and not re.fullmatch(r"-?\d+", value):
            raise Damaged(f"{path}: {parts[0]} holds {value[:40]!r}, not an integer")
        if kind == "System.Boolean" and value not in ("True", "False"):
            raise Damaged(f"{path}: {parts[0]} holds {value[:40]!r}, not a flag")
        entries[unescape(parts[0])] = (kind, value)
    return entries


def read_settings(path):
    """The settings file's object; {} when there is none; Damaged when it does not parse as one."""
    if not os.path.exists(path):
        return {}
    with open(path, "rb") as f:
        raw = f.read()
    try:
        data = json.loads(raw.decode("utf-8"))
    except (UnicodeDecodeError, ValueError) as e:
        raise Damaged(f"{path}: not JSON ({len(raw)} bytes: {e})")
    if not isinstance(data, dict):
        raise Damaged(f"{path}: not a JSON object")
    return data


def snapshot(folder):
    """Both files of the folder, read strictly: (progress, settings)."""
    return read_progress(os.path.join(folder, PROGRESS)), read_settings(os.path.join(folder, SETTINGS))


def losses(before, after):
    """What `after` lost of `before`: one line per entry gone, lowered or switched off."""
    (progress_before, settings_before), (progress_after, settings_after) = before, after
    lost = []
    for key, (kind, value) in progress_before.items():
        now = progress_after.get(key)
        if now is None:
            lost.append(f"{key} ({value}) is gone")
        elif GROWING.match(key) and int(now[1]) < int(value):
            lost.append(f"{key} fell from {value} to {now[1]}")
        elif UNLOCK.match(key) and value == "True" and now[1] != "True":
            lost.append(f"{key} was unlocked and is no more")
    coins_before, coins_after = settings_before.get("coin"), settings_after.get("coin")
    if isinstance(coins_before, int) and not (isinstance(coins_after, int) and coins_after >= coins_before):
        lost.append(f"coin fell from {coins_before} to {coins_after}")
    return lost


def game_env(folder):
    env = dict(os.environ)
    env.update(SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", BUBBLE_DATA_DIR=folder)
    return env


def start_win(binary, folder, level, seed, plays=1):
    """A headless expert play (it wins the shipped levels) that saves into `folder`."""
    args = [binary, "--headless", "--bot", "expert", "--level", str(level), "--seed", str(seed)]
    if plays > 1:
        args += ["--plays", str(plays)]
    return subprocess.Popen(args, env=game_env(folder), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)


def stored_win(progress, level, stars, score):
    """Why a win that ran to its end is not in the progress; None when it is."""
    star = progress.get(f"LevelStar-{level}")
    high = progress.get(f"LevelHighScore-{level}")
    if not star or int(star[1]) < stars:
        return f"level {level}: {stars} stars won, {star[1] if star else 'none'} stored"
    if not high or int(high[1]) < score:
        return f"level {level}: score {score} won, {high[1] if high else 'none'} stored"
    if level < 300 and progress.get(f"LevelUnlocked-{level + 1}", ("", ""))[1] != "True":
        return f"level {level}: won but level {level + 1} is not unlocked"
    return None


RESULT = re.compile(rb"^bot level (\d+) seed \d+ (won|lost) score (\d+) stars (\d+) ", re.M)


def parse_result(out):
    """(level, won, score, stars) of the first result line in the output, or None."""
    m = RESULT.search(out)
    return (int(m.group(1)), m.group(2) == b"won", int(m.group(3)), int(m.group(4))) if m else None


def shipped_levels(root):
    """The level numbers whose files ship (Level_W_S.json, level = 10 (W - 1) + S), in order."""
    folder = os.path.join(root, "assets", "levels", "json")
    levels = []
    for name in os.listdir(folder):
        m = re.fullmatch(r"Level_(\d+)_(\d+)\.json", name)
        if m:
            levels.append(10 * (int(m.group(1)) - 1) + int(m.group(2)))
    return sorted(levels)


def command_line(doc, name, build, add_options, keep=True):
    """The options of a check: its own, then the game binary of a build preset, the random seed
    and (for the ones with data folders) whether to keep them; exits when there is no game."""
    parser = argparse.ArgumentParser(description=doc.split("\n\n")[0])
    add_options(parser)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", build, "kitrescue"))
    parser.add_argument("--seed", type=int, default=int(time.time()))
    if keep:
        parser.add_argument("--keep", action="store_true", help="keep the data folders")
    args = parser.parse_args()
    if not os.access(args.binary, os.X_OK):
        sys.exit(f"{name}: no game at {args.binary} (build the {build} preset first)")
    return args
