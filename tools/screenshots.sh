#!/usr/bin/env bash
# Renders the front end's screens into docs/screenshots/ with a headless run on a fresh save.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target sitework sw_rendered_pictures
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
build/release/src/app/sitework --headless --scenario tools/screenshots.scn --data-dir "$data" --log "$data/run.log" \
    --screenshot-dir docs/screenshots
ls -1 docs/screenshots
