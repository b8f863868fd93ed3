#!/usr/bin/env bash
# Renders level 1's pictures into docs/screenshots/: plays tests/scenarios/level-1.scn headless on
# a fresh save with the screenshot steps of tools/level-1-screenshots.scn put in among its steps.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target sitework sw_rendered_pictures
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Steps run in time order, so the two files are merged by their times.
grep -hv '^\s*\(#\|$\)' tests/scenarios/level-1.scn tools/level-1-screenshots.scn | sort -s -n -k2 >"$data/run.scn"
build/release/src/app/sitework --headless --scenario "$data/run.scn" --data-dir "$data" --log "$data/run.log" \
    --screenshot-dir docs/screenshots
ls -1 docs/screenshots/level-1*
