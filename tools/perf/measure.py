#!/usr/bin/env python3
"""Measures bubble shooters side by side in one Xvfb: start to usable, idle CPU at a menu and in
a level (whole process and main thread), resident memory and drawn frames per second.

Every subject runs --runs times, the subjects alternating, and the table shows medians. Only the
standard library and the X tools of tools/setup.sh (xdotool, xwd) are used.

Methods (what each column means):
  first      kitrescue only: seconds from exec of a plain start (its first scene, the splash)
             until the window is mapped and shows a picture that is not one flat colour (polled
             every few milliseconds with xwd).
  start      the same for a start straight into the level (--level); another game's first screen.
  menu/level whole-process CPU (user + system, from /proc/PID/stat) over --idle seconds with
             nothing pressed, as % of one core; 'main' is the main thread alone. kitrescue's
             menu is a process of its own started at the pause popup (--scene GalleryPopupPause),
             its level one started with --level; another game is measured at its first screen.
  rss        resident memory (VmRSS) at the end of the idle period in the level, MiB.
  headless   kitrescue only: seconds of a whole `--headless --frames 1 --render-all` process
             (start, the first frame drawn, exit), plain (the first scene) and with --level.
  fps        frames the game drew per second over its whole run (kitrescue prints its counts
             when it ends; other games: '-').
"""
import argparse
import os
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time

CLK_TCK = os.sysconf("SC_CLK_TCK")


def cpu_ticks(pid, tid=None):
    path = f"/proc/{pid}/stat" if tid is None else f"/proc/{pid}/task/{tid}/stat"
    with open(path) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime (fields 14 and 15 of stat)


def rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


def find_window(pid, env):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=env,
                         capture_output=True, text=True).stdout.split()
    return out[-1] if out else None


def window_drawn(win, env):
    """True when the window's picture has more than one colour."""
    data = subprocess.run(["xwd", "-silent", "-id", win], env=env, capture_output=True).stdout
    if len(data) < 100:
        return False
    header_size = struct.unpack(">I", data[:4])[0]
    ncolors = struct.unpack(">I", data[76:80])[0]
    pixels = data[header_size + 12 * ncolors:]
    if len(pixels) < 8:
        return False
    first = pixels[:4]
    # A flat picture repeats its first pixel throughout; any other byte pattern means drawn.
    return pixels.count(first) * 4 < len(pixels) - 4


def wait_usable(proc, env, timeout=20.0):
    start = time.monotonic()
    win = None
    while time.monotonic() - start < timeout and proc.poll() is None:
        if win is None:
            win = find_window(proc.pid, env)
        if win is not None and window_drawn(win, env):
            return time.monotonic() - start, win
        time.sleep(0.003)
    return float("nan"), win


def idle_cpu(pid, seconds):
    total0, main0 = cpu_ticks(pid), cpu_ticks(pid, pid)
    time.sleep(seconds)
    total1, main1 = cpu_ticks(pid), cpu_ticks(pid, pid)
    scale = 100.0 / (CLK_TCK * seconds)
    return (total1 - total0) * scale, (main1 - main0) * scale


class Subject:
    """A game measured at its first screen (start, memory, frame rate) and, when it can be started
    at a static menu directly, there too."""

    def __init__(self, name, command, menu_command, reports_frames, first_command=None):
        self.name = name
        self.command = command
        self.menu_command = menu_command
        self.first_command = first_command
        self.reports_frames = reports_frames
        self.rows = []

    def run_once(self, env, args):
        row = {}
        self.launch(self.command, env, args, row, "level")
        if self.menu_command:
            self.launch(self.menu_command, env, args, row, "menu")
        if self.first_command:
            row["first"] = self.first_picture(env, args)
        self.rows.append(row)

    def first_picture(self, env, args):
        """Seconds until a plain start (the game's first scene) shows a drawn window."""
        cmd = (["taskset", "-c", args.cpus] if args.cpus else []) + self.first_command
        proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            return wait_usable(proc, env)[0]
        finally:
            proc.kill()
            proc.wait()

    def launch(self, command, env, args, row, part):
        cmd = (["taskset", "-c", args.cpus] if args.cpus else []) + command
        began = time.monotonic()
        proc = subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            usable, win = wait_usable(proc, env)
            if win is None:
                raise RuntimeError(f"{self.name}: no window")
            time.sleep(args.settle)
            row[part], row[part + "_main"] = idle_cpu(proc.pid, args.idle)
            if part == "level":
                row["start"] = usable
                row["rss"] = rss_mib(proc.pid)
        finally:
            proc.send_signal(signal.SIGTERM)
            try:
                out, _ = proc.communicate(timeout=10)
            except subprocess.TimeoutExpired:
                proc.kill()
                out, _ = proc.communicate()
        if part == "level":
            row["fps"] = drawn_per_second(out, time.monotonic() - began) if self.reports_frames else float("nan")


def drawn_per_second(out, elapsed):
    # "kitrescue: N frames, R rendered, P placeholders[, U unchanged]"
    for line in out.splitlines():
        if line.startswith("kitrescue: ") and " rendered" in line:
            words = line.replace(",", "").split()
            unchanged = int(words[7]) if len(words) > 8 and words[8] == "unchanged" else 0
            return (int(words[3]) - unchanged) / elapsed
    return float("nan")


def median(rows, key):
    values = [r[key] for r in rows if key in r and r[key] == r[key]]
    return statistics.median(values) if values else float("nan")


def fmt(value, spec):
    return "-" if value != value else format(value, spec)


def headless_start(games, args, env, start_at):
    """Median seconds of a whole headless process for each game, the games alternating."""
    times = {game: [] for game in games}
    for _ in range(args.runs):
        for game in games:
            cmd = (["taskset", "-c", args.cpus] if args.cpus else []) + [
                game, "--headless", "--frames", "1", "--render-all", "--size", args.size] + start_at
            began = time.monotonic()
            subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            times[game].append(time.monotonic() - began)
    return {game: statistics.median(t) for game, t in times.items()}


def print_table(subjects, args):
    print(f"# {args.runs} alternating runs each, medians; Xvfb {args.screen}; idle {args.idle:g} s "
          f"after {args.settle:g} s; cpus {args.cpus or 'any'}")
    head = f"{'subject':<28} {'first s':>8} {'start s':>8} {'menu %':>7} {'main %':>7} {'level %':>8} {'main %':>7} {'rss MiB':>8} {'fps':>6}"
    print(head)
    for s in subjects:
        r = s.rows
        print(f"{s.name:<28} {fmt(median(r, 'first'), '8.3f')} {fmt(median(r, 'start'), '8.3f')} {fmt(median(r, 'menu'), '7.2f')} "
              f"{fmt(median(r, 'menu_main'), '7.2f')} {fmt(median(r, 'level'), '8.2f')} "
              f"{fmt(median(r, 'level_main'), '7.2f')} {fmt(median(r, 'rss'), '8.1f')} {fmt(median(r, 'fps'), '6.1f')}")


def kitrescue_builds(args):
    """(label, binary) of each kitrescue build measured: the game, and the --before one."""
    builds = [("kitrescue", args.game)]
    if args.before:
        builds.insert(0, ("before", args.before))
    return builds


def subjects_for(args):
    subjects = []
    size = ["--size", args.size]
    for renderer in args.renderers.split(","):
        for label, binary in kitrescue_builds(args):
            game = [binary, "--renderer", renderer] + size
            subjects.append(Subject(f"{label} {renderer} {args.size}", game + ["--level", str(args.level)],
                                    game + ["--scene", "GalleryPopupPause"], True, game))
    # The others start at their menu, which is what is measured of them (in the 'level' columns);
    # no key sequence of theirs is assumed here.
    for program in ("frozen-bubble", "xbubble"):
        if shutil.which(program) and not args.only_game:
            subjects.append(Subject(program, [program], None, False))
    return subjects


def start_xvfb(args):
    for display in range(90, 140):
        if not os.path.exists(f"/tmp/.X11-unix/X{display}") and not os.path.exists(f"/tmp/.X{display}-lock"):
            break
    xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", args.screen, "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(200):
        if os.path.exists(f"/tmp/.X11-unix/X{display}"):
            break
        time.sleep(0.02)
    return xvfb, f":{display}"


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--game", required=True, help="the kitrescue binary")
    p.add_argument("--renderers", default="opengl,software")
    p.add_argument("--size", default="540x960")
    p.add_argument("--level", type=int, default=1)
    p.add_argument("--runs", type=int, default=5)
    p.add_argument("--idle", type=float, default=15.0)
    p.add_argument("--settle", type=float, default=4.0)
    p.add_argument("--screen", default="1280x1024x24")
    p.add_argument("--cpus", default="", help="taskset list for the games, e.g. 13,14")
    p.add_argument("--only-game", action="store_true", help="leave the other games out")
    p.add_argument("--before", default="", help="another kitrescue build, measured alternating with --game")
    args = p.parse_args()
    xvfb, display = start_xvfb(args)
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    env.pop("SDL_VIDEODRIVER", None)
    scratch = tempfile.mkdtemp(prefix="kr-perf-")
    env["BUBBLE_DATA_DIR"] = scratch  # never the player's own progress
    try:
        subjects = subjects_for(args)
        for _ in range(args.runs):
            for s in subjects:
                s.run_once(env, args)
        print_table(subjects, args)
        games = [binary for _, binary in kitrescue_builds(args)]
        for what, start_at in (("first scene", []), ("level", ["--level", str(args.level)])):
            starts = headless_start(games, args, env, start_at)
            for label, binary in kitrescue_builds(args):
                print(f"{label} headless, start to the {what}'s first frame drawn: {starts[binary]:.3f} s (median)")
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
