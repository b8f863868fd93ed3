#!/usr/bin/env bash
# Builds the game for the browser into build/web/ (the page, sitework.js, sitework.wasm, the
# packed files in sitework.data, the manifest, the icons and the offline service worker) and
# serves it on 127.0.0.1:
#
#   tools/web.sh [--build-only] [--port N]
#
# The libraries come from tools/web-sysroot.sh (built once into build/web-sysroot, or
# $SITEWORK_WEB_SYSROOT, and kept).
set -euo pipefail
cd "$(dirname "$0")/.."
serve=1
port=8080
while [ $# -gt 0 ]; do
  case $1 in
    --build-only) serve=0 ;;
    --port) port=$2; shift ;;
    *) echo "usage: tools/web.sh [--build-only] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

tools/install-deps.sh
# SITEWORK_WEB_SYSROOT puts the libraries elsewhere, for one: a cache that outlives the clone.
sysroot=$(realpath -m "${SITEWORK_WEB_SYSROOT:-build/web-sysroot}")
tools/web-sysroot.sh "$sysroot"
# The icons are drawn by the desktop's icon tool from the game's own pictures, and the pictures of
# the levels' goals by the desktop's game (the browser's can't run at build time); both are kept up
# to date with the sources.
cmake --preset debug >/dev/null
cmake --build --preset debug --target sitework-icon sw_rendered_pictures

(
  # shellcheck source=tools/web-env.sh
  source tools/web-env.sh "$sysroot"
  emcmake cmake -S . -B build/wasm -G Ninja -DCMAKE_BUILD_TYPE=Release -DSW_BUILD_TESTS=OFF -DSW_BUILD_BENCH=OFF \
    -DCMAKE_PREFIX_PATH="$sysroot" -DCMAKE_FIND_ROOT_PATH="$sysroot" \
    -DSW_RENDERED_PICTURES_DIR="$PWD/build/debug/rendered-pictures" >build/wasm-configure.log 2>&1 \
    || { cat build/wasm-configure.log; exit 1; }
  cmake --build build/wasm --target sitework
)

out=build/web
rm -rf "$out.tmp"
mkdir -p "$out.tmp"
cp build/wasm/src/app/sitework.js build/wasm/src/app/sitework.wasm build/wasm/src/app/sitework.data "$out.tmp/"
cp web/index.html web/manifest.webmanifest "$out.tmp/"
for size in 192 512; do build/debug/packaging/sitework-icon "$size" "$out.tmp/icon-$size.png"; done
# The service worker caches exactly these files, under a version that changes with any of them.
files=(./ index.html manifest.webmanifest sitework.js sitework.wasm sitework.data icon-192.png icon-512.png)
version=$(cd "$out.tmp" && cat index.html manifest.webmanifest sitework.js sitework.wasm sitework.data icon-*.png | sha256sum | cut -c1-16)
list=$(printf '"%s", ' "${files[@]}")
sed -e "s/@VERSION@/$version/" -e "s|@FILES@|[${list%, }]|" web/sw.js >"$out.tmp/sw.js"
rm -rf "$out"
mv "$out.tmp" "$out"
echo "built $out (version $version)"

[ "$serve" = 1 ] && exec tools/web-serve.py --port "$port" --dir "$out"
exit 0
