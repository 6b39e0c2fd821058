#!/usr/bin/env bash
# In a shell with job control, as a player has one: Ctrl+Z gives the terminal back to the shell
# (its screen, a visible cursor, the keypad's normal mode) and `fg` brings the game back redrawn at
# the size the terminal has by then, though the resize signal went to the shell, with the keypad
# sending the keys as the terminal's description says again; SIGTSTP sent from outside does the same.
. "$(dirname "$0")/tmux_lib.sh"
GAME=$1

# until_shell_screen: until the shell's screen is back (the game has left the alternate screen)
until_shell_screen() {
  local waited=0
  while [ "$(t display-message -p -t game '#{alternate_on}')" != 0 ]; do
    sleep 0.1
    waited=$((waited + 1))
    if [ "$waited" -ge 30 ]; then
      fail "the shell's screen did not come back"
      return 1
    fi
  done
}

printf 'PS1="shell$ "\n' >"$WORK/bashrc"
t new-session -d -s game -x 80 -y 25 "bash --rcfile $WORK/bashrc -i"
wait_for 'shell$' 5 || finish
keys -l "TERM=tmux-256color SDL_AUDIODRIVER=haulaby-test-none XDG_STATE_HOME=$WORK/state $GAME"
keys Enter
wait_for "Quennimore" 10 || finish

# keypad_mode: the pane's cursor-key and keypad modes, "1 1" while the game's keypad mode is on
keypad_mode() { t display-message -p -t game '#{keypad_cursor_flag} #{keypad_flag}'; }

[ "$(keypad_mode)" = "1 1" ] || fail "the keypad mode is not on while the game runs: $(keypad_mode)"
keys C-z
until_shell_screen || finish
wait_for "Stopped" 5
[ "$(t display-message -p -t game '#{cursor_flag}')" = 1 ] || fail "the cursor is hidden while the game is stopped"
[ "$(keypad_mode)" = "0 0" ] || fail "the keypad mode is still on while the game is stopped: $(keypad_mode)"
t resize-window -t game -x 100 -y 30
keys -l fg
keys Enter
wait_for "Quennimore" 5 || finish
sleep 0.3
row 19 | grep -q "^          .*║     Quennimore   ║" || fail "not redrawn centred at 100 x 30 after fg: $(row 19)"
[ "$(keypad_mode)" = "1 1" ] || fail "the keypad mode is not on again after fg: $(keypad_mode)"

pid=$(program_pid haulaby)
[ -n "$pid" ] || fail "the game is not running"
kill -TSTP "$pid"
until_shell_screen || finish
t resize-window -t game -x 80 -y 25
keys -l fg
keys Enter
wait_for "Quennimore" 5 || finish
sleep 0.3
row 17 | grep -qF "║     Quennimore   ║" || fail "not redrawn at 80 x 25 after SIGTSTP and fg: $(row 17)"
[ "$(keypad_mode)" = "1 1" ] || fail "the keypad mode is not on again after SIGTSTP and fg: $(keypad_mode)"

keys C-c
until_shell_screen || finish
keys -l "echo status=\$? >$WORK/status"  # a list with the game would go on when the game stops
keys Enter
expect_status 130
finish
