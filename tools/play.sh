#!/usr/bin/env bash
# Builds the game (release) and runs it. Flags are passed to the game: tools/play.sh --level 1
# Set-up speaks only when it does something, so that the game's own output comes first.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset release >/dev/null
# A dry run tells a build that has work to do from one that has none.
if ! cmake --build --preset release -- -n | grep -q "no work to do"; then
  cmake --build --preset release
fi
exec build/release/src/app/sitework "$@"
