#!/usr/bin/env bash
# Set up, build and play the game headless from launch, printing the transcript.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug --target nightthief
exec build/debug/app/nightthief --transcript --prefs "${TMPDIR:-/tmp}/nightthief-play.db" "$@"
