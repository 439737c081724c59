#!/usr/bin/env bash
# Checks the encoded sounds as a player would decode them: every clip of clips.json exists
# and nothing else, lengths match, peaks stay under -0.5 dBFS after encoding, no DC, effects
# sit near their common loudness and the music under them (read by sfxgen's own meter),
# music loops join without a step, and the folder stays small.
#   tools/sfxgen/check_audio.sh [AUDIO_DIR]    (needs sox with Ogg support; builds sfxgen)
set -euo pipefail

dir="${1:-$(cd "$(dirname "$0")/../.." && pwd)/assets/audio}"
manifest="$dir/clips.json"
root="$(cd "$(dirname "$0")/../.." && pwd)"
meter="$root/build/sfxgen/sfxgen"
[ -x "$meter" ] || { cmake -S "$root/tools/sfxgen" -B "$root/build/sfxgen" -G Ninja >/dev/null && cmake --build "$root/build/sfxgen" >/dev/null; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail=0
complain() { echo "FAIL: $*"; fail=1; }

[ -f "$manifest" ] || { echo "FAIL: no $manifest"; exit 1; }

stat_of() {  # file, row label -> overall column of `sox stats`
  sox "$1" -n stats 2>&1 | awk -v row="$2" 'index($0, row) == 1 { print $(NF - (NF > 4 ? 2 : 0)) }'
}

seam_of() {  # largest |first - last| over the channels of a loop
  local last first
  last="$(sox "$1" -t dat - trim -1s | awk '!/^;/ { print $2, $3 }')"
  first="$(sox "$1" -t dat - trim 0 1s | awk '!/^;/ { print $2, $3 }')"
  awk -v a="$last" -v b="$first" 'BEGIN { split(a, x, " "); split(b, y, " "); m = 0;
    for (i in x) { d = x[i] - y[i]; if (d < 0) d = -d; if (d > m) m = d }; printf "%.4f", m }'
}

loudness_of() {  # decoded clip -> loudness in LUFS as the mastering reads it
  sox "$1" -b 16 "$tmp/clip.wav" && "$meter" --loudness "$tmp/clip.wav" | awk '{ print $2 }'
}

printf "%-16s %-6s %8s %8s %8s %9s %9s\n" clip role seconds "peak dB" "rms dB" dc "loud LUFS"
listed=()
while IFS='|' read -r name file role seconds; do
  listed+=("$file")
  path="$dir/$file"
  [ -f "$path" ] || { complain "$name: $file missing"; continue; }
  actual="$(sox --i -D "$path")"
  peak="$(stat_of "$path" "Pk lev dB")"
  rms="$(stat_of "$path" "RMS lev dB")"
  dc="$(stat_of "$path" "DC offset")"
  loud="$(loudness_of "$path")"
  printf "%-16s %-6s %8.3f %8.2f %8.2f %9.6f %9.2f\n" "$name" "$role" "$actual" "$peak" "$rms" "$dc" "$loud"
  awk -v a="$actual" -v b="$seconds" 'BEGIN { exit !((a - b) ^ 2 < 0.005 ^ 2) }' || complain "$name: $actual s, listed $seconds s"
  awk -v p="$peak" 'BEGIN { exit !(p <= -0.5) }' || complain "$name: peak $peak dBFS"
  awk -v r="$rms" 'BEGIN { exit !(r >= -35) }' || complain "$name: RMS $rms dBFS is too quiet"
  awk -v d="$dc" 'BEGIN { exit !(d <= 0.002 && d >= -0.002) }' || complain "$name: DC offset $dc"
  # Effects aim at -15 LUFS, discreet ticks up to 6 dB under; the music stays under them all.
  if [ "$role" = music ]; then low=-21; high=-17; else low=-22; high=-14; fi
  awk -v l="$loud" -v a="$low" -v b="$high" 'BEGIN { exit !(l >= a && l <= b) }' ||
    complain "$name: loudness $loud LUFS is outside $low..$high"
  if [ "$role" = music ]; then
    seam="$(seam_of "$path")"
    echo "                 loop seam step $seam"
    awk -v s="$seam" 'BEGIN { exit !(s <= 0.02) }' || complain "$name: loop seam jumps by $seam"
  fi
done < <(sed -n 's/^ *"\([a-z0-9_]*\)": {"file": "\([^"]*\)", "role": "\([a-z]*\)", "field": "[^"]*", "seconds": \([0-9.]*\).*/\1|\2|\3|\4/p' "$manifest")

[ "${#listed[@]}" -gt 0 ] || complain "clips.json lists no clip"
for path in "$dir"/*.ogg; do
  base="$(basename "$path")"
  printf '%s\n' "${listed[@]}" | grep -qx "$base" || complain "$base is not in clips.json"
done
bytes="$(du -sb "$dir" | cut -f1)"
echo "total $(du -sh "$dir" | cut -f1) ($bytes bytes) in ${#listed[@]} clips"
[ "$bytes" -le 3145728 ] || complain "folder is over 3 MB"
[ "$fail" -eq 0 ] && echo "all audio checks passed"
exit "$fail"
