# Helpers for running the real program in a window on a private X server (Xvfb) and looking at it as a
# player would: the window found by its title, its pixels read back, keys typed with xdotool.
# Each test sources this file with the game and the probe as $1 and $2, and gets its own server.

set -u
GAME=$1
PROBE=$2

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (make test installs it; or apt-get install xvfb xdotool)"
    exit 77
  fi
done

TEST_NAME=$(basename "$0" .sh)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/haulaby-$TEST_NAME.XXXXXX")
FAILURES=0
SERVER_PID=""
GAME_PID=""

cleanup() {
  [ -n "$GAME_PID" ] && kill -KILL "$GAME_PID" 2>/dev/null
  # A server stopped by a test would hold its end, and the wait, for ever.
  [ -n "$SERVER_PID" ] && kill -CONT "$SERVER_PID" 2>/dev/null
  [ -n "$SERVER_PID" ] && kill "$SERVER_PID" 2>/dev/null && wait "$SERVER_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [ -s "$WORK/err" ] && { echo "--- the game's standard error:"; cat "$WORK/err"; echo "---"; }
  # A game that lost its display (status 1) is explained there.
  [ -s "$WORK/xvfb.log" ] && { echo "--- the X server's log:"; cat "$WORK/xvfb.log"; echo "---"; }
  FAILURES=$((FAILURES + 1))
}

# start_display [WIDTHxHEIGHT]: a server of its own on a free display number, 1280 x 1024 (a small
# desktop) unless told otherwise; no window manager.
start_display() {
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
  SERVER_PID=$!
  local waited=0
  while [ ! -s "$WORK/display" ] && [ "$waited" -lt 100 ]; do sleep 0.1; waited=$((waited + 1)); done
  [ -s "$WORK/display" ] || { echo "FAIL: Xvfb did not start: $(cat "$WORK/xvfb.log")"; exit 1; }
  export DISPLAY=":$(head -n1 "$WORK/display")"
  unset WAYLAND_DISPLAY
}

# start_game ARGUMENTS...: the game, standard input not a terminal, no sound device asked for.
start_game() {
  rm -f "$WORK/status" "$WORK/pid" "$WORK/err"
  (
    sh -c 'echo $$ >"$0/pid"; exec env SDL_AUDIODRIVER=haulaby-test-none "$@" </dev/null >"$0/out" 2>"$0/err"' \
      "$WORK" "$GAME" "$@"
    echo "$?" >"$WORK/status"
  ) &
  local waited=0
  while [ ! -s "$WORK/pid" ] && [ "$waited" -lt 50 ]; do sleep 0.1; waited=$((waited + 1)); done
  GAME_PID=$(cat "$WORK/pid")
}

# find_window: WINDOW, the game's window, and the 4:3 box the frame fills in it (as the game computes it).
find_window() {
  WINDOW=$("$PROBE" find Haulaby 20) || { fail "no window titled Haulaby appeared"; return 1; }
  read -r WIDTH HEIGHT <<<"$("$PROBE" size "$WINDOW")"
  if [ $((WIDTH * 3)) -ge $((HEIGHT * 4)) ]; then
    BOX_H=$HEIGHT BOX_W=$(((HEIGHT * 8 + 3) / 6))
  else
    BOX_W=$WIDTH BOX_H=$(((WIDTH * 6 + 4) / 8))
  fi
  BOX_X=$(((WIDTH - BOX_W) / 2)) BOX_Y=$(((HEIGHT - BOX_H) / 2))
}

# The frame is 736 x 416: the 720 x 400 text in a band of 8 pixels.
frame_x() { echo $((BOX_X + $1 * BOX_W / 736)); }
frame_y() { echo $((BOX_Y + $1 * BOX_H / 416)); }

# count_in_row ROW COLOUR: pixels of that colour (RRGGBB) in text row ROW (1..25).
count_in_row() {
  local top bottom
  top=$(frame_y $((8 + ($1 - 1) * 16)))
  bottom=$(frame_y $((8 + $1 * 16)))
  "$PROBE" count "$WINDOW" "$(frame_x 8)" "$top" $(($(frame_x 728) - $(frame_x 8))) $((bottom - top)) "$2"
}

# wait_for_colour ROW COLOUR SECONDS: until text row ROW shows that colour.
wait_for_colour() {
  local waited=0
  while [ "$(count_in_row "$1" "$2")" -eq 0 ]; do
    sleep 0.2
    waited=$((waited + 1))
    if [ "$waited" -ge $(($3 * 5)) ]; then
      fail "row $1 showed no $2 within $3 s"
      return 1
    fi
  done
}

type_keys() { xdotool key --delay 60 "$@"; }

# context_switches [voluntary]: context switches of every thread of the game so far, both kinds, or the
# voluntary ones alone (a thread that blocks and is woken again; the others are preemptions by busier
# programs).
context_switches() {
  local field=ctxt_switches total=0 n
  [ "${1:-}" = voluntary ] && field=^voluntary_ctxt_switches
  for n in $(cat /proc/"$GAME_PID"/task/*/status 2>/dev/null | awk "/$field/ {print \$2}"); do
    total=$((total + n))
  done
  echo "$total"
}

# expect_status N: the game ended with status N within 5 seconds, its window gone.
expect_status() {
  local waited=0
  while [ ! -s "$WORK/status" ] && [ "$waited" -lt 50 ]; do sleep 0.1; waited=$((waited + 1)); done
  if [ ! -s "$WORK/status" ]; then
    fail "the game did not end"
    return 1
  fi
  [ "$(cat "$WORK/status")" = "$1" ] || fail "ended with status $(cat "$WORK/status"), expected $1"
  "$PROBE" find Haulaby 0 >/dev/null 2>&1 && fail "the window is still shown after the end"
  GAME_PID=""
}

finish() {
  if [ "$FAILURES" -gt 0 ]; then
    echo "$TEST_NAME: $FAILURES failure(s)"
    exit 1
  fi
  echo "$TEST_NAME: passed"
  exit 0
}
