#!/usr/bin/env bash
# Builds everything (debug) and runs every test. With --preset asan, the same under the address
# and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=debug
if [ "${1:-}" = "--preset" ]; then preset="$2"; fi
tools/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
