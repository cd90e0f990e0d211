#!/usr/bin/env bash
# Set up, build and run every test (unit tests and play scripts).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# the build's own output goes to a log, shown only when the build fails
mkdir -p build
log=build/test-build.log
echo "Building (minutes on a fresh clone; output in $log)..."
if ! { cmake --preset debug && cmake --build --preset debug; } >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "The build failed; the whole output is in $log." >&2
  exit 1
fi
# every test's line goes to a log; what failed and ctest's closing summary are shown
results=build/test-results.log
echo "Testing (every test's line in $results)..."
status=0
ctest --preset debug >"$results" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  grep -v -E '^ *Start +[0-9]+:|Test +#[0-9]+: .* Passed' "$results"
else
  sed -n '/tests passed/,$p' "$results"
fi
exit "$status"
