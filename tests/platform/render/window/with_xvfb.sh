#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb, drawn by Mesa's software OpenGL), so window
# render checks need no desktop. The server takes the first free display itself (-displayfd),
# which keeps parallel runs from racing for one. Exits 77 (a skip for CTest) without Xvfb.
set -uo pipefail

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIPPED: Xvfb is not installed (tools/setup.sh installs xvfb and Mesa's OpenGL)"
  exit 77
fi

work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
# -noreset: by default the server resets when its last client leaves, and a window opened by
# the next test during that reset is refused ("no display found"), more often on a loaded machine.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 400); do  # 20 s: a loaded CI machine starts it slowly
  [ -s "$work/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not start:"
  cat "$work/xvfb.log"
  exit 1
fi
DISPLAY=":$(head -n 1 "$work/display")" "$@"
status=$?
exit "$status"
