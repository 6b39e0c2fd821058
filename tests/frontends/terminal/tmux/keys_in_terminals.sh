#!/usr/bin/env bash
# The keys of the line editor and the game as tmux sends them, decoded the same under each terminal
# type the game is tested in (tmux-256color, xterm-256color, screen, linux), in a UTF-8 locale and in
# C: the arrows, Home, End, Ins, Del, Ctrl+End, Ctrl+Left, Backspace, Esc and a letter. A character
# above ASCII is that character in UTF-8 and a byte dropped alone in C. One probe each, no game.
. "$(dirname "$0")/tmux_lib.sh"
PROBE=$2

editing='<72><80><75><77><71><79><82><83><117><115>^H^[a'
for term in tmux-256color xterm-256color screen linux; do
  for locale in C.UTF-8 C; do
    start 80 25 "$term" "env LC_ALL=$locale $PROBE keys"
    if wait_for KEYS 5; then
      keys Up Down Left Right Home End IC DC C-End C-Left BSpace Escape
      sleep 0.1  # a lone Esc: a character right behind it in the escape delay would make Alt with it
      keys a é .
      expected="$editing{130}."
      [ "$locale" = C ] && expected="$editing."
      wait_for_row 2 "$expected" 3 || echo "  (TERM=$term LC_ALL=$locale)"
      keys C-c
      expect_status 130
    fi
    t kill-server
  done
done
finish
