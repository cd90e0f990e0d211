#!/usr/bin/env bash
# Set up, build and play the game headless, printing the transcript and a one-line result.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# the build's own output goes to a log, shown only when the build fails
mkdir -p build
log=build/play-build.log
echo "Building (minutes on a fresh clone; output in $log)..."
if ! { cmake --preset debug && cmake --build --preset debug --target nightthief; } >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "The build failed; the whole output is in $log." >&2
  exit 1
fi
# Until the first screen and the menu exist, the story is played from the gameplay city by the heist script;
# pass flags (e.g. --scene 0 --seconds 60) to run the executable without it.
prefs="${TMPDIR:-/tmp}/nightthief-play.db"
rm -f "$prefs" "$prefs-wal" "$prefs-shm"
if [ $# -eq 0 ]; then
  exec build/debug/app/nightthief --transcript --prefs "$prefs" --script tests/play/heist.play
fi
exec build/debug/app/nightthief --transcript --prefs "$prefs" "$@"
