#!/usr/bin/env bash
# The game at 100 x 30: centred, the border colour around it, the terminal screen, a line
# edited with arrows, Ins and Esc at the pounds prompt, a long paste answered at once, no wake-ups
# while the speed prompt waits, standard error kept off the screen, the bytes one driving leg costs,
# and SIGTERM ending the game with the terminal restored.
. "$(dirname "$0")/tmux_lib.sh"
GAME=$1
# The 80 x 25 screen sits 10 columns and 2 rows in.
pad=$(printf '%10s' '')

start 100 30 tmux-256color "$GAME"
wait_for "Press SPACE BAR to go on..." 90 || finish
# The border colour (10, light green) fills the rows above the screen.
whole_row=$(printf 'B%.0s' $(seq 100))
[ "$(marked_row 2 102)" = "$whole_row" ] || fail "no light green border above the screen"
keys Space
wait_for "Do You Need Instructions?" 10 || finish
keys n Enter
wait_for "Which type of cargo do you want (1, 2, or 3)?" 5 || finish
[ "$(row 5)" = "${pad}You are at the Los Angeles trucking terminal." ] || fail "row 3 of the game: $(row 5)"
row 3 | grep -q "^${pad} *Day: Monday  *Time:  8 AM$" || fail "clock line: $(row 3)"
# The border is green (2) now, at once.
[ "$(marked_row 2 42)" = "$whole_row" ] || fail "the border did not turn green"

keys 1
wait_for "How many pounds will you carry (40,000 is the legal limit)?" 5 || finish
prompt="${pad}How many pounds will you carry (40,000 is the legal limit)?"
keys 3 5 0 0 0 Left Left Left IC 9
sleep 0.5
[ "$(row 15)" = "$prompt 359000" ] || fail "Ins did not insert at the arrowed place: $(row 15)"
keys Escape
sleep 0.5
[ "$(row 15)" = "$prompt" ] || fail "Esc did not erase the line: $(row 15)"
# A paste of 5,000 characters: at most 15 keys wait, the rest are dropped as they come, so the next
# key is answered at once instead of after thousands of beeps at a full line.
t set-buffer -b long "$(head -c 5000 /dev/zero | tr '\0' 4)"
t paste-buffer -b long -t game
wait_for "$prompt 4444" 5 || finish
sleep 0.5
keys Escape
wait_for_row 15 "$prompt" 1 || finish
keys 4 5 0 0 0 Enter
wait_for "You paid \$190.00 for a nearly full tank of diesel fuel." 5 || finish
keys n
wait_for "Which route do you choose" 5 || finish
keys m
wait_for "How fast do you wish to go (20-100)?" 5 || finish

# Waiting for a key with nothing blinking, the game does not wake up at all.
sleep 0.5
pid=$(program_pid haulaby)
before=$(wakeups "$pid")
sleep 3
after=$(wakeups "$pid")
[ "$after" -eq "$before" ] || fail "the game woke $((after - before)) times while waiting for the speed"

# What reaches the game's standard error mid-game (as from a sound library's thread) goes to the
# log the README names, not over the game's screen.
echo "A SOUND LIBRARY COMPLAINS" >"/proc/$pid/fd/2"
sleep 0.3
screen | grep -qF "A SOUND LIBRARY COMPLAINS" && fail "a message to standard error reached the game's screen"
grep -qxF "A SOUND LIBRARY COMPLAINS" "$WORK/state/haulaby/stderr.log" || fail "the message is not in the log"

# One leg: the dashboard is cleared and drawn afresh, but only what changed is sent. A leg with an
# event of the road (a flat tire, a blinking 40-MPH limit) shows more; such a leg is passed over.
measured=""
prompt="${pad}How fast do you wish to go (20-100)?"
for leg in 1 2 3; do
  keys 5 5
  sleep 0.3
  rm -f "$WORK/leg.bytes"
  t pipe-pane -t game -o "cat >>$WORK/leg.bytes"
  keys Enter
  wait_for "Odometer: $((55 * leg)) " 10 || break
  sleep 0.3
  t pipe-pane -t game
  if [ "$(row 10)" = "$prompt" ] && row 4 | grep -q "Speed Limit:  55$"; then
    measured=$(wc -c <"$WORK/leg.bytes")
    [ "$measured" -le 200 ] || fail "one driving leg wrote $measured bytes: $(cat -v "$WORK/leg.bytes")"
    echo "one driving leg wrote $measured bytes"
    break
  fi
  wait_for_row 10 "$prompt" 15 || break  # after a waypoint's messages, the dashboard comes again
done
[ -n "$measured" ] || fail "no plain driving leg in three"

kill -TERM "$pid"
expect_status 143
expect_sane_terminal
finish
