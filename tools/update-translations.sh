#!/usr/bin/env bash
# Gathers every text a player reads into po/sitework.pot (the scene files' translatable fields, and
# the texts the code shows through tr("...")), then brings each language's catalogue up to date with
# it: new texts come in untranslated for the translator, texts no longer used are marked obsolete.
# Needs a built game: tools/update-translations.sh [BUILD_DIR] (default build/debug).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/debug}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$build/src/app/sitework" --extract-texts > "$work/scenes.pot"
git ls-files 'src/*.cpp' | sort | xargs xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=tr \
  --add-comments=TRANSLATORS: --omit-header --sort-by-file -o "$work/code.pot"
if [ -s "$work/code.pot" ]; then
  msgcat --use-first "$work/scenes.pot" "$work/code.pot" -o po/sitework.pot
else
  cp "$work/scenes.pot" po/sitework.pot
fi
for po in po/*.po; do
  msgmerge --quiet --update --backup=none --no-fuzzy-matching "$po" po/sitework.pot
done
