#!/usr/bin/env bash
# Set up, build and play the game headless, printing the transcript.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug --target nightthief
# Until the first screen and the menu exist, the story is played from the gameplay city by the heist script;
# pass flags (e.g. --scene 0 --seconds 60) to run the executable without it.
prefs="${TMPDIR:-/tmp}/nightthief-play.db"
rm -f "$prefs" "$prefs-wal" "$prefs-shm"
if [ $# -eq 0 ]; then
  exec build/debug/app/nightthief --transcript --prefs "$prefs" --script tests/play/heist.play
fi
exec build/debug/app/nightthief --transcript --prefs "$prefs" "$@"
