#!/usr/bin/env bash
# Gathers every text a player reads into po/sitework.pot (the scene files' translatable fields, and
# the texts the code shows through tr("...")), then brings each language's catalogue up to date with
# it: new texts come in untranslated for the translator, texts no longer used are marked obsolete.
#   tools/update-translations.sh [--check] [SITEWORK]   (SITEWORK: the built game, default
#   build/debug/src/app/sitework)
# With --check nothing is written: it fails, naming them, when a catalogue lacks a translation of
# a text the game shows (CI runs it).
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
if [ "${1:-}" = "--check" ]; then check=true; shift; fi
game="${1:-build/debug/src/app/sitework}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$game" --extract-texts > "$work/scenes.pot"
git ls-files 'src/*.cpp' | sort | xargs xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=tr \
  --omit-header --sort-by-file -o "$work/code.pot"
template="$work/sitework.pot"
if [ -s "$work/code.pot" ]; then
  msgcat --use-first "$work/scenes.pot" "$work/code.pot" -o "$template"
else
  cp "$work/scenes.pot" "$template"
fi

if $check; then
  status=0
  for po in po/*.po; do
    # Every text of the template needs a translation that is neither missing nor marked fuzzy.
    msgcmp "$po" "$template" || status=1
  done
  exit $status
fi
cp "$template" po/sitework.pot
for po in po/*.po; do
  msgmerge --quiet --update --backup=none --no-fuzzy-matching "$po" po/sitework.pot
done
