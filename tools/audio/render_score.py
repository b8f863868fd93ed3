#!/usr/bin/env python3
"""Renders one of the game's scores (assets/music/*.score) to a seamlessly looping Ogg Vorbis file.

    render_score.py SCORE OUT.ogg --soundfont SF2 [--cache DIR] [--midi OUT.mid]

The score becomes a MIDI file, FluidSynth plays it through a General MIDI sound font, and the notes
that ring on past the end of the loop (release, reverb) are folded back onto its start, so that the
piece played round and round never clicks or goes quiet at the seam. oggenc writes the result.

A render takes a few seconds, so results are kept in a cache folder under a hash of everything
that goes into them (the score, this script, the sound font's size and the tools' versions): the
debug, release and sanitizer builds share one render, and a score that didn't change is not
rendered again.

A score file, one statement a line, a word starting with '#' starting a comment:

    tempo 96                      beats a minute
    bars 16                       the loop's length, in bars of four beats
    track NAME program P [channel C] [velocity V]
    | C5 E5 G5:2 | r:2 C4+E4+G4:2 |     the track's notes, bar by bar, on the lines after it

A note is a pitch (C4 is middle C; sharps as C#4, flats as Bb3), several joined by '+' for a chord,
or 'r' for a rest, with ':BEATS' for its length (one beat when left out; 0.5 for half a beat).
Every bar must hold four beats and every track as many bars as the loop; an error names the line.
"""
import argparse
import array
import os
import re
import struct
import subprocess
import sys
import wave

import render_cache

SAMPLE_RATE = 44100
TICKS_PER_BEAT = 480
BEATS_PER_BAR = 4
TAIL_SECONDS = 3  # how long FluidSynth plays on after the loop's end, for what still rings
PEAK = 0.5        # the loudest sample, of full scale: music sits under the effects and voices
COMMENT = re.compile(r"(?:^|\s)#")  # a '#' that starts a word: F#4 is a note
NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class ScoreError(Exception):
    pass


def pitch_number(text, where):
    name, rest = text[0].upper(), text[1:]
    if name not in NOTE_STEPS:
        raise ScoreError(f"{where}: '{text}' is not a note (C4, F#3, Bb5 or r)")
    step = NOTE_STEPS[name]
    while rest[:1] in ("#", "b"):
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    if not rest.lstrip("-").isdigit():
        raise ScoreError(f"{where}: '{text}' has no octave (C4 is middle C)")
    number = 12 * (int(rest) + 1) + step
    if not 0 <= number <= 127:
        raise ScoreError(f"{where}: '{text}' is outside the MIDI range")
    return number


def parse_note(token, where):
    """(pitches, beats) of one note token; pitches is empty for a rest."""
    body, _, length = token.partition(":")
    try:
        beats = float(length) if length else 1.0
    except ValueError:
        raise ScoreError(f"{where}: '{token}' has a length that is not a number") from None
    if beats <= 0:
        raise ScoreError(f"{where}: '{token}' must last longer than nothing")
    if body == "r":
        return [], beats
    return [pitch_number(p, where) for p in body.split("+")], beats


def parse_score(path):
    score = {"tempo": None, "bars": None, "tracks": []}
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for number, raw in enumerate(lines, 1):
        where = f"{path}:{number}"
        line = COMMENT.split(raw, 1)[0].strip()
        if not line:
            continue
        words = line.split()
        if words[0] in ("tempo", "bars"):
            if len(words) != 2 or not words[1].isdigit() or int(words[1]) == 0:
                raise ScoreError(f"{where}: '{words[0]}' takes one whole number above 0")
            score[words[0]] = int(words[1])
        elif words[0] == "track":
            settings = dict(zip(words[2::2], words[3::2]))
            if len(words) < 4 or len(words) % 2 or "program" not in settings:
                raise ScoreError(f"{where}: a track reads 'track NAME program P [channel C] [velocity V]'")
            unknown = set(settings) - {"program", "channel", "velocity"}
            if unknown:
                raise ScoreError(f"{where}: a track has no setting '{sorted(unknown)[0]}'")
            try:
                values = {k: int(v) for k, v in settings.items()}
            except ValueError:
                raise ScoreError(f"{where}: a track's settings are whole numbers") from None
            score["tracks"].append({"name": words[1], "program": values["program"],
                                    "channel": values.get("channel", len(score["tracks"])),
                                    "velocity": values.get("velocity", 80), "bars": [], "line": number})
        elif line.startswith("|"):
            if not score["tracks"]:
                raise ScoreError(f"{where}: notes before any track")
            for bar in line.strip("|").split("|"):
                notes = [parse_note(t, where) for t in bar.split()]
                beats = sum(b for _, b in notes)
                if abs(beats - BEATS_PER_BAR) > 1e-9:
                    raise ScoreError(f"{where}: a bar of {beats:g} beats, not {BEATS_PER_BAR}: |{bar}|")
                score["tracks"][-1]["bars"].append(notes)
        else:
            raise ScoreError(f"{where}: '{words[0]}' is not tempo, bars, track or a bar of notes")
    if not score["tempo"] or not score["bars"] or not score["tracks"]:
        raise ScoreError(f"{path}: a score needs a tempo, its number of bars and at least one track")
    for track in score["tracks"]:
        if len(track["bars"]) != score["bars"]:
            raise ScoreError(f"{path}:{track['line']}: track '{track['name']}' has {len(track['bars'])} bars, "
                             f"not {score['bars']}")
    return score


def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, 0x80 | (value & 0x7F))
        value >>= 7
    return bytes(out)


def midi_bytes(score):
    """A type-1 MIDI file: a tempo track, then one track per score track."""
    loop_ticks = score["bars"] * BEATS_PER_BAR * TICKS_PER_BEAT
    end_ticks = loop_ticks + round(TAIL_SECONDS * score["tempo"] / 60 * TICKS_PER_BEAT)
    tempo_us = round(60_000_000 / score["tempo"])
    chunks = [b"\x00\xff\x51\x03" + tempo_us.to_bytes(3, "big") + variable_length(end_ticks) + b"\xff\x2f\x00"]
    for track in score["tracks"]:
        channel = track["channel"]
        events = []  # (tick, order, bytes): note-offs sort before note-ons at the same tick
        tick = 0.0
        for bar in track["bars"]:
            for pitches, beats in bar:
                start, stop = round(tick), round(tick + beats * TICKS_PER_BEAT)
                for p in pitches:
                    events.append((start, 1, bytes([0x90 | channel, p, track["velocity"]])))
                    events.append((stop, 0, bytes([0x80 | channel, p, 0])))
                tick += beats * TICKS_PER_BEAT
        events.sort(key=lambda e: (e[0], e[1]))
        data = bytearray(b"\x00" + bytes([0xC0 | channel, track["program"]]))
        last = 0
        for at, _, message in events:
            data += variable_length(at - last) + message
            last = at
        data += variable_length(end_ticks - last) + b"\xff\x2f\x00"
        chunks.append(bytes(data))
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS_PER_BEAT)
    return header + b"".join(b"MTrk" + struct.pack(">I", len(c)) + c for c in chunks)


def loop_frames(score):
    return round(score["bars"] * BEATS_PER_BAR * 60 / score["tempo"] * SAMPLE_RATE)


def fold_loop(samples, frames):
    """Cuts interleaved stereo samples to `frames` and adds what rang on past them to the start."""
    head = samples[: 2 * frames]
    if len(head) < 2 * frames:
        head.extend([0] * (2 * frames - len(head)))
    mixed = array.array("f", head)
    for i, value in enumerate(samples[2 * frames:]):
        mixed[i % (2 * frames)] += value
    loudest = max(1, max(abs(v) for v in mixed))
    scale = PEAK * 32767 / loudest
    return array.array("h", (round(v * scale) for v in mixed))


def render(score, soundfont, out_path, work):
    midi = os.path.join(work, "score.mid")
    raw = os.path.join(work, "raw.wav")
    looped = os.path.join(work, "looped.wav")
    with open(midi, "wb") as f:
        f.write(midi_bytes(score))
    subprocess.run(["fluidsynth", "-q", "-n", "-i", "-r", str(SAMPLE_RATE), "-g", "0.6", "-T", "wav",
                    "-F", raw, soundfont, midi], check=True, stdout=subprocess.DEVNULL)
    with wave.open(raw, "rb") as w:
        if w.getnchannels() != 2 or w.getsampwidth() != 2 or w.getframerate() != SAMPLE_RATE:
            sys.exit("render_score: FluidSynth gave an unexpected wave format")
        samples = array.array("h", w.readframes(w.getnframes()))
    with wave.open(looped, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(SAMPLE_RATE)
        w.writeframes(fold_loop(samples, loop_frames(score)).tobytes())
    subprocess.run(["oggenc", "-Q", "-q", "2", "-o", out_path, looped], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("score")
    parser.add_argument("out")
    parser.add_argument("--soundfont", required=True)
    parser.add_argument("--cache", help="folder of earlier renders, shared between builds")
    parser.add_argument("--midi", help="also write the score as a MIDI file here")
    args = parser.parse_args()
    try:
        score = parse_score(args.score)
    except ScoreError as error:
        sys.exit(str(error))
    if args.midi:
        with open(args.midi, "wb") as f:
            f.write(midi_bytes(score))

    digest = render_cache.key(args.score, __file__, render_cache.__file__, os.path.getsize(args.soundfont),
                              render_cache.tool_version(["fluidsynth", "--version"]),
                              render_cache.tool_version(["oggenc", "--version"]))
    render_cache.render_once(args.cache, digest, args.out, lambda out, work: render(score, args.soundfont, out, work))

if __name__ == "__main__":
    main()
