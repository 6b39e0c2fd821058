#!/usr/bin/env bash
# The game at 80 x 25: the title's logo and colours, the instruction pages turned by the space bar
# alone, and Ctrl+C at a page ending the game with the shell's terminal as it was.
. "$(dirname "$0")/tmux_lib.sh"
GAME=$1

start 80 25 tmux-256color "$GAME"
# The title tune plays before the space-bar wait; it can take half a minute.
wait_for "Press SPACE BAR to go on..." 90 || finish

[ "$(row 4)" = "╔$(printf '═%.0s' $(seq 78))╗" ] || fail "row 4 is not the frame: $(row 4)"
row 5 | grep -q "^║ ╔" || fail "row 5 does not start the logo: $(row 5)"
row 15 | grep -qF "╗  ╔" || fail "row 15 is not open below the logo: $(row 15)"
row 17 | grep -qF "║     Quennimore   ║" || fail "no credit box: $(row 17)"
colours=$(screen_colours)
echo "$colours" | sed -n 5p | grep -qF $'\e[93m' || fail "the logo is not yellow"
echo "$colours" | sed -n 5p | grep -qF $'\e[96m' || fail "the frame is not light cyan"
echo "$colours" | grep -qF $'\e[44m' || fail "the background is not blue"
# The number in the credit box changes while the title waits.
first=$(row 19)
sleep 0.5
[ "$first" != "$(row 19)" ] || fail "the number in the credit box does not change"

keys Enter a Up
sleep 0.3
screen | grep -qF "Press SPACE BAR" || fail "a key other than the space bar left the title"
keys Space
wait_for "Do You Need Instructions?" 10 || finish
row 1 | grep -qF "Haulaby                     Version 4.0" || fail "no header: $(row 1)"
keys -l yes
keys Enter
wait_for "Instructions :" 5 || finish
[ "$(row 23)" = "PRESS THE SPACE BAR TO CONTINUE..." ] || fail "page 1's last line: $(row 23)"
row 6 | grep -qF "   Haulaby is a program which simulates the problems facing a" || fail "page 1: $(row 6)"
keys x Enter
sleep 0.3
screen | grep -qF "Instructions :" || fail "a key other than the space bar turned the page"
keys Space
wait_for "Your Truck:" 5 || finish
[ "$(row 19)" = "PRESS THE SPACE BAR TO CONTINUE..." ] || fail "page 2's last line: $(row 19)"

keys C-c
expect_status 130
expect_sane_terminal
[ -z "$(program_pid haulaby)" ] || fail "the game is still running after Ctrl+C"
finish
