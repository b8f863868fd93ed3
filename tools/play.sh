#!/usr/bin/env bash
# Builds the game (release) and runs it. Flags are passed to the game: tools/play.sh --level 1
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/src/app/sitework "$@"
