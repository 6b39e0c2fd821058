#!/usr/bin/env bash
# A game cut short in a real terminal goes on where it was, whatever ended it: from a kept journal at
# the third dashboard, C at the offer, a speed typed but not yet entered, then the game ended by
# Ctrl+C, SIGTERM, SIGSEGV or its pane closed. Started again, the offer is there, and C shows exactly
# the screen of before, the typed speed and the cursor after it; the keys played on give what the game
# played without the break gives. Two games at once keep a journal each. A game ended through the
# farewell leaves no journal.
. "$(dirname "$0")/tmux_lib.sh"
. "$(dirname "$0")/record_lib.sh"
. "$(dirname "$0")/kept_lib.sh"
GAME=$1
REPLAY=$2

for ending in "Ctrl+C:130:keys C-c" "SIGTERM:143:kill -TERM \$pid" "SIGSEGV:139:kill -SEGV \$pid" \
              "the pane closed::t kill-pane -t game"; do
  name=${ending%%:*}
  rest=${ending#*:}
  status=${rest%%:*}
  end=${rest#*:}
  echo "--- ended by $name"
  keep_journal "$THIRD_DASHBOARD"
  again "$GAME --mute"
  continue_at_offer || finish
  wait_for_row 8 "How fast do you wish to go (20-100)?" 5 || finish
  keys -l 55
  wait_for_row 8 "How fast do you wish to go (20-100)? 55" 5 || finish
  seen >"$WORK/before"
  shown_screen >"$WORK/before.text"
  ended_by "$end" || finish
  if [ -n "$status" ]; then
    expect_status "$status"
    expect_sane_terminal
  fi
  [ -f "$JOURNAL" ] || { fail "ended by $name, the journal is gone"; finish; }
  # The journal plays as one game to the screen the player saw.
  journal_replays_to "$WORK/before.text"

  again "$GAME --mute"
  wait_for "A game that was cut short" 10 || finish
  wait_for "$THIRD_DASHBOARD_STOOD" 1
  continue_at_offer || finish
  sees_again "$WORK/before"
  if [ "$name" = Ctrl+C ]; then
    # Played on, the game is the one played without the break: the leg to a truck stop, and N.
    keys Enter
    wait_for "Truck stop ahead.  Do you want to stop (Y or N)?" 15 || finish
    keys n
    wait_for "Do you want to stop (Y or N)? n" 5 || finish
    wait_for_last_row "How fast do you wish to go (20-100)?" 5 || finish
    shown_screen >"$WORK/after"
    keys C-c
    expect_status 130
    journal_replays_to "$WORK/after"
    printf '%sline 55\nkeys n\n' "$THIRD_DASHBOARD" >"$WORK/unbroken.script"
    replays_to "$WORK/unbroken.script" "$WORK/after"
  fi
done

# Two games at once never write one journal: the second keeps one of its own, and offers none, since
# the first holds its journal. Both cut short, the next start offers both.
echo "--- two games at once"
rm -rf "$WORK/state"
again "$GAME --mute"
wait_for "Quennimore" 5 || finish
t new-session -d -s second -x 80 -y 25 "TERM=tmux-256color XDG_STATE_HOME=$WORK/state $GAME --mute"
for _ in $(seq 25); do t capture-pane -p -t second | grep -qF "Quennimore" && break; sleep 0.2; done
t capture-pane -p -t second | grep -qF "Quennimore" || fail "the second game did not start at its title"
games=$(cd "$WORK/state/haulaby" && ls journal*.txt | tr '\n' ' ')
[ "$games" = "journal-2.txt journal.txt " ] || fail "two games at once keep $games"
t send-keys -t second C-c
keys C-c
expect_status 130
again "$GAME --mute"
wait_for "Games that were cut short" 5 || finish
[ "$(screen | grep -c "Where it stood: at the title")" -eq 2 ] || fail "the offer does not list both games"
keys Escape
expect_status 0
expect_sane_terminal

# The farewell ends the game as it ends for a player, and its journal goes: a game whose truck
# crashed, N to starting over, and N at the farewell.
echo "--- the farewell"
rm -rf "$WORK/state"
keep_journal "clock 09:00:01
${TO_THE_ROAD}line 100
line 100
line 100
keys n
line 100
keys n
line 100
keys n
line 100
keys n
"
again "$GAME --mute"
continue_at_offer || finish
wait_for "Press (Y) if you want to play again-(N) if not..." 5 || finish
keys n
wait_for "Glad you played the game!!!" 5
expect_status 0 10
expect_sane_terminal
leftover=$(ls -A "$WORK/state/haulaby" | grep -vx stderr.log)
[ -z "$leftover" ] || fail "the farewell left in the state folder: $leftover"

# --no-journal keeps nothing: a game cut short is not offered.
echo "--- no journal"
rm -rf "$WORK/state"
again "$GAME --mute --no-journal"
wait_for "Quennimore" 5 || finish
keys C-c
expect_status 130
leftover=$(ls -A "$WORK/state/haulaby" 2>/dev/null | grep -vx stderr.log)
[ -z "$leftover" ] || fail "--no-journal left in the state folder: $leftover"
finish
