"""What the audio renderers' tests share: the renderer named by an environment variable, loaded as
a module, and a way to read a file's text with it."""
import importlib.util
import os
import sys
import tempfile


def load(variable, name):
    path = os.environ[variable]
    sys.path.insert(0, os.path.dirname(path))  # beside it: render_cache
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def parse_text(parse, text, suffix):
    """parse(path) of a file holding `text`."""
    with tempfile.NamedTemporaryFile("w", suffix=suffix, delete=False) as f:
        f.write(text)
    try:
        return parse(f.name)
    finally:
        os.unlink(f.name)
