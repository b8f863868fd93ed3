#!/usr/bin/env bash
# Builds the Debian package and installs it on a fresh, minimal Debian 12 made with debootstrap
# (from deb.debian.org; needs root), then plays the front end and takes a screenshot with the
# installed game there. Not part of CI: it fetches a whole base system.
#   sudo tools/check-deb.sh
set -euo pipefail
cd "$(dirname "$0")/.."
command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap
cmake --preset release >/dev/null
cmake --build --preset release --target sitework sitework-icons sw_rendered_pictures
(cd build/release && cpack -G DEB >/dev/null)
deb=$(ls build/release/sitework_*_amd64.deb)
root=$(mktemp -d)
trap 'umount "$root/proc" 2>/dev/null || true; rm -rf "$root"' EXIT
debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >/dev/null
cp "$deb" tests/scenarios/front-end.scn "$root/tmp/"
printf 'at 0.5 screenshot menu.png\nat 0.6 quit\n' > "$root/tmp/shot.scn"
mount -t proc proc "$root/proc"
chroot "$root" sh -euc '
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "/tmp/$(basename "$1")" >/tmp/apt.log 2>&1
  cd /tmp
  sitework --check-scenes
  sitework --headless --scenario front-end.scn --data-dir data --log run.log
  grep -qx "level 1" run.log
  sitework --headless --scene MainMenu --scenario shot.scn --data-dir data2 --screenshot-dir shots
  test -s shots/menu.png
' check "$deb"
echo "The package installs and runs on a fresh Debian 12."
