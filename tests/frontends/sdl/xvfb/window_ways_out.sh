#!/usr/bin/env bash
# The ways a windowed game ends from outside, each with its status and the window gone: Ctrl+C in the
# window (130), SIGTERM (143) and SIGINT (130) sent to it, SIGTERM and SIGHUP (129) while the display
# server does not answer; the window chosen without asking when there is no terminal but a display;
# and the one-line refusals without a display or a terminal.
. "$(dirname "$0")/xvfb_lib.sh"

start_display

# Standard input is no terminal and DISPLAY is set: the window, without --window.
start_game
find_window || finish
xdotool windowfocus "$WINDOW"
type_keys ctrl+c
expect_status 130

start_game --window
find_window || finish
kill -TERM "$GAME_PID"
expect_status 143

start_game --window
find_window || finish
kill -INT "$GAME_PID"
expect_status 130

# A display server that has stopped answering holds the window in its next call to it; the signal
# still ends the game within a second.
for signal in TERM:143 HUP:129; do
  start_game --window
  find_window || finish
  kill -STOP "$SERVER_PID"
  # Long enough for the cursor's next blink to be held by the server.
  sleep 0.5
  kill -"${signal%:*}" "$GAME_PID"
  sent=$(date +%s%N)
  while [ ! -s "$WORK/status" ] && [ $(($(date +%s%N) - sent)) -lt 3000000000 ]; do sleep 0.05; done
  took=$((($(date +%s%N) - sent) / 1000000))
  kill -CONT "$SERVER_PID"
  [ "$took" -lt 1000 ] || fail "SIG${signal%:*} with the display server stopped ended the game after $took ms"
  expect_status "${signal#*:}"
done

# No display: one line that names the cause, status 1.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$GAME" --window </dev/null >"$WORK/out" 2>"$WORK/err"
status=$?
[ "$status" -eq 1 ] || fail "--window without a display ended with $status, not 1"
[ "$(wc -l <"$WORK/err")" -eq 1 ] && grep -q "^haulaby: cannot open a window: .*DISPLAY" "$WORK/err" ||
  fail "--window without a display said: $(cat "$WORK/err")"

# --terminal without a terminal: the terminal's own refusal.
"$GAME" --terminal </dev/null >"$WORK/out" 2>"$WORK/err"
status=$?
[ "$status" -eq 1 ] && grep -qx "haulaby: standard input is not a terminal" "$WORK/err" ||
  fail "--terminal without a terminal: status $status, said: $(cat "$WORK/err")"
finish
