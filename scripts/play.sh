#!/usr/bin/env bash
# Set up, build and play the game, printing the transcript: in a window where a display exists, else
# headless with a one-line result per script.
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
prefs="${TMPDIR:-/tmp}/nightthief-play.db"
rm -f "$prefs" "$prefs-wal" "$prefs-shm"
# With a display and no flags: the game from launch in a window, played with the keyboard and mouse
# until the window is closed (`DISPLAY= bash scripts/play.sh` stays headless).
if [ $# -eq 0 ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Opening the window (the keys are in its corner and in --help; close it to stop)..."
  exec build/debug/app/nightthief --window --transcript --prefs "$prefs"
fi
# Headless, with no flags: from launch (first screen, consent, main menu) to the gameplay city, then
# the heist from the city's start, then the business story, each with its transcript; flags (e.g.
# --scene 0 --seconds 60, or --window --script tests/play/heist.play) run the executable with them.
if [ $# -eq 0 ]; then
  build/debug/app/nightthief --transcript --prefs "$prefs" --script tests/play/launch.play
  rm -f "$prefs" "$prefs-wal" "$prefs-shm"
  build/debug/app/nightthief --transcript --prefs "$prefs" --script tests/play/heist.play
  rm -f "$prefs" "$prefs-wal" "$prefs-shm"
  exec build/debug/app/nightthief --transcript --prefs "$prefs" --script tests/play/business.play
fi
exec build/debug/app/nightthief --transcript --prefs "$prefs" "$@"
