#!/usr/bin/env python3
"""Writes tests/scenarios/whole-game.scn: the whole game in one run, from a fresh data folder.

Level 1's scenario plays from the splash screen; each level after it starts from the level
complete panel of the one before, with its next button, and keeps its own play steps, shifted in
time so that the next button's click stands where the level's own scenario clicks its level on the
level selection screen. The loading screen takes the same time after either click, so every step
keeps its place relative to the level's start.

What does not carry over from a level's own scenario:
- `pref` steps: the whole game unlocks each level by completing the one before.
- the main menu and level selection steps before the level is picked, and each `quit`.
- screenshots: each level's own scenario takes them, and they only cost time here.
- an `expect nolog` of a line an earlier level has already written (the log spans the whole run):
  the lines every completed level writes, and those an earlier level's scenario expects.

Rerun after changing a level's scenario: python3 tools/whole-game/make_whole_game.py
"""

import math
import pathlib
import re
import shlex

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCENARIOS = ROOT / "tests" / "scenarios"
LEVELS = 10
NEXT_BUTTON = "/GamePlayCanvas/pnLevelComplete/Box/btnNext"
# After the level complete panel's last check, the player takes half a second to tap next; the
# click lands on a half second so that frames and physics steps fall as in the level's own run.
TAP_DELAY = 0.5
GRID = 0.5
# Every level's completion writes these, so from level 2 on they are in the log from the start.
COMPLETION_LINES = ["Level Complete Fun", "Level Complete"]

STEP = re.compile(r"^at\s+(\S+)\s+(.*)$")


def steps(path):
    out = []
    for line in path.read_text().splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        match = STEP.match(line)
        if not match:
            raise SystemExit(f"{path}: not a step: {line}")
        out.append((float(match.group(1)), match.group(2)))
    return out


def words(step):
    return shlex.split(step)


def fmt(t):
    return f"{t:.3f}".rstrip("0").rstrip(".") or "0"


def level_click_time(level, level_steps):
    picker = f"click /MenuCanvas/panelLevel/Level{level}"
    for t, step in level_steps:
        if step == picker:
            return t
    raise SystemExit(f"level-{level}.scn: no step picks the level ({picker})")


def main():
    out = [
        "# The whole game played through, the way a child plays it from a fresh data folder: the",
        "# splash, the main menu, level 1, and every level after it reached with the level complete",
        "# panel's next button, each completed by play and unlocking the next, to the credits at the",
        "# end of level 10. Written by tools/whole-game/make_whole_game.py from the levels' own",
        "# scenarios; rerun it after changing one of them.",
        "# Run: sitework --headless --scenario tests/scenarios/whole-game.scn --data-dir <fresh folder>",
    ]
    logged = []  # the log lines earlier levels wrote
    next_click = None
    for level in range(1, LEVELS + 1):
        level_steps = steps(SCENARIOS / f"level-{level}.scn")
        start = level_click_time(level, level_steps)
        shift = 0.0 if level == 1 else next_click - start
        chained = []
        if level > 1:
            chained.append((next_click, f"click {NEXT_BUTTON}"))
            chained.append((next_click + 0.5, "expect scene LoadingScene"))
            chained.append((next_click + 0.5, f"expect pref level {level}"))
        expected_here = []
        for t, step in level_steps:
            w = words(step)
            kind = w[0]
            if kind in ("pref", "quit", "screenshot"):
                continue
            if level > 1 and t <= start:
                continue
            # Level 1's scenario goes on into level 2 with the next button: the chain does that.
            if level == 1 and step == f"click {NEXT_BUTTON}":
                break
            if kind == "expect" and w[1] == "nolog" and any(w[2] in text for text in logged):
                continue
            if kind == "expect" and w[1] == "log":
                expected_here.append(w[2])
            chained.append((t + shift, step))
        if level > 1:
            begin = 26 + shift
            for check in ("expect scene GamePlay", f'expect log "level {level}"'):
                chained.append((begin, check))
        logged += expected_here + COMPLETION_LINES
        seen = set()
        chained_unique = []
        for t, step in sorted(chained, key=lambda s: s[0]):
            key = (round(t, 6), step)
            if key not in seen:
                seen.add(key)
                chained_unique.append((t, step))
        out.append("")
        out.append(f"# Level {level} (tests/scenarios/level-{level}.scn, {fmt(shift)} s later).")
        out += [f"at {fmt(t)} {step}" for t, step in chained_unique]
        last = chained_unique[-1][0]
        next_click = math.ceil((last + TAP_DELAY) / GRID - 1e-9) * GRID
    out.append(f"at {fmt(last)} quit")
    (SCENARIOS / "whole-game.scn").write_text("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
