#!/usr/bin/env bash
# Regenerates every sound of the game: builds the synthesizer, tests it, renders the clips as
# WAV into a temporary folder, encodes them as OGG Vorbis into assets/audio/ with clips.json, and
# checks the decoded result with check_audio.sh.
#   tools/sfxgen/generate.sh            (SFX_QUALITY=N picks the Vorbis quality, default 3;
#                                        SFX_SKIP_TESTS=1 skips the unit tests)
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build/sfxgen"
out="$root/assets/audio"
quality="${SFX_QUALITY:-3}"

if ! command -v oggenc >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends vorbis-tools
  else
    echo "generate.sh: oggenc is missing; install the Debian package vorbis-tools" >&2
    exit 1
  fi
fi

cmake -S "$root/tools/sfxgen" -B "$build" -G Ninja >/dev/null
cmake --build "$build"
if [ "${SFX_SKIP_TESTS:-0}" != "1" ]; then
  (cd "$build" && ctest --output-on-failure)
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
"$build/sfxgen" "$tmp"

mkdir -p "$out"
rm -f "$out"/*.ogg
serial=1
for wav in "$tmp"/*.wav; do
  name="$(basename "$wav" .wav)"
  # A fixed stream serial keeps the files byte-identical from one run to the next.
  oggenc --quiet --quality "$quality" --serial "$serial" --output "$out/$name.ogg" "$wav"
  serial=$((serial + 1))
done
cp "$tmp/clips.json" "$out/clips.json"
echo "generate.sh: $(ls "$out"/*.ogg | wc -l) clips, $(du -sh "$out" | cut -f1) in $out"
# Measure what a player will decode, not what was rendered; the encoder can move peaks and edges.
if command -v sox >/dev/null 2>&1; then
  "$root/tools/sfxgen/check_audio.sh" "$out" | tail -n 1
else
  echo "generate.sh: sox is missing (Debian package sox, libsox-fmt-all), so the decoded clips were not checked"
fi
