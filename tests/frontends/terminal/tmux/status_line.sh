#!/usr/bin/env bash
# What the game says about itself stands on its status line, off the game's screen, at once: in the row
# below the screen where the terminal has one, where it stays; over the screen's last row in a
# terminal of 25 rows, until the next key gives the row back to the game. The notices: a state folder
# that cannot be used, a journal and a recording that cannot be written (a file size limit of 0), the
# game going on each time; and each is said again on standard error once the terminal is the shell's.
. "$(dirname "$0")/tmux_lib.sh"
GAME=$1

# shown TEXT: TEXT as a row of 80 columns shows it, cut at its end.
shown() { printf '%s' "${1:0:80}" | sed 's/ *$//'; }

touch "$WORK/no-folder"
unusable="This game is not being kept: cannot open '$WORK/no-folder': Not a directory"
no_journal="The game is no longer being kept: cannot write '$WORK/state/haulaby/journal.txt': File too large"
no_record="The recording stopped: cannot write '$WORK/game.rec': File too large"

# Below the screen, in black on the title's light green border.
start 80 26 tmux-256color "env XDG_STATE_HOME=$WORK/no-folder $GAME --mute"
wait_for_row 26 "$(shown "$unusable")" 5 || finish
t capture-pane -p -e -t game | sed -n 26p | grep -qF $'\e[30m' || fail "the status is not in black"
row 5 | grep -q "^║ ╔" || fail "the title is not on the screen with the status: $(row 5)"
keys x
sleep 0.3
[ "$(row 26)" = "$(shown "$unusable")" ] || fail "a key took the status below the screen away"
keys C-c
expect_status 130
expect_sane_terminal
t capture-pane -p -J -t game | grep -qxF "haulaby: $unusable" || fail "standard error did not say it again"
t kill-server

# Over the screen's last row, until the next key.
start 80 25 tmux-256color "env XDG_STATE_HOME=$WORK/no-folder $GAME --mute"
wait_for_row 25 "$(shown "$unusable")" 5 || finish
keys x
wait_gone "This game is not being kept" 5
row 5 | grep -q "^║ ╔" || fail "the title is not on the screen: $(row 5)"
keys C-c
expect_status 130
t kill-server

# Files that cannot grow: the first write fails, the game says so at once and goes on, and says it
# again when it has ended.
for case in "$no_journal|" "$no_record|--no-journal --record $WORK/game.rec"; do
  notice=${case%%|*}
  start 80 26 tmux-256color "sh -c 'ulimit -f 0; exec $GAME --mute ${case#*|}'"
  wait_for_row 26 "$(shown "$notice")" 5 || finish
  sleep 0.5
  [ -n "$(program_pid haulaby)" ] && row 5 | grep -q "^║ ╔" || fail "the game did not go on after: $notice"
  keys C-c
  expect_status 130
  t capture-pane -p -J -t game | grep -qxF "haulaby: $notice" || fail "standard error did not say again: $notice"
  t kill-server
done
finish
