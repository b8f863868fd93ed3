#!/usr/bin/env python3
"""Renders the game's spoken lines (assets/voices/LANGUAGE.lines) to Ogg Vorbis files, one a line.

    render_lines.py LINES OUT_FOLDER [--cache DIR] [--stamp FILE]

Each line is spoken in its figure's voice, by Flite (English) or eSpeak NG (the other languages,
for which Flite has no voice), a little slower than the tools' own pace so that a five-year-old
can follow, and written as OUT_FOLDER/ID.ogg; files of lines no longer in the list
are removed, so the game knows exactly the lines there are. Renders are cached as the music's
are (render_cache.py): a line whose text and voice didn't change is not spoken again.

The lines file, a statement a line, '#' starting a comment outside a line's quotes:

    voice FIGURE FLITE-VOICE      who speaks, and in which of Flite's voices (flite -lv lists them)
    voice FIGURE espeak-ng:VOICE  or in which of eSpeak NG's (de+f3: German, a woman's variant)
    line ID FIGURE "TEXT"         one line; an ID is lower case letters, digits and '-'
"""
import argparse
import array
import concurrent.futures
import os
import re
import shlex
import subprocess
import sys
import wave

import render_cache

# Slower than Flite's own pace (1.0): clearer for young listeners.
FLITE_SETTINGS = ["--setf", "duration_stretch=1.15"]
# Words a minute, below eSpeak NG's own 175.
ESPEAK_SETTINGS = ["-s", "140"]
ESPEAK = "espeak-ng:"
LINE_ID = re.compile(r"^[a-z0-9]+(-[a-z0-9]+)*$")
SILENCE = 300       # of 32767: quieter than this at a line's ends is the silence Flite pads it with
MARGIN_SECONDS = 0.05
WORKERS = 3  # Flite runs one core each; the build runs other work beside it


class LinesError(Exception):
    pass


def parse_lines(path):
    voices, lines = {}, []
    with open(path, encoding="utf-8") as f:
        rows = f.read().splitlines()
    for number, raw in enumerate(rows, 1):
        where = f"{path}:{number}"
        try:
            words = shlex.split(raw, comments=True)
        except ValueError as error:
            raise LinesError(f"{where}: {error} (a line's text goes in double quotes)") from None
        if not words:
            continue
        if words[0] == "voice" and len(words) == 3:
            voices[words[1]] = words[2]
        elif words[0] == "line" and len(words) == 4:
            line_id, figure, text = words[1:]
            if not LINE_ID.match(line_id):
                raise LinesError(f"{where}: '{line_id}' is not a line ID (lower case letters, digits and '-')")
            if figure not in voices:
                raise LinesError(f"{where}: line '{line_id}' is spoken by '{figure}', who has no voice line before it")
            if any(line_id == earlier for earlier, _, _ in lines):
                raise LinesError(f"{where}: line '{line_id}' is there twice")
            if not text.strip():
                raise LinesError(f"{where}: line '{line_id}' says nothing")
            lines.append((line_id, voices[figure], text))
        else:
            raise LinesError(f"{where}: expected 'voice FIGURE VOICE' or 'line ID FIGURE \"TEXT\"'")
    return lines


def trim_silence(wav_in, wav_out):
    """Cuts the silence Flite leaves before and after a line, so that the lines of a sentence (the
    gate's sum) follow each other as speech does."""
    with wave.open(wav_in, "rb") as w:
        params = w.getparams()
        samples = array.array("h", w.readframes(w.getnframes()))
    loud = [i for i, v in enumerate(samples) if abs(v) > SILENCE]
    margin = round(MARGIN_SECONDS * params.framerate)
    if loud:
        samples = samples[max(0, loud[0] - margin): loud[-1] + margin]
    with wave.open(wav_out, "wb") as w:
        w.setparams(params)
        w.writeframes(samples.tobytes())


def speak(voice, text, out, work):
    text_file = os.path.join(work, "text.txt")
    wav = os.path.join(work, "line.wav")
    trimmed = os.path.join(work, "trimmed.wav")
    with open(text_file, "w", encoding="utf-8") as f:
        f.write(text)  # from a file, so that no text is ever read as one of Flite's options
    if voice.startswith(ESPEAK):
        subprocess.run(["espeak-ng", "-v", voice[len(ESPEAK):], *ESPEAK_SETTINGS, "-f", text_file, "-w", wav], check=True)
    else:
        subprocess.run(["flite", "-voice", voice, *FLITE_SETTINGS, "-f", text_file, "-o", wav], check=True)
    trim_silence(wav, trimmed)
    subprocess.run(["oggenc", "-Q", "-q", "1", "--resample", "44100", "-o", out, trimmed], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("lines")
    parser.add_argument("out")
    parser.add_argument("--cache", help="folder of earlier renders, shared between builds")
    parser.add_argument("--stamp", help="a file touched once every line is there")
    args = parser.parse_args()
    try:
        lines = parse_lines(args.lines)
    except LinesError as error:
        sys.exit(str(error))

    speakers = {"espeak-ng" if voice.startswith(ESPEAK) else "flite" for _, voice, _ in lines}
    tools = tuple(render_cache.tool_version([tool, "--version"]) for tool in sorted(speakers | {"oggenc"}))
    os.makedirs(args.out, exist_ok=True)

    def render(line):
        line_id, voice, text = line
        out = os.path.join(args.out, line_id + ".ogg")
        digest = render_cache.key(voice, text, *FLITE_SETTINGS, *ESPEAK_SETTINGS, SILENCE, MARGIN_SECONDS, __file__, render_cache.__file__, *tools)
        render_cache.render_once(args.cache, digest, out, lambda spoken, work: speak(voice, text, spoken, work))

    with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
        list(pool.map(render, lines))
    wanted = {line_id + ".ogg" for line_id, _, _ in lines}
    for name in os.listdir(args.out):
        if name.endswith(".ogg") and name not in wanted:
            os.remove(os.path.join(args.out, name))
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write(f"{len(lines)} lines\n")


if __name__ == "__main__":
    main()
