#!/usr/bin/env python3
"""Two-writer test: two copies of the game play and save on one data folder at once and are
killed (SIGKILL) at random moments. After every round each file must parse whole (never cut,
never emptied) and nothing on the disk before the round may be lost. Then, with the folder's
lock held from outside, a copy must play to its end without writing anything: a second copy
runs without saving. Exits 1 on any damage, loss or write under the lock.

    tools/reliability/two_writer_test.py [--rounds 150] [--binary build/release/kitrescue]
"""
import fcntl
import os
import random
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import datafolder as df  # noqa: E402

LOCK_FILE = "KitRescue.lock"


def files_of(folder):
    """Every file of the folder but the lock, with its bytes."""
    found = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name != LOCK_FILE and os.path.isfile(path):
            with open(path, "rb") as f:
                found[name] = f.read()
    return found


def one_round(args, rng, folder, state):
    """Both copies at once, each killed at a random moment or left to end. Returns the kills, the
    new state and the problems seen."""
    # The same play on both copies most of the time: their saves then fall within a frame or two.
    plays = [(rng.choice(args.levels), rng.randint(1, 100000)) for _ in range(2)]
    if rng.random() < 0.7:
        plays[1] = plays[0]
    procs = [df.start_win(args.binary, folder, level, seed, plays=3) for level, seed in plays]
    deadlines = [time.monotonic() + (rng.uniform(0.05, 0.6) if rng.random() < 0.85 else 30) for _ in procs]
    killed = set()
    while any(p.poll() is None for p in procs):
        for i, (p, deadline) in enumerate(zip(procs, deadlines)):
            if i not in killed and p.poll() is None and time.monotonic() >= deadline:
                p.kill()
                killed.add(i)
        time.sleep(0.002)
    kills = len(killed)
    for p in procs:
        p.stdout.close()
    try:
        after = df.snapshot(folder)
    except df.Damaged as e:
        return kills, state, [f"damaged: {e}"]
    return kills, after, df.losses(state, after)


def lock_check(args, folder):
    """A copy started while the folder's lock is held elsewhere: its win is played, nothing written."""
    before = files_of(folder)
    fd = os.open(os.path.join(folder, LOCK_FILE), os.O_RDWR | os.O_CREAT, 0o644)
    try:
        fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
        proc = df.start_win(args.binary, folder, args.levels[0], 1)
        out, _ = proc.communicate(timeout=120)
    finally:
        os.close(fd)
    problems = []
    result = df.parse_result(out)
    if proc.returncode != 0 or not result:
        problems.append(f"under a held lock the copy ended with {proc.returncode} and no result line")
    after = files_of(folder)
    for name in sorted(set(before) | set(after)):
        if before.get(name) != after.get(name):
            problems.append(f"under a held lock the copy wrote {name}")
    return problems


def main():
    args = df.command_line(__doc__, "two-writer test", "release",
                           lambda parser: parser.add_argument("--rounds", type=int, default=150))
    args.levels = df.shipped_levels(df.ROOT)
    rng = random.Random(args.seed)
    folder = tempfile.mkdtemp(prefix="kr-two-")
    started = time.monotonic()
    state, kills, problems, rounds = ({}, {}), 0, [], 0
    for rounds in range(1, args.rounds + 1):
        k, state, seen = one_round(args, rng, folder, state)
        kills += k
        problems += [f"round {rounds}: {line}" for line in seen]
    lock_problems = lock_check(args, folder)
    for line in (problems + lock_problems)[:20]:
        print(line)
    stored = sum(1 for key in state[0] if key.startswith("LevelStar-"))
    print(f"two-writer test (seed {args.seed}): {rounds} rounds, {kills} kills, {len(problems)} damaged files or "
          f"losses; lock check: {'passed' if not lock_problems else 'FAILED'}; "
          f"{stored} levels and {state[1].get('coin', 0)} coins stored; {time.monotonic() - started:.1f} s")
    if args.keep:
        print(f"data folder kept: {folder}")
    else:
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if problems or lock_problems else 0


if __name__ == "__main__":
    sys.exit(main())
