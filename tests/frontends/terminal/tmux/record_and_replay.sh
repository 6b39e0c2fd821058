#!/usr/bin/env bash
# A game recorded with --record in a real terminal plays again in haulaby-replay to the very screen
# the terminal showed: the space bar after the title's number has flickered a while, the answers
# through to the first dashboard, then Ctrl+C. Then --continue goes on with the recording at once, at
# that screen, writing on into it, and --record beside it records the whole game again.
. "$(dirname "$0")/tmux_lib.sh"
. "$(dirname "$0")/record_lib.sh"
GAME=$1
REPLAY=$2
RECORD=$WORK/game.rec

start 80 25 tmux-256color "$GAME --mute --record $RECORD"
to_cargo_question || finish
keys 2
wait_for "How many pounds will you carry" 5 || finish
keys -l 40000
keys Enter
wait_for "Do you want replacements (Y or N)?" 5 || finish
keys y
wait_for "Which type do you want?" 5 || finish
keys -l retread
keys Enter
wait_for "How many?" 5 || finish
keys 2 Enter
wait_for "Which route do you choose (n, m or s)?" 5 || finish
keys m
wait_for "How fast do you wish to go (20-100)?" 5 || finish
sleep 0.3
shown_screen >"$WORK/shown"
keys C-c
expect_status 130
expect_sane_terminal

head -3 "$RECORD" | sed -n 2p | grep -qE '^clock [0-2][0-9]:[0-5][0-9]:[0-5][0-9]$' || fail "no clock line: $(head -3 "$RECORD")"
sed -n 3p "$RECORD" | grep -qx strict || fail "the record is not strict"
grep -qE '^idle [0-9]+$' "$RECORD" || fail "the title's flicker is not in the record"
grep -qx 'keys \\s' "$RECORD" || fail "the space bar is not in the record"
replays_to "$RECORD" "$WORK/shown"

t kill-server
start 80 25 tmux-256color "$GAME --mute --continue $RECORD --record $WORK/whole.rec"
wait_for "How fast do you wish to go (20-100)?" 5 || finish
shown_screen | diff -u "$WORK/shown" - || fail "--continue went on elsewhere"
keys -l 60
wait_for "How fast do you wish to go (20-100)? 60" 5 || finish
shown_screen >"$WORK/typed"
keys C-c
expect_status 130
replays_to "$RECORD" "$WORK/typed"
replays_to "$WORK/whole.rec" "$WORK/typed"
cmp -s "$RECORD" "$WORK/whole.rec" || fail "the record of the game continued is not the recording it went on with"
finish
