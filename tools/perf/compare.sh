#!/bin/sh
# Start, idle CPU, memory and frame rate of the game, and of Frozen Bubble and XBubble when they
# are installed, side by side in one Xvfb; prints a table of medians. Needs the release build.
#   tools/perf/compare.sh [--game BINARY] [--size WxH] [--runs N] [--cpus 13,14] [--only-game] [--before BINARY] ...
# tools/perf/measure.py --help explains each figure.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
game="$root/build/release/kitrescue"
case " $* " in *" --game "*) game="" ;; esac
if [ -n "$game" ] && [ ! -x "$game" ]; then
    echo "compare.sh: $game is missing; run 'make build-release' first" >&2
    exit 1
fi
exec python3 "$root/tools/perf/measure.py" ${game:+--game "$game"} "$@"
