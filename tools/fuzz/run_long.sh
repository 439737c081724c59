#!/usr/bin/env bash
# A long fuzz campaign of one target: tools/fuzz/run_long.sh NAME SECONDS [JOBS]
# Builds fuzz_NAME in the fuzz preset and runs it for SECONDS with JOBS workers (default 1, in
# libFuzzer's fork mode) over its seeds. What it finds stays outside the repository, in
# $KR_FUZZ_HOME/NAME (default ~/.cache/kitrescue-fuzz/NAME): corpus/ grows from campaign to
# campaign; artifacts/ keeps every input that crashed, leaked, timed out or ran out of memory.
# The campaign goes on past such an input; at the end it lists the new ones and exits 1 if any.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 NAME SECONDS [JOBS]" >&2; exit 2; }
name=$1 seconds=$2 jobs=${3:-1}
root=$(cd "$(dirname "$0")/../.." && pwd)
work=${KR_FUZZ_HOME:-${XDG_CACHE_HOME:-$HOME/.cache}/kitrescue-fuzz}/$name
binary=$root/build/fuzz/tests/fuzz/fuzz_$name

seeds=("$root/tests/fuzz/corpus/$name")
[ -d "${seeds[0]}" ] || { echo "run_long: no seed corpus ${seeds[0]}" >&2; exit 2; }
if [ -f "$root/tests/fuzz/corpus/$name.shipped" ]; then
  while read -r folder; do [ -n "$folder" ] && seeds+=("$root/$folder"); done <"$root/tests/fuzz/corpus/$name.shipped"
fi

(cd "$root" && cmake --preset fuzz >/dev/null && cmake --build --preset fuzz --target "fuzz_$name" -j "$jobs")
mkdir -p "$work/corpus" "$work/artifacts"
start=$work/.started
touch "$start"
echo "run_long: fuzz_$name for ${seconds}s with $jobs job(s); log $work/log.txt"
/usr/bin/time -f "%e %U %S" -o "$work/time.txt" \
  "$binary" -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
  -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" "$work/corpus" "${seeds[@]}" >"$work/log.txt" 2>&1 || true

read -r wall user sys <"$work/time.txt"
tail -n 3 "$work/log.txt"
echo "run_long: fuzz_$name: ${wall}s wall, $(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')s CPU (user $user, sys $sys)," \
  "corpus $(find "$work/corpus" -type f | wc -l) inputs"
found=$(find "$work/artifacts" -type f -newer "$start")
if [ -n "$found" ]; then
  echo "run_long: new crash, leak, timeout or oom inputs:"
  echo "$found"
  exit 1
fi
echo "run_long: no crash, leak, timeout or oom"
