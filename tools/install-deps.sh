#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Sitework need.
# Safe to run again: only missing packages are installed. Uses sudo when not root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libegl-dev libgl-dev libgl1-mesa-dri libegl-mesa0 libglx-mesa0 libgles-dev
  libbullet-dev libglm-dev libyaml-cpp-dev libpugixml-dev libcurl4-openssl-dev
  libfontconfig-dev fonts-dejavu-core libspng-dev libvorbis-dev
  fluidsynth timgm6mb-soundfont flite espeak-ng vorbis-tools python3
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev xvfb xauth util-linux
  desktop-file-utils appstream dpkg-dev gettext
  emscripten node-acorn chromium
)
# The browser test's driver runs on Node with npm; a machine with a Node of its own (with npm in
# it) keeps that one, since Debian's npm would replace it.
command -v npm >/dev/null || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
