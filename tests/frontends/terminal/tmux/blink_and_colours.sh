#!/usr/bin/env bash
# The terminal on its own (a probe program on the game's console): the 16 colours, bright colours
# as bold on an 8-colour terminal, lookalikes where the locale cannot show box characters, software
# blinking that wakes the program only for the blink, the border colour all around the screen in a
# large terminal, the terminal restored after a crash, and on a terminal without colours (vt100)
# attributes that mark what the colours mark, and no padding of its strings left on the shell's screen.
. "$(dirname "$0")/tmux_lib.sh"
PROBE=$2

start 80 25 tmux-256color "$PROBE"
wait_for "PROBE ONE" 10 || finish
colours=$(screen_colours | sed -n 2p)
for code in 30 34 32 36 31 35 33 37 90 94 92 96 91 95 93 97; do
  echo "$colours" | grep -qF $'\e['"$code"'m' || fail "colour $code missing on a 256-colour terminal"
done
[ "$(row 3)" = "╔═╦╗ ║ ╚═╩╝" ] || fail "box characters: $(row 3)"

# The blinking "40" is shown and hidden in turn, about twice a second.
seen=0
hidden=0
for _ in $(seq 12); do
  if row 4 | grep -qF "Speed Limit: 40"; then seen=$((seen + 1)); else hidden=$((hidden + 1)); fi
  sleep 0.1
done
[ "$seen" -gt 0 ] && [ "$hidden" -gt 0 ] || fail "the 40 did not blink (shown $seen, hidden $hidden of 12)"
pid=$(program_pid terminal_probe)
before=$(wakeups "$pid")
sleep 2
woke=$(($(wakeups "$pid") - before))
[ "$woke" -ge 4 ] && [ "$woke" -le 40 ] || fail "woke $woke times in 2 s with a blinking cell (about 8 expected)"

keys Space
wait_for "PROBE TWO" 5 || finish
sleep 0.3
before=$(wakeups "$pid")
sleep 2
after=$(wakeups "$pid")
[ "$after" -eq "$before" ] || fail "woke $((after - before)) times in 2 s with nothing blinking"

# At 120 x 40 every cell around the screen shows the border colour (red, 4), none of the screen does.
t resize-window -t game -x 120 -y 40
border=$(printf 'B%.0s' $(seq 120))
for _ in $(seq 25); do  # until redrawn at the new size
  marked 41 >"$WORK/backgrounds"
  [ "$(head -1 "$WORK/backgrounds")" = "$border" ] && break
  sleep 0.2
done
screen_row=$(printf 'B%.0s' $(seq 20))$(printf '.%.0s' $(seq 80))$(printf 'B%.0s' $(seq 20))
[ "$(wc -l <"$WORK/backgrounds")" -eq 40 ] || fail "the capture has $(wc -l <"$WORK/backgrounds") rows, not 40"
n=0
while read -r cells; do
  n=$((n + 1))
  expected=$border
  [ "$n" -gt 7 ] && [ "$n" -le 32 ] && expected=$screen_row
  [ "$cells" = "$expected" ] || fail "row $n at 120 x 40 is not in the border colour around the screen: $cells"
done <"$WORK/backgrounds"

kill -SEGV "$pid"
expect_status 139
expect_sane_terminal
t kill-server

# Eight colours: the bright ones come out bold. A locale without UTF-8: lookalikes.
start 80 25 screen "env LC_ALL=C $PROBE"
wait_for "PROBE ONE" 10 || finish
screen_colours | sed -n 2p | grep -qF $'\e[1m' || fail "no bold for bright colours on an 8-colour terminal"
[ "$(row 3)" = "+=++ | +=++" ] || fail "lookalikes: $(row 3)"
keys C-c
expect_status 130
t kill-server

# No colours (vt100): what the colours mark keeps a mark. The blinking limit blinks where the gauge
# beside it does not; the keys of the answer are bold, the question is not.
start 80 25 vt100 "$PROBE"
wait_for "PROBE ONE" 10 || finish
[ "$(marked_row 4 5)" = "$(printf '.%.0s' $(seq 23))BB" ] || fail "the blinking 40 alone does not blink: $(marked_row 4 5)"
[ "$(marked_row 5 1)" = "........B....B" ] || fail "the keys of the answer are not bold: $(marked_row 5 1)"
keys C-c
expect_status 130
wait_for SHELL-IS-BACK 2
screen | grep -qF '$<' && fail "terminfo's padding is left on the shell's screen"
finish
