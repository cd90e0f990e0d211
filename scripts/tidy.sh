#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) on the C++ files changed since the merge base with main
# (a changed header brings in its own .cpp), or on every file with --all. Exits non-zero on any
# finding. Uses the debug preset's compile_commands.json; TIDY_JOBS sets the parallelism (8).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=build/debug
[ -f "$build/compile_commands.json" ] || cmake --preset debug >/dev/null

if [ "${1:-}" = "--all" ]; then
  candidates=$(git ls-files '*.cpp')
else
  base=$(git merge-base HEAD origin/main 2>/dev/null || git merge-base HEAD main 2>/dev/null || true)
  if [ -z "$base" ]; then
    echo "tidy: no main branch to compare with; use --all"
    exit 0
  fi
  changed=$( (git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h';
    git ls-files --others --exclude-standard -- '*.cpp' '*.h') | sort -u)
  candidates=$(for f in $changed; do
    case "$f" in
      *.h) if [ -f "${f%.h}.cpp" ]; then echo "${f%.h}.cpp"; fi ;;
      *) echo "$f" ;;
    esac
  done | sort -u)
fi

# only files the build compiles (bench/ is not in the debug build)
files=()
for f in $candidates; do
  if grep -q "\"file\": \"$root/$f\"" "$build/compile_commands.json"; then files+=("$root/$f"); fi
done
if [ ${#files[@]} -eq 0 ]; then
  echo "tidy: no changed files to check"
  exit 0
fi
echo "tidy: ${#files[@]} files"
regex="^($(printf '%s|' "${files[@]}" | sed 's/[.+]/\\&/g; s/|$//'))\$"
run-clang-tidy -p "$build" -j "${TIDY_JOBS:-8}" -quiet "$regex"
