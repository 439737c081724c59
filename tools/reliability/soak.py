#!/usr/bin/env python3
"""Soak: the casual bot plays every shipped level under AddressSanitizer and
UndefinedBehaviorSanitizer (the asan preset's build), N plays in all, and every sanitizer report
is counted. Exits 1 on a report, a failed run or a missing result line.

    tools/reliability/soak.py [--plays 300] [--binary build/asan/kitrescue]
"""
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import datafolder as df  # noqa: E402

REPORT = re.compile(r"ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: \w+Sanitizer")
PER_PROCESS = 5  # plays one after another in a process, so start-up under the sanitizers is paid less often


def batches(levels, plays, first_seed):
    """(level, first seed, plays) for every process: the plays spread evenly over the levels."""
    per_level = [plays // len(levels) + (1 if i < plays % len(levels) else 0) for i in range(len(levels))]
    out = []
    for level, count in zip(levels, per_level):
        seed = first_seed
        while count > 0:
            n = min(PER_PROCESS, count)
            out.append((level, seed, n))
            seed, count = seed + n, count - n
    return out


def run(binary, level, seed, plays):
    folder = tempfile.mkdtemp(prefix="kr-soak-")
    env = df.game_env(folder)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
    args = [binary, "--headless", "--bot", "casual", "--level", str(level), "--seed", str(seed), "--plays", str(plays)]
    proc = subprocess.run(args, env=env, capture_output=True, timeout=3600)
    shutil.rmtree(folder, ignore_errors=True)
    err = proc.stderr.decode("utf-8", "replace")
    results = len(re.findall(rb"^bot level ", proc.stdout, re.M))
    reports = [line for line in err.splitlines() if REPORT.search(line)]
    return level, seed, plays, results, proc.returncode, reports, err


def main():
    def options(parser):
        parser.add_argument("--plays", type=int, default=300)
        parser.add_argument("--jobs", type=int, default=4)
    args = df.command_line(__doc__, "soak", "asan", options, keep=False)
    levels = df.shipped_levels(df.ROOT)
    started = time.monotonic()
    plays = reports = failures = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for level, seed, wanted, got, code, found, err in pool.map(
                lambda b: run(args.binary, *b), batches(levels, args.plays, args.seed)):
            plays += got
            reports += len([line for line in found if "SUMMARY" in line]) or len(found)
            if found or code != 0 or got != wanted:
                failures += 1
                print(f"level {level} seeds {seed}-{seed + wanted - 1}: exit {code}, {got} of {wanted} results")
                for line in (found or err.splitlines()[-5:])[:10]:
                    print("  " + line)
    print(f"soak (seed {args.seed}): {plays} plays of levels {levels[0]}-{levels[-1]} under ASan and UBSan, {reports} sanitizer "
          f"reports, {failures} failed runs, {time.monotonic() - started:.1f} s")
    return 1 if reports or failures or plays < args.plays else 0


if __name__ == "__main__":
    sys.exit(main())
