#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang with AddressSanitizer and UBSan) and runs each
# for SECONDS (default 30), starting from the committed seeds in tests/fuzz/corpus/<target>/ and
# growing a corpus of its own in build/fuzz/corpus/<target>/. A crash stops that target, leaves its
# input in build/fuzz/crashes/<target>/ and makes the script fail; keep such an input in
# tests/fuzz/crashes/<target>/ once fixed, and every test run replays it.
#   bash scripts/fuzz.sh [SECONDS] [TARGET ...]     targets: scene prefs play remote
# The preset leaves out -fsanitize=function: with coverage instrumentation clang 14 fails to assemble
# some routine code with it ("Cannot represent a difference across sections").
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(scene prefs play remote)
bash scripts/setup.sh fuzz
mkdir -p build
log=build/fuzz-build.log
echo "Building the fuzz targets (output in $log)..."
if ! { cmake --preset fuzz && cmake --build --preset fuzz -j "${NT_JOBS:-3}" --target "${targets[@]/#/fuzz_}"; } >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "The build failed; the whole output is in $log." >&2
  exit 1
fi
# the targets write their inputs to a scratch folder under TMPDIR: in memory where there is one, since
# the preference target syncs its store
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
status=0
for t in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$t
  crashes=build/fuzz/crashes/$t
  mkdir -p "$corpus" "$crashes"
  echo "fuzz_$t: ${seconds} s"
  if ! build/fuzz/tests/fuzz/fuzz_"$t" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" "tests/fuzz/corpus/$t" \
      >"build/fuzz/$t.log" 2>&1; then
    status=1
    echo "fuzz_$t found a fault; its input is in $crashes/ and the run's output in build/fuzz/$t.log" >&2
    grep -m 20 -E "ERROR|SUMMARY|fuzz check failed|Test unit written" "build/fuzz/$t.log" >&2 || true
  fi
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "build/fuzz/$t.log" | sed "s/^/  /" || true
done
exit "$status"
