#!/usr/bin/env bash
# Set up, build and play the game headless, printing the transcript.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug --target nightthief
# With no flags: from launch (first screen, consent, menu) to the gameplay city, then the heist from
# the city's start; each run prints its transcript. Flags (e.g. --scene 0 --seconds 60) run the
# executable with them instead.
prefs="${TMPDIR:-/tmp}/nightthief-play.db"
rm -f "$prefs" "$prefs-wal" "$prefs-shm"
if [ $# -eq 0 ]; then
  echo "== launch: first screen, consent, main menu, gameplay city (tests/play/launch.play)"
  build/debug/app/nightthief --transcript --prefs "$prefs" --script tests/play/launch.play
  rm -f "$prefs" "$prefs-wal" "$prefs-shm"
  echo "== the heist in the gameplay city (tests/play/heist.play)"
  exec build/debug/app/nightthief --transcript --prefs "$prefs" --script tests/play/heist.play
fi
exec build/debug/app/nightthief --transcript --prefs "$prefs" "$@"
