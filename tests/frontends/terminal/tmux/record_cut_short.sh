#!/usr/bin/env bash
# A record whose game was cut short still plays to the screen shown at that moment: the terminal
# closed under the game (the session killed: a hang-up), and the game killed outright in the middle
# of typing an answer, when nothing more can be written.
. "$(dirname "$0")/tmux_lib.sh"
. "$(dirname "$0")/record_lib.sh"
GAME=$1
REPLAY=$2

for ending in hang-up kill; do
  record=$WORK/$ending.rec
  # A player of its own each time: the game before is kept, and would be offered.
  rm -rf "$WORK/state"
  start 80 25 tmux-256color "$GAME --mute --record $record"
  to_cargo_question || finish
  keys 2
  wait_for "How many pounds will you carry" 5 || finish
  keys -l 400
  wait_for "carry (40,000 is the legal limit)? 400" 5 || finish
  sleep 0.3
  shown_screen >"$WORK/$ending.shown"
  pid=$(program_pid haulaby)
  [ -n "$pid" ] || { fail "no game to end"; finish; }
  if [ "$ending" = hang-up ]; then
    t kill-session -t game
  else
    kill -KILL "$pid"
  fi
  for _ in $(seq 50); do running "$pid" || break; sleep 0.1; done
  running "$pid" && fail "the game outlived the $ending"
  replays_to "$record" "$WORK/$ending.shown"
  t kill-server >/dev/null 2>&1
done
finish
