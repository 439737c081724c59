#!/usr/bin/env python3
"""Kill test: headless bot wins save into scratch data folders and are killed (SIGKILL) at random
moments, most of them in the victory sequence, where the progress and the coins are written.
After every run each file must parse whole and nothing that was on the disk before the run may
be lost; a win that ran to its end must be stored. Exits 1 on any damage or loss.

    tools/reliability/kill_test.py [--kills 1000] [--binary build/release/kitrescue]
"""
import os
import random
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import datafolder as df  # noqa: E402



class Tally:
    def __init__(self):
        self.lock = threading.Lock()
        self.kills = self.in_victory = self.temps_left = self.completed = self.checks = 0
        self.problems = []

    def add(self, **counts):
        with self.lock:
            for name, n in counts.items():
                setattr(self, name, getattr(self, name) + n)

    def problem(self, line):
        with self.lock:
            self.problems.append(line)


class Worker:
    """One data folder and one writer at a time: the runs follow each other on it."""

    def __init__(self, args, tally, levels, index):
        self.args, self.tally, self.levels = args, tally, levels
        self.rng = random.Random(args.seed * 1000 + index)
        self.folder = tempfile.mkdtemp(prefix=f"kr-kill-{index}-")
        self.tail = 0.05  # seconds from the result line to the end of a won run, measured as it goes
        self.state = ({}, {})

    def run(self, kills_wanted):
        done = 0
        while done < kills_wanted and not self.tally.problems:
            done += self.one_run()

    def one_run(self):
        """Returns 1 when the run was killed, else 0."""
        level, seed = self.rng.choice(self.levels), self.rng.randint(1, 100000)
        proc = df.start_win(self.args.binary, self.folder, level, seed)
        mode = self.rng.random()
        killed, after_result, out = False, False, b""
        if mode < 0.1:
            out = self.finish(proc)
        elif mode < 0.3:  # anywhere in the run, the start and the play included
            time.sleep(self.rng.uniform(0, 0.25))
            killed = self.kill(proc)
        else:  # in the victory sequence, weighted towards its end, where the saves are
            out = proc.stdout.readline()
            after_result = True
            time.sleep(self.tail * (self.rng.uniform(0, 1.3) if mode < 0.55 else self.rng.uniform(0.6, 1.2)))
            killed = self.kill(proc)
            if not killed:
                out += proc.stdout.read()
        proc.wait()
        proc.stdout.close()
        self.check(level, seed, proc, out, killed)
        if killed:
            self.tally.add(kills=1, in_victory=int(after_result),
                           temps_left=int(any(".kr-tmp" in n for n in os.listdir(self.folder))))
        return int(killed)

    def finish(self, proc):
        out = proc.stdout.readline()
        started = time.monotonic()
        out += proc.stdout.read()
        proc.wait()
        if df.parse_result(out) and proc.returncode == 0:
            self.tail = 0.7 * self.tail + 0.3 * (time.monotonic() - started)
        return out

    @staticmethod
    def kill(proc):
        if proc.poll() is not None:
            return False
        proc.kill()
        return True

    def check(self, level, seed, proc, out, killed):
        where = f"level {level} seed {seed} in {self.folder}"
        try:
            after = df.snapshot(self.folder)
        except df.Damaged as e:
            self.tally.problem(f"damaged after {where}: {e}")
            return
        self.tally.add(checks=1)
        for line in df.losses(self.state, after):
            self.tally.problem(f"lost after {where}: {line}")
        result = df.parse_result(out)
        if not killed and proc.returncode == 0:
            self.tally.add(completed=1)
            if result and result[1]:
                missing = df.stored_win(after[0], level, result[3], result[2])
                if missing:
                    self.tally.problem(f"a finished win was not stored ({where}): {missing}")
        elif not killed:
            self.tally.problem(f"exit code {proc.returncode} without a kill ({where})")
        self.state = after


def main():
    def options(parser):
        parser.add_argument("--kills", type=int, default=1000)
        parser.add_argument("--jobs", type=int, default=4, help="data folders killed in parallel")
    args = df.command_line(__doc__, "kill test", "release", options)
    tally = Tally()
    levels = df.shipped_levels(df.ROOT)
    workers = [Worker(args, tally, levels, i) for i in range(args.jobs)]
    share = [args.kills // args.jobs + (1 if i < args.kills % args.jobs else 0) for i in range(args.jobs)]
    started = time.monotonic()
    threads = [threading.Thread(target=w.run, args=(n,)) for w, n in zip(workers, share)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for line in tally.problems[:20]:
        print(line)
    print(f"kill test (seed {args.seed}): {tally.kills} kills ({tally.in_victory} in the victory sequence, "
          f"{tally.temps_left} left a temporary file), {tally.completed} runs to the end, "
          f"{tally.checks} folder checks, {len(tally.problems)} losses or damaged files, "
          f"{time.monotonic() - started:.1f} s")
    if not args.keep:
        import shutil
        for w in workers:
            shutil.rmtree(w.folder, ignore_errors=True)
    return 1 if tally.problems or tally.kills < args.kills else 0


if __name__ == "__main__":
    sys.exit(main())
