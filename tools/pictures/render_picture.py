"""Renders a picture scene (assets/pictures/NAME.yaml) to a PNG with the game itself:

    render_picture.py PROGRAM SCENE OUT.png --size WxH --assets DIR --sources DIR [--cache DIR]

A render is kept in the cache under a hash of what decides its pixels: the scene file, every
template, animator and animation file it names (and they name, on down), the size, and the
game's source tree, which stands for the program. The program's own file is not in the key: each
build folder links a different one (its paths, its flags), so a key on it would share nothing
between the debug, release and sanitizer builds, while the same sources draw the same picture in
all of them. Any change to the sources renders every picture again, which costs a few seconds."""
import argparse
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "audio"))
import render_cache  # noqa: E402

# The folders of scene data a scene file can name by a bare name.
NAMED_FOLDERS = ("templates", "animators", "animations")


def named_files(scene, assets):
    """The scene file and every file of scene data it names, directly or through another, sorted.
    Any word that is the name of such a file counts: a word that only looks like one (in a comment)
    costs a needless render at worst, never a stale picture."""
    by_name = {}
    for folder in NAMED_FOLDERS:
        for entry in sorted(os.listdir(os.path.join(assets, folder))):
            if entry.endswith(".yaml"):
                by_name.setdefault(entry[:-5], []).append(os.path.join(assets, folder, entry))
    found, todo = set(), [scene]
    while todo:
        path = todo.pop()
        if path in found:
            continue
        found.add(path)
        with open(path, encoding="utf-8") as f:
            for word in set(re.findall(r"[A-Za-z0-9_]+", f.read())):
                todo.extend(by_name.get(word, []))
    return sorted(found)


def source_files(sources):
    out = []
    for folder, dirs, files in os.walk(sources):
        dirs.sort()
        out.extend(os.path.join(folder, name) for name in sorted(files))
    return out


def main():
    parser = argparse.ArgumentParser(description="Render a picture scene with the game.")
    parser.add_argument("program")
    parser.add_argument("scene")
    parser.add_argument("out")
    parser.add_argument("--size", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--sources", required=True)
    parser.add_argument("--cache")
    args = parser.parse_args()

    files = named_files(os.path.abspath(args.scene), os.path.abspath(args.assets))
    sources = source_files(args.sources)
    # Names count as well as contents: a file moved to another name is another input.
    digest = render_cache.key(args.size, __file__, render_cache.__file__,
                              *[part for path in files + sources for part in (os.path.relpath(path, args.assets).encode(), path)])

    def render(out, work):
        # A sanitizer build's program draws here with no leak check at its exit: LeakSanitizer can
        # trip over the GL driver's thread-local storage there and would fail the build for
        # nothing. The test suite runs the program with the check.
        asan = os.environ.get("ASAN_OPTIONS", "")
        env = dict(os.environ, ASAN_OPTIONS=(asan + ":" if asan else "") + "detect_leaks=0")
        run = subprocess.run([args.program, "--render-picture", args.scene, out, "--size", args.size], env=env)
        if run.returncode != 0:
            sys.exit(f"render_picture.py: the game could not draw {args.scene}")

    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    render_cache.render_once(args.cache, digest, args.out, render, suffix=".png")


if __name__ == "__main__":
    main()
