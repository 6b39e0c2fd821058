#!/usr/bin/env bash
# The window's cost while the game waits at a line prompt, its cursor blinking: the share of a core the
# game takes (its CPU time from /proc over the stretch) and how often it wakes, in a window of
# 736 x 552 (where it opens on a 1280 x 1024 desktop) and of 3840 x 2160 (a 4K screen filled), each on
# a private X server (Xvfb). A blink changes one cell, so both should cost the same.
#
#   bench/window_bench.sh [seconds]        (20 by default; needs build/haulaby and window_probe:
#                                           cmake --build build --target haulaby window_probe)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
game=$root/build/haulaby
probe=$root/build/tests/frontends/sdl/xvfb/window_probe
seconds=${1:-20}
for program in "$game" "$probe"; do
  [ -x "$program" ] || { echo "window_bench.sh: $program is missing: cmake --build build --target haulaby window_probe" >&2; exit 1; }
done

# measure DESKTOP WIDTH HEIGHT: opens the game on a desktop of that size, makes its window WIDTH x HEIGHT,
# goes to the instructions question (a line prompt) and prints what the wait there costs.
measure() (
  . "$root/tests/frontends/sdl/xvfb/xvfb_lib.sh" "$game" "$probe"
  start_display "$1"
  start_game --window --mute
  find_window || finish
  # Without a window manager no full screen: the window is moved and sized to fill the screen instead.
  if [ "$WIDTH x $HEIGHT" != "$2 x $3" ]; then
    xdotool windowmove "$WINDOW" 0 0 windowsize "$WINDOW" "$2" "$3"
    sleep 1
    find_window || finish
  fi
  [ "$WIDTH x $HEIGHT" = "$2 x $3" ] || { fail "the window is $WIDTH x $HEIGHT, not $2 x $3"; finish; }
  # The title's prompt, then the instructions question with its cursor.
  wait_for_colour 22 FFFF55 90 || finish
  type_keys space
  wait_for_colour 1 FFFF55 10 || finish
  sleep 1
  ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
  local hertz game_before server_before woke_before
  hertz=$(getconf CLK_TCK)
  game_before=$(ticks "$GAME_PID")
  server_before=$(ticks "$SERVER_PID")
  woke_before=$(context_switches voluntary)
  sleep "$seconds"
  local game_ticks=$(($(ticks "$GAME_PID") - game_before))
  local server_ticks=$(($(ticks "$SERVER_PID") - server_before))
  local woke=$(($(context_switches voluntary) - woke_before))
  awk -v w="$2" -v h="$3" -v g="$game_ticks" -v s="$server_ticks" -v hz="$hertz" -v t="$seconds" -v woke="$woke" 'BEGIN {
    printf "window %4d x %4d: the game %.2f %% of a core, the X server %.2f %% (%d and %d ticks of 1/%d s in %d s); %d voluntary context switches of the game\n",
           w, h, 100 * g / (hz * t), 100 * s / (hz * t), g, s, hz, t, woke }'
  "$PROBE" close "$WINDOW"
  expect_status 0
  [ "$FAILURES" -eq 0 ] || finish
)

measure 1280x1024 736 552
measure 3840x2160 3840 2160
