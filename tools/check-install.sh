#!/usr/bin/env bash
# Installs the built game into a temporary prefix and plays the front end with the installed
# program while the source tree (and the build folder in it) is hidden behind an empty folder, so
# that only what the install put in place can be used. Also checks the desktop entry and the
# AppStream metadata. Uses the debug build unless given another build folder.
#   tools/check-install.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
src=$(pwd)
build=${1:-build/debug}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
cp tests/scenarios/front-end.scn "$work/"
appstreamcli validate --no-net "$work/prefix/share/metainfo/com.sitework.game.metainfo.xml"
desktop-file-validate "$work/prefix/share/applications/com.sitework.game.desktop"
for size in 64 128 256; do
  test -s "$work/prefix/share/icons/hicolor/${size}x${size}/apps/com.sitework.game.png"
done

# A mount namespace of its own: the empty folder over the source tree is seen by this command only.
if ! unshare --map-root-user --mount true 2>/dev/null; then
  echo "check-install: this machine allows no mount namespace (unshare), so the source tree can't be hidden" >&2
  exit 1
fi
unshare --map-root-user --mount sh -euc '
  mount -t tmpfs none "$1"
  test -z "$(ls -A "$1")"
  "$2/prefix/bin/sitework" --check-scenes
  "$2/prefix/bin/sitework" --headless --scenario "$2/front-end.scn" --data-dir "$2/data" --log "$2/run.log"
' check "$src" "$work"
grep -qx "level 1" "$work/run.log"
echo "The installed game ran with the source tree hidden."
