#!/usr/bin/env bash
# A game played live in a real terminal to the third dashboard and killed outright (kill -9, which no
# program can answer) is kept: its journal is the player's alone, the next start offers it with where
# it stood, C shows exactly the screen of before, and the game played on is the game played without
# the break. Then what the journal survives, and what it does not: a journal whose last line was cut
# goes on; a key typed when the game was killed is kept; a journal edited is refused, saying where it
# differs, and a new game sets it aside whole.
. "$(dirname "$0")/tmux_lib.sh"
. "$(dirname "$0")/record_lib.sh"
. "$(dirname "$0")/kept_lib.sh"
GAME=$1
REPLAY=$2

start 80 25 tmux-256color "$GAME --mute"
to_cargo_question || finish
keys 2
wait_for "How many pounds will you carry" 5 || finish
keys -l 40000
keys Enter
wait_for "Do you want replacements (Y or N)?" 5 || finish
keys n
wait_for "Which route do you choose (n, m or s)?" 5 || finish
keys m
wait_for_last_row "How fast do you wish to go (20-100)?" 10 || finish
drive_leg || finish
drive_leg || finish
sleep 0.3
seen >"$WORK/third"
shown_screen >"$WORK/third.text"
ended_by 'kill -KILL $pid' || finish
[ -f "$JOURNAL" ] || { fail "no journal after kill -9"; finish; }
[ "$(stat -c %a "$JOURNAL")" = 600 ] || fail "the journal is $(stat -c %a "$JOURNAL"), not 600"
[ "$(stat -c %a "$WORK/state/haulaby")" = 700 ] || fail "its folder is $(stat -c %a "$WORK/state/haulaby"), not 700"
head -1 "$JOURNAL" | grep -q "^# haulaby .* journal: " || fail "the journal's head: $(head -1 "$JOURNAL")"
journal_replays_to "$WORK/third.text"

# Where it stood: the day, the hour and the miles to go of the dashboard seen.
day=$(sed -n 's/^ *Day: \([A-Za-z]*\) .*/\1/p' "$WORK/third.text")
hour=$(sed -n 's/.*Time: *\([0-9]* [A-Za-z]*\).*/\1/p' "$WORK/third.text")
miles=$(sed -n 's/.*Miles to go: *\([0-9]*\).*/\1/p' "$WORK/third.text")
again "$GAME --mute"
wait_for "Where it stood: $day $hour, $miles miles to go" 10 || finish
continue_at_offer || finish
sees_again "$WORK/third"
drive_leg || finish
shown_screen >"$WORK/fourth"
keys C-c
expect_status 130
expect_sane_terminal
journal_replays_to "$WORK/fourth"

# The end of the program cut the journal's last line (a note being written): the journal goes on up
# to its last whole line, to the same screen.
printf '\n# haulaby scr' >>"$JOURNAL"
again "$GAME --mute"
continue_at_offer || finish
sleep 0.3
shown_screen >"$WORK/fourth.again"
diff -u "$WORK/fourth" "$WORK/fourth.again" >/dev/null || fail "a journal with its last line cut went on elsewhere"
# A key typed, the game killed before the next: the key is in the journal.
keys 5
wait_for_last_row "How fast do you wish to go (20-100)? 5" 5 || finish
seen >"$WORK/typed"
ended_by 'kill -KILL $pid' || finish
again "$GAME --mute"
continue_at_offer || finish
sees_again "$WORK/typed"
keys C-c
expect_status 130

# A journal that does not play the same here: its first random value changed. The page says where it
# differs, C does nothing, and N starts a new game with the journal set aside as it was.
sed -i '0,/^random [0-9.]*/s//random 0.5/' "$JOURNAL"
cp "$JOURNAL" "$WORK/edited"
again "$GAME --mute"
wait_for "Cannot go on here: differs before the first key (at the title), line" 10 || finish
wait_for "random draw differs" 1
wait_for "Nothing of this game is lost by starting a new one." 1
keys c
sleep 0.3
screen | grep -qF "A game that was cut short" || fail "C went on with a journal that differs"
keys n
wait_gone "A game that was cut short" 5 || finish
set_aside=("$WORK/state/haulaby/cut-short"/*)
[ "${#set_aside[@]}" -eq 1 ] && cmp -s "${set_aside[0]}" "$WORK/edited" ||
  fail "the cut-short folder holds ${set_aside[*]}, not the edited journal as it was"
keys C-c
expect_status 130
finish
