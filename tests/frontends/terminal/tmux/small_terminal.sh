#!/usr/bin/env bash
# The game at 70 x 20: the size it needs, the size it has and how to quit, then the title as soon as
# the terminal is large enough, redrawn at once on every resize; a killed pane ends the game. Without
# a controlling terminal (setsid) a resize is seen too.
. "$(dirname "$0")/tmux_lib.sh"
GAME=$1

start 70 20 tmux-256color "$GAME"
wait_for "80 x 25" 10 || finish
screen | grep -qF "70 x 20" || fail "the message does not say the size the terminal has"
screen | grep -qF "Ctrl+C quits." || fail "the message does not say how to quit"

t resize-window -t game -x 80 -y 25
wait_for "Quennimore" 5 || finish
row 17 | grep -qF "║     Quennimore   ║" || fail "the credit box is not in place at 80 x 25: $(row 17)"

t resize-window -t game -x 100 -y 30
sleep 0.5
row 19 | grep -q "^          .*║     Quennimore   ║" || fail "not centred at 100 x 30: $(row 19)"
[ "$(marked_row 2 102)" = "$(printf 'B%.0s' $(seq 100))" ] || fail "no border colour around the screen at 100 x 30"

t resize-window -t game -x 60 -y 15
wait_for "60 x 15" 5
screen | grep -qF "Quennimore" && fail "the title is still drawn in a terminal too small for it"

pid=$(program_pid haulaby)
[ -n "$pid" ] || fail "the game is not running"
t kill-pane -t game
for _ in $(seq 10); do
  running "$pid" || break
  sleep 0.1
done
running "$pid" && fail "the game still runs a second after its terminal was closed"

# No SIGWINCH reaches a game without a controlling terminal; it looks at the size once a second.
t kill-server
start 70 20 tmux-256color "setsid -w $GAME"
wait_for "80 x 25" 10 || finish
t resize-window -t game -x 80 -y 25
wait_for "Quennimore" 3
finish
