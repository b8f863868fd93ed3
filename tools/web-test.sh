#!/usr/bin/env bash
# The browser build tested in a real browser: tools/web.sh builds it, a server on 127.0.0.1 serves
# it, and Debian's Chromium, headless with WebGL 2 on its software renderer, plays it, driven
# through the DevTools protocol (puppeteer-core from npm, tools/web-test/):
#  - the game's own trigonometry, compiled for WebAssembly and run in Node, gives the exact bits
#    the desktop's does (tests/platform/core/portable_maths_bits.cpp);
#  - scenarios named in the page's address run on the fixed clock as --headless does: level-1.scn
#    and whole-game.scn must pass with logs equal to the desktop's line for line (both logs and
#    their differences are kept in build/web-test/);
#  - level 1 played by touch from the front end to "Level Complete", then the page loaded again
#    and level 2, unlocked by the progress kept in IndexedDB, opened (play.mjs);
#  - the page visited once, then opened again with the server stopped: the service worker's copy
#    starts the game (offline.mjs).
# Every step is bounded in time. Pictures of the played level go to build/web-test/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

tools/web.sh --build-only
[ -x build/debug/src/app/sitework ] || { cmake --preset debug >/dev/null && cmake --build --preset debug --target sitework; }
if [ ! -d tools/web-test/node_modules ] || [ tools/web-test/package-lock.json -nt tools/web-test/node_modules ]; then
  (cd tools/web-test && timeout 300 npm ci --no-audit --no-fund --loglevel=error)
fi

out=build/web-test
rm -rf "$out"
mkdir -p "$out"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
tools/web-serve.py --port "$port" --dir build/web >"$out/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 100); do grep -q Serving "$out/server.log" && break; sleep 0.1; done
url="http://127.0.0.1:$port"

passed=0
failed=0
result() {   # NAME STATUS
  if [ "$2" = 0 ]; then passed=$((passed + 1)); echo "web test $1: passed"
  else failed=$((failed + 1)); echo "web test $1: FAILED"; fi
}

# The desktop's log of a scenario, with its assets folder named as the page's files name it.
desktop_log() {
  local data
  data=$(mktemp -d)
  build/debug/src/app/sitework --headless --scenario "tests/scenarios/$1" --data-dir "$data" 2>/dev/null |
    sed "s|$root/assets/|/assets/|g"
  rm -rf "$data"
}

# The same compiler and floating-point flags as the game's build (CMakeLists.txt), with Node
# reading the .wasm file itself rather than fetching it.
status=0
(
  # shellcheck source=tools/web-env.sh
  source tools/web-env.sh "$(realpath -m "${SITEWORK_WEB_SYSROOT:-build/web-sysroot}")"
  em++ -std=c++20 -O3 -ffp-contract=off -Wall -Wextra -Werror -Isrc -isystem src/platform/core/libcxx13 \
    -include src/platform/core/libcxx13/libcxx13.h src/platform/core/portable_maths.cpp \
    tests/platform/core/portable_maths_bits.cpp -o "$out/portable_maths_bits.js" &&
    timeout 60 node --no-experimental-fetch "$out/portable_maths_bits.js"
) || status=$?
result "trigonometry's bits" "$status"

for scenario in level-1.scn whole-game.scn; do
  status=0
  (cd tools/web-test && timeout 600 node scenario.mjs "$url" "$scenario" "$root/$out/$scenario.log") || status=$?
  if [ "$status" = 0 ]; then
    desktop_log "$scenario" >"$out/$scenario.desktop.log"
    if ! diff -u "$out/$scenario.desktop.log" "$out/$scenario.log" >"$out/$scenario.diff"; then
      echo "the browser's log of $scenario differs from the desktop's in $(grep -c '^-[^-]' "$out/$scenario.diff") lines ($out/$scenario.diff):"
      head -20 "$out/$scenario.diff"
      status=1
    fi
  fi
  result "$scenario" "$status"
done

status=0
(cd tools/web-test && timeout 1500 node play.mjs "$url" "$root/$out") || status=$?
result "level 1 by touch" "$status"

# Offline: a first visit fills the service worker's cache; with the server stopped, the game starts.
profile=$(mktemp -d)
status=0
(cd tools/web-test && timeout 180 node offline.mjs visit "$url" "$profile") || status=$?
kill "$server" 2>/dev/null || true
wait "$server" 2>/dev/null || true
[ "$status" = 0 ] && { (cd tools/web-test && timeout 240 node offline.mjs again "$url" "$profile") || status=$?; }
rm -rf "$profile"
result "offline" "$status"

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
