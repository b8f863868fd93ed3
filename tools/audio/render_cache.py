"""The cache the build-time renderers share (the music, the spoken lines, the pictures): a finished
render kept under a hash of everything that went into it, so that the debug, release and sanitizer
builds share one render and only what changed is rendered again."""
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile


def tool_version(command):
    try:
        return subprocess.run(command, capture_output=True, text=True, check=False).stdout
    except FileNotFoundError:
        sys.exit(f"{os.path.basename(sys.argv[0])}: {command[0]} is not installed (tools/install-deps.sh installs it)")


def key(*parts):
    """A hash of the parts: bytes, text, or the paths of files whose contents count."""
    h = hashlib.sha256()
    for part in parts:
        if isinstance(part, str) and os.path.isfile(part):
            with open(part, "rb") as f:
                h.update(f.read())
        else:
            h.update(part if isinstance(part, bytes) else str(part).encode())
        h.update(b"\0")
    return h.hexdigest()


def fetch(cache, digest, out, suffix=".ogg"):
    """Copies the render `digest` to `out`; False when the cache hasn't got it."""
    cached = os.path.join(cache, digest + suffix) if cache else None
    if not cached or not os.path.isfile(cached):
        return False
    shutil.copyfile(cached, out)
    return True


def store(cache, digest, rendered, suffix=".ogg"):
    if not cache:
        return
    os.makedirs(cache, exist_ok=True)
    cached = os.path.join(cache, digest + suffix)
    # Written under a name of its own and renamed, so two builds at once never read half a file.
    partial = f"{cached}.{os.getpid()}"
    shutil.copyfile(rendered, partial)
    os.replace(partial, cached)


def render_once(cache, digest, out, render, suffix=".ogg"):
    """Writes the render `digest` to `out`: from the cache, else by render(path, work_folder), which
    is then kept in the cache."""
    if fetch(cache, digest, out, suffix):
        return
    with tempfile.TemporaryDirectory() as work:
        rendered = os.path.join(work, "rendered" + suffix)
        render(rendered, work)
        store(cache, digest, rendered, suffix)
        shutil.copyfile(rendered, out)
