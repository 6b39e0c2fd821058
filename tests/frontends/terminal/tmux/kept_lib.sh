# Helpers for the tests of games kept in their journal: the journal in the test's own state folder,
# the offer page, the screen as the player saw it, and the leg of a trip played live.

JOURNAL=$WORK/state/haulaby/journal.txt
# The server outlives the sessions it holds, so that each game of a test starts at once in it.
printf 'set -s exit-empty off\n' >>"$WORK/tmux.conf"
# A game ended by a crash signal leaves no core behind.
ulimit -c 0

# The answers of a plain script from the title to the first dashboard: freight, 40,000 pounds, no
# tires, the middle route.
TO_THE_ROAD='keys \s
line no
keys 2
line 40000
keys n
keys m
'
# A calm game, caught up to the question of the third dashboard.
THIRD_DASHBOARD="clock 10:00:00
${TO_THE_ROAD}line 55
line 55
"
# Where that journal stood, as the offer page says it.
THIRD_DASHBOARD_STOOD="Where it stood: Monday 11 AM, 2740 miles to go"

# keep_journal TEXT: TEXT is the journal of a game cut short, as the game keeps it.
keep_journal() {
  mkdir -p "$WORK/state/haulaby"
  chmod 700 "$WORK/state/haulaby"
  printf '%s' "$1" >"$JOURNAL"
  chmod 600 "$JOURNAL"
}

# journal_replays_to SHOWN: haulaby-replay plays the journal as one game, out of keys at the screen in
# SHOWN (see replays_to), from a copy, so that nothing of the replay lands in the state folder.
journal_replays_to() {
  cp "$JOURNAL" "$WORK/journal.copy"
  replays_to "$WORK/journal.copy" "$1"
}

# again COMMAND: the game started afresh in a new session of 80 x 25, the last one gone.
again() {
  t kill-session -t game >/dev/null 2>&1
  start 80 25 tmux-256color "$1"
}

# continue_at_offer: the offer page of one game shows; C goes on with it.
continue_at_offer() {
  wait_for "A game that was cut short" 10 || return 1
  keys c
  wait_gone "A game that was cut short" 10
}

# What the player sees: the 25 rows, each cell as its character and colours, and where the cursor
# stands. A blank shows its background alone (and its foreground only in reverse), since a blank
# looks the same in every foreground colour and the terminal may have kept any of them there.
seen() {
  t capture-pane -p -e -N -t game | head -25 | LC_ALL=C.UTF-8 awk '
    BEGIN { esc = sprintf("%c", 27) }
    function reset() { fg = "d"; bg = "d"; attrs = "" ; delete on }
    BEGIN { reset() }
    {
      out = ""
      n = length($0)
      for (i = 1; i <= n; i++) {
        c = substr($0, i, 1)
        if (c == esc) {
          end = index(substr($0, i), "m")
          k = split(substr($0, i + 2, end - 3), p, ";")
          if (k == 0) reset()
          for (j = 1; j <= k; j++) {
            code = p[j] + 0
            if (code == 0) reset()
            else if (code == 38) { fg = "5:" p[j + 2]; j += 2 }
            else if (code == 48) { bg = "5:" p[j + 2]; j += 2 }
            else if (code == 39) fg = "d"
            else if (code == 49) bg = "d"
            else if ((code >= 30 && code <= 37) || (code >= 90 && code <= 97)) fg = code
            else if ((code >= 40 && code <= 47) || (code >= 100 && code <= 107)) bg = code
            else if (code == 22) { delete on[1]; delete on[2] }
            else if (code >= 23 && code <= 29) delete on[code - 20]
            else if (code >= 1 && code <= 9) on[code] = 1
          }
          i += end - 1
          continue
        }
        a = ""
        for (x in on) a = a x
        if (c == " ") out = out "[ " bg ((7 in on) ? " " fg : "") "]"
        else out = out "[" c " " fg " " bg " " a "]"
      }
      print out
    }'
  t display-message -p -t game 'cursor #{cursor_x},#{cursor_y} shown #{cursor_flag}'
}

# sees_again FILE: the screen is the one in FILE (within a second: text the game blinks may be in its
# other phase at first).
sees_again() {
  local tries
  for tries in 1 2 3 4 5 6 7 8 9 10; do
    seen >"$1.again"
    cmp -s "$1" "$1.again" && return 0
    sleep 0.1
  done
  fail "the screen is not the one seen before:"
  diff "$1" "$1.again" | cat -v
  return 1
}

# ended_by KILL-COMMAND: the game is ended by the command (given its pid) and is gone within 5 s.
ended_by() {
  local pid
  pid=$(program_pid haulaby)
  [ -n "$pid" ] || { fail "no game to end"; return 1; }
  eval "$1"
  for _ in $(seq 50); do running "$pid" || return 0; sleep 0.1; done
  fail "the game outlived: $1"
  return 1
}

# The last row of the screen that shows anything.
last_row() { screen | head -25 | grep -v '^ *$' | tail -1; }

# wait_for_last_row TEXT [SECONDS]: until the last row that shows anything reads TEXT exactly.
wait_for_last_row() {
  local waited=0 limit=${2:-10}
  while [ "$(last_row)" != "$1" ]; do
    sleep 0.2
    waited=$((waited + 1))
    [ "$waited" -lt $((limit * 5)) ] || { fail "the last row did not read \"$1\" within $limit s"; return 1; }
  done
}

# drive_leg: answers the speed question with 55, and N to every yes-or-no question the road asks (a
# truck stop ahead, say), until the next dashboard asks for a speed.
drive_leg() {
  local before waited=0
  before=$(screen | grep -F "Odometer:")
  keys -l 55
  keys Enter
  while [ "$waited" -lt 300 ]; do
    sleep 0.2
    waited=$((waited + 1))
    case "$(last_row)" in
      *"(Y or N)?") keys n ;;
      "How fast do you wish to go (20-100)?")
        [ "$(screen | grep -F "Odometer:")" != "$before" ] && return 0 ;;
    esac
  done
  fail "the next dashboard did not come within 60 s"
  return 1
}
