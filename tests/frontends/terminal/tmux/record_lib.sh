# Helpers for the tests of --record: playing to a question in tmux and reading replays back.

# The text of the last screen of a haulaby-replay transcript: its 25 rows, without the bars around
# them and without trailing blanks, as capture-pane gives a screen.
last_replayed_screen() {
  awk '/^=== screen /{n = NR} {line[NR] = $0} END {for (i = n + 1; i <= n + 25; i++) print line[i]}' "$1" |
    sed -e 's/^|//' -e 's/|$//' -e 's/ *$//'
}

# What the pane shows now, 25 rows without trailing blanks.
shown_screen() { screen | head -25 | sed -e 's/ *$//'; }

# replays_to RECORD SHOWN: haulaby-replay plays RECORD and ends, out of keys, on the screen in SHOWN.
replays_to() {
  local record=$1 shown=$2
  "$REPLAY" "$record" >"$record.transcript" 2>"$record.errors"
  local status=$?
  [ "$status" -eq 0 ] || { fail "haulaby-replay ended with $status: $(cat "$record.errors")"; return 1; }
  [ "$(tail -1 "$record.transcript")" = "=== end: out of keys" ] ||
    fail "the replay ended otherwise: $(tail -1 "$record.transcript")"
  last_replayed_screen "$record.transcript" >"$record.replayed"
  if ! diff -u "$shown" "$record.replayed" >"$record.diff"; then
    fail "the replay's last screen differs from what the terminal showed:"
    cat "$record.diff"
    echo "--- the record:"
    cat "$record"
  fi
}

# to_cargo_question: from the start of the game to the cargo question, after some flicker of the
# number on the title.
to_cargo_question() {
  # The title tune plays before the space-bar wait; it can take half a minute.
  wait_for "Press SPACE BAR to go on..." 90 || return 1
  sleep 1
  keys Space
  wait_for "Do You Need Instructions?" 10 || return 1
  keys -l no
  keys Enter
  wait_for "Which type of cargo do you want (1, 2, or 3)?" 10
}
