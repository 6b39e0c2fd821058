#!/usr/bin/env bash
# The game refuses politely, before touching the screen: standard input that is not a terminal,
# an unknown TERM, a terminal type that cannot place the cursor, no TERM at all.
. "$(dirname "$0")/tmux_lib.sh"
GAME=$1

message=$(echo | "$GAME" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 1 ] || fail "with a pipe for input, the status was $status"
[ "$message" = "haulaby: standard input is not a terminal" ] || fail "with a pipe for input: $message"

for term in no-such-terminal dumb ""; do
  start 80 25 "$term" "$GAME"
  expect_status 1
  screen | grep -q "^haulaby: .*TERM" || fail "no message for TERM=$term"
  [ "$(screen | grep -c '^haulaby:')" -eq 1 ] || fail "more than one line for TERM=$term"
  if [ "$term" = no-such-terminal ]; then
    t capture-pane -p -J -t game | grep -qF "TERM=xterm-256color haulaby" || fail "the message for an unknown TERM does not name the fix"
  fi
  expect_sane_terminal
  t kill-server
done
finish
