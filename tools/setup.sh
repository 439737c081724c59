#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, run and test, when they are missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config make
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev
  librsvg2-bin fonts-dejavu-core python3
  fonts-comfortaa                  # the game's rounded display face (DejaVu stays the fall-back)
  python3-pil                      # tools/cbsim: the colour-vision simulation of screenshots
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri libglx-mesa0
  libx11-dev                       # the window tests: reading what the X server shows
  xdotool x11-apps                 # tools/perf/compare.sh: finding the game's window, reading it
  vorbis-tools sox libsox-fmt-all  # the sound generator: OGG encoding and checks of the clips
  clang-14 libclang-rt-14-dev      # the fuzz preset: libFuzzer with ASan and UBSan
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

cmd="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  echo "setup: installing ${missing[*]}"
  bash -c "$cmd"
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  echo "setup: installing ${missing[*]} with sudo"
  sudo bash -c "$cmd"
else
  echo "setup: missing packages. Run as root:"
  echo "  $cmd"
  exit 1
fi
