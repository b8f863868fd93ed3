#!/usr/bin/env bash
# Records a run with --record, replays the recording headless on a fresh data folder and checks
# that both logs are the same, byte for byte; then records the replay and checks that it gives
# the same recording again.
#   record_replay.sh SITEWORK WORKDIR SCENE FLAG...   (the flags of the recorded run)
set -euo pipefail
sitework=$1 work=$2 scene=$3
shift 3
rm -rf "$work"
mkdir -p "$work"
cd "$work"
"$sitework" "$@" --data-dir recorded-data --log recorded.log --record recording.scn
"$sitework" --headless --scene "$scene" --scenario recording.scn --data-dir replay-data --log replay.log \
  --record again.scn
if ! cmp recorded.log replay.log; then
  diff recorded.log replay.log | head -20
  exit 1
fi
# The header names the file it was written to; everything after it must match.
if ! cmp <(tail -n +3 recording.scn) <(tail -n +3 again.scn); then
  diff <(tail -n +3 recording.scn) <(tail -n +3 again.scn) | head -20
  exit 1
fi
lines=$(wc -l < recorded.log)
if [ "$lines" -lt 3 ]; then
  echo "the recorded run logged only $lines lines: nothing was compared" >&2
  exit 1
fi
