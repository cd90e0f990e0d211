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
fresh() { rm -f "$prefs" "$prefs-wal" "$prefs-shm"; }
fresh
# With a display and no flags: the game from launch in a window, played with the keyboard and mouse
# until the window is closed (`DISPLAY= bash scripts/play.sh` stays headless).
if [ $# -eq 0 ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Opening the window (the keys are in its corner and in --help; close it to stop)..."
  exec build/debug/app/nightthief --window --transcript --prefs "$prefs"
fi
# Flags (e.g. --scene 0 --seconds 60, or --window --script tests/play/heist.play) run the executable
# with them.
if [ $# -gt 0 ]; then
  exec build/debug/app/nightthief --transcript --prefs "$prefs" "$@"
fi
# Headless, with no flags: the story from launch, one script after another, each on fresh preferences
# and with its transcript. A script's first line "# args: FLAGS" gives its run extra flags.
scripts=(
  launch        # first screen, consent, the main menu's panels, into the gameplay city
  heist         # the heist from the city's start to the partner freed
  props         # the movers, the lightning, the crowbar breaking a fence, a window and a crate
  business      # the grow room to the factory
  city_shop_rewards  # the shop's skins and coin packs, each paid once by a rewarded video
  city_pause    # pause, resume, restart and home from the pause panel, each with its interstitial
  city_fail_interstitial  # the fail panel's interstitial, then the revive at full health
  house_camera  # the garden's security camera counts down and calls the police
  station_guard # the station's armed guard aims and fires at the player
  station_mines # a mine by the station blasts under the player and kills a second later
  coin_wheel    # the menu's coin wheel spins, pays its slice and a rewarded video brings the spin back
  money_wheel   # the menu's money wheel charges 300 a spin and pays its slot
  return_notification  # the app in the background schedules the return notification, back cancels it
  net2_app_open  # the second ad network's two app-open units on focus returns and after its interstitial
)
failed=0
results=()
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
for name in "${scripts[@]}"; do
  file="tests/play/$name.play"
  read -r first <"$file" || true
  extra=()
  if [[ $first == "# args: "* ]]; then read -r -a extra <<<"${first#\# args: }"; fi
  fresh
  # as the tests run: without the local secrets
  NT_SECRETS=none build/debug/app/nightthief --transcript --prefs "$prefs" "${extra[@]}" --script "$file" \
    | tee "$out" || failed=1
  results+=("$(tail -n 1 "$out")")
done
echo
echo "Played ${#scripts[@]} scripts:"
printf '  %s\n' "${results[@]}"
exit "$failed"
