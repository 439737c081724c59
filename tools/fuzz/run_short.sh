#!/usr/bin/env bash
# One short libFuzzer run, as CTest does it: BINARY WORK_DIR SECONDS SEED_DIR...
# New inputs go to a fresh WORK_DIR/corpus, never into a seed folder (libFuzzer writes into the
# first folder it is given); a crash, leak, timeout or out-of-memory input is kept in
# WORK_DIR/artifacts and fails the run.
set -euo pipefail
[ $# -ge 4 ] || { echo "usage: $0 BINARY WORK_DIR SECONDS SEED_DIR..." >&2; exit 2; }
binary=$1 work=$2 seconds=$3
shift 3

rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
status=0
"$binary" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" "$work/corpus" "$@" || status=$?
if [ "$status" -ne 0 ] || [ -n "$(ls -A "$work/artifacts")" ]; then
  echo "fuzz: $(basename "$binary") failed (exit $status); inputs kept in $work/artifacts:" >&2
  ls -l "$work/artifacts" >&2
  exit 1
fi
