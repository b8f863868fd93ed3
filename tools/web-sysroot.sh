#!/usr/bin/env bash
# Builds the libraries the game links that emscripten does not ship (SDL2, SDL2_ttf with FreeType,
# Bullet, yaml-cpp, pugixml, zlib, libspng, libogg and libvorbis for the music and voices, and
# glm's headers) for WebAssembly, from Debian's own
# source packages of the versions the desktop build links, into a sysroot:
#
#   tools/web-sysroot.sh [SYSROOT]      (default: build/web-sysroot)
#
# The sources come through a private apt configuration (deb-src of the system's suites), so the
# system's own is untouched. Each library is built once: a stamp per library and version keeps a
# second run from building it again. The emscripten package's cache is read-only, so the build
# gets a writable one of its own (a tree of links to the package's, plus whatever is built later).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
sysroot=$(realpath -m "${1:-build/web-sysroot}")
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-6}
[ "$jobs" -gt 6 ] && jobs=6

# shellcheck source=tools/web-env.sh
source "$root/tools/web-env.sh" "$sysroot"

# The emscripten package's cache, made writable: links to its files in folders of our own.
if [ ! -f "$EM_CACHE/sysroot_install.stamp" ]; then
  rm -rf "$EM_CACHE"
  mkdir -p "$(dirname "$EM_CACHE")"
  cp -as /usr/share/emscripten/cache "$EM_CACHE.tmp"
  rm -f "$EM_CACHE.tmp/cache.lock"
  mv "$EM_CACHE.tmp" "$EM_CACHE"
fi

# Each library: its source package, the binary package whose version the desktop links, and how
# it is configured. The order is the order of their dependencies.
libraries=(zlib libspng pugixml yaml-cpp bullet freetype libsdl2 libsdl2-ttf libogg libvorbis glm)
declare -A binary=(
  [zlib]=zlib1g-dev [libspng]=libspng-dev [pugixml]=libpugixml-dev [yaml-cpp]=libyaml-cpp-dev
  [bullet]=libbullet-dev [freetype]=libfreetype-dev [libsdl2]=libsdl2-dev [libsdl2-ttf]=libsdl2-ttf-dev
  [libogg]=libogg-dev [libvorbis]=libvorbis-dev [glm]=libglm-dev
)
declare -A options=(
  [libspng]="-DSPNG_SHARED=ON -DSPNG_STATIC=OFF -DBUILD_EXAMPLES=OFF"
  [pugixml]="-DPUGIXML_BUILD_TESTS=OFF"
  [yaml-cpp]="-DYAML_CPP_BUILD_TESTS=OFF -DYAML_CPP_BUILD_TOOLS=OFF -DYAML_CPP_BUILD_CONTRIB=OFF -DYAML_BUILD_SHARED_LIBS=OFF"
  [bullet]="-DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DINSTALL_LIBS=ON -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF"
  [freetype]="-DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON"
  [libsdl2]="-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF"
  [libsdl2-ttf]="-DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF"
  [libogg]="--disable-shared --enable-static"
  [libvorbis]="--disable-shared --enable-static --disable-oggtest --disable-docs --disable-examples"
  [glm]="-DGLM_TEST_ENABLE=OFF -DBUILD_TESTING=OFF"
)

sources="$sysroot/src"
apt_dir="$sysroot/apt"
apt_options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/sources"
             -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache")

version_of() { dpkg-query -W -f='${source:Version}' "${binary[$1]}"; }

fetch_lists() {
  [ -f "$apt_dir/lists.stamp" ] && return
  mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  # The same archives and suites the system installs from, for source packages.
  cat >"$apt_dir/sources/debian-src.sources" <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  apt-get "${apt_options[@]}" update -qq
  touch "$apt_dir/lists.stamp"
}

unpacked_source() {   # prints the unpacked source folder of library $1
  local lib=$1 version
  version=$(version_of "$lib")
  local upstream=${version#*:}
  upstream=${upstream%-*}
  local dir="$sources/$lib-$upstream"
  if [ ! -f "$dir.stamp" ]; then
    fetch_lists
    mkdir -p "$sources/dl-$lib"
    (cd "$sources/dl-$lib" && apt-get "${apt_options[@]}" source -qq --download-only "$lib=$version" >&2)
    rm -rf "$dir"
    local dsc
    dsc=$(ls "$sources/dl-$lib"/*.dsc)
    dpkg-source --no-check -x "$dsc" "$dir" >&2
    touch "$dir.stamp"
  fi
  echo "$dir"
}

# C++ exceptions thrown in a library (yaml-cpp's parse errors) reach the game's handlers.
cxx_flags="-fexceptions"
for lib in "${libraries[@]}"; do
  version=$(version_of "$lib")
  stamp="$sysroot/stamps/$lib-$version-$(echo "${options[$lib]:-} $cxx_flags" | md5sum | cut -c1-8)"
  [ -f "$stamp" ] && continue
  echo "web sysroot: building $lib $version"
  src=$(unpacked_source "$lib")
  build="$sysroot/build/$lib"
  rm -rf "$build"; mkdir -p "$sysroot/build"
  if [ "$lib" = zlib ]; then
    # Debian's zlib source drops the files its CMake build lists for Windows: its own configure.
    cp -a "$src" "$build"
    (cd "$build" && emconfigure ./configure --static --prefix="$sysroot" && emmake make -j "$jobs" libz.a &&
       emmake make install) >"$build.log" 2>&1 || { tail -30 "$build.log"; exit 1; }
  elif [ "$lib" = libogg ] || [ "$lib" = libvorbis ]; then
    # Their configure scripts: libogg's CMake build looks for its integer types by running
    # programs, which a cross build can't.
    cp -a "$src" "$build"
    # shellcheck disable=SC2086
    (cd "$build" && PKG_CONFIG_PATH="$sysroot/lib/pkgconfig" emconfigure ./configure --host=wasm32 --prefix="$sysroot" ${options[$lib]} &&
       emmake make -j "$jobs" && emmake make install) >"$build.log" 2>&1 || { tail -30 "$build.log"; exit 1; }
  else
    # shellcheck disable=SC2086
    emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$sysroot" -DCMAKE_PREFIX_PATH="$sysroot" -DCMAKE_FIND_ROOT_PATH="$sysroot" \
      -DBUILD_SHARED_LIBS=OFF -DCMAKE_POLICY_DEFAULT_CMP0077=NEW -DCMAKE_CXX_FLAGS="$cxx_flags" ${options[$lib]} >"$build.log" 2>&1 \
      || { tail -30 "$build.log"; exit 1; }
    cmake --build "$build" -j "$jobs" >>"$build.log" 2>&1 || { tail -30 "$build.log"; exit 1; }
    cmake --install "$build" >>"$build.log" 2>&1 || { tail -30 "$build.log"; exit 1; }
  fi
  mkdir -p "$sysroot/stamps"
  touch "$stamp"
done

# The names the game's build asks pkg-config for, where the wasm builds install under other
# names or none: libspng's CMake installs libspng.pc (Debian's package has spng.pc), and
# SDL2_ttf's installs no .pc at all.
pc="$sysroot/lib/pkgconfig"
sed 's/^Name: libspng/Name: spng/' "$pc/libspng.pc" >"$pc/spng.pc"
ttf_version=$(version_of libsdl2-ttf)
ttf_version=${ttf_version%%+*}
cat >"$pc/SDL2_ttf.pc" <<PC
prefix=$sysroot
Name: SDL2_ttf
Description: TrueType fonts for SDL2, built for WebAssembly
Version: $ttf_version
Requires: sdl2 freetype2
Libs: -L\${prefix}/lib -lSDL2_ttf
Cflags: -I\${prefix}/include/SDL2
PC
echo "web sysroot ready: $sysroot"
