#!/usr/bin/env bash
# Set up, build and run every test (unit tests and play scripts).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug
