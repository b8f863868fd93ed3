# Sourced by the web build's scripts: Debian's emscripten with its own writable cache under the
# sysroot, the machine's Node finding Debian's acorn, and Debian's python (emcc's last step fails
# under some other pythons).   source tools/web-env.sh SYSROOT
web_sysroot=$1
export EM_CACHE="$web_sysroot/emcache"
export EM_FROZEN_CACHE=""
export NODE_PATH=/usr/share/nodejs
export EMSDK_PYTHON=/usr/bin/python3
# Only the sysroot's libraries, never the machine's.
export PKG_CONFIG_LIBDIR="$web_sysroot/lib/pkgconfig:$web_sysroot/share/pkgconfig"
unset PKG_CONFIG_PATH
