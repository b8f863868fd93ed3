#!/usr/bin/env bash
# Fuzzes the scene loader, the promotion feeds' reader and the picture decoder, each for a bounded
# time: fuzz/run.sh SECONDS (default 60 each). Builds the libFuzzer targets with clang and the address and undefined-behaviour sanitizers into its
# own build folder (build/fuzz, or $SW_FUZZ_BUILD_DIR), seeded from fuzz/corpus/, fuzz/corpus_feed/ and fuzz/corpus_picture/. Exits 0 when clang
# is missing (and says so), non-zero when the fuzzer finds a crash, a leak or a disagreement.
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SW_FUZZ_BUILD_DIR:-$root/build/fuzz}"
clang="$(command -v clang++ || true)"
if [ -z "$clang" ]; then
  echo "fuzz/run.sh: clang++ is not installed, so nothing was fuzzed"
  exit 0
fi
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$clang" \
  -DCMAKE_CXX_FLAGS="$flags" -DSW_PLATFORM_MODULES="core;reflect;services" -DSW_BUILD_TESTS=OFF -DSW_BUILD_BENCH=OFF >/dev/null
if ! cmake --build "$build" --target scene_loader_fuzzer feed_reader_fuzzer picture_decoder_fuzzer; then
  echo "fuzz/run.sh: the fuzzer did not build (is fuzz/ added to the top-level CMakeLists.txt?)" >&2
  exit 1
fi
# New inputs go to scratch folders, so that the corpora in the repository stay as written; a crash
# leaves its input in the build folder.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/scene" "$scratch/feed" "$scratch/picture"
common=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048)
"$build/fuzz/scene_loader_fuzzer" "${common[@]}" -max_len=16384 -dict="$root/fuzz/scene.dict" \
  -artifact_prefix="$build/scene-" "$scratch/scene" "$root/fuzz/corpus"
"$build/fuzz/feed_reader_fuzzer" "${common[@]}" -max_len=16384 -dict="$root/fuzz/feed.dict" \
  -artifact_prefix="$build/feed-" "$scratch/feed" "$root/fuzz/corpus_feed"
"$build/fuzz/picture_decoder_fuzzer" "${common[@]}" -max_len=65536 \
  -artifact_prefix="$build/picture-" "$scratch/picture" "$root/fuzz/corpus_picture"
