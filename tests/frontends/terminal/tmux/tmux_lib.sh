# Helpers for driving a program in tmux, a real pseudo-terminal, and reading what a player sees.
# Each test sources this file and gets its own tmux server (socket), removed again on exit.

set -u

if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIP: tmux is not installed (make test installs it; or apt-get install tmux)"
  exit 77
fi

# What a player with a UTF-8 terminal sees, whatever locale the tests were started in.
export LC_ALL=C.UTF-8
unset TMUX  # the tests' own servers are separate from any session they are started in
# Without a terminal the game would choose a window where a graphical display is named; these tests
# are about the terminal, wherever they are run.
unset DISPLAY WAYLAND_DISPLAY
TEST_NAME=$(basename "$0" .sh)
SOCKET="haulaby-$TEST_NAME-$$"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/haulaby-$TEST_NAME.XXXXXX")
FAILURES=0

cleanup() {
  tmux -L "$SOCKET" kill-server >/dev/null 2>&1
  rm -rf "$WORK"
}
trap cleanup EXIT

printf 'set -g status off\nset -g escape-time 0\nset -g default-terminal tmux-256color\n' >"$WORK/tmux.conf"

t() { tmux -L "$SOCKET" -f "$WORK/tmux.conf" "$@"; }

# start COLUMNS ROWS TERM COMMAND: runs COMMAND in a shell in a fresh session of that size. The
# shell prints a marker first, records the exit status and `stty -a` afterwards, and stays.
# Sound is kept off (no device is asked for), so tests are silent and the game runs on one thread;
# what the game keeps (its log of standard error) is kept in the test's own folder.
start() {
  local columns=$1 rows=$2 term=$3 command=$4
  rm -f "$WORK/status" "$WORK/stty"
  cat >"$WORK/run.sh" <<SCRIPT
echo SHELL-WAS-HERE
TERM=$term SDL_AUDIODRIVER=haulaby-test-none XDG_STATE_HOME=$WORK/state $command
echo "status=\$?" >"$WORK/status"
stty -a >"$WORK/stty"
echo SHELL-IS-BACK
exec sleep 600
SCRIPT
  # A server just told to quit may still be going away and refuse the new session: try again.
  local attempt
  for attempt in 1 2 3 4 5 6 7 8 9 10; do
    t new-session -d -s game -x "$columns" -y "$rows" "sh $WORK/run.sh" 2>/dev/null && return 0
    sleep 0.2
  done
  t new-session -d -s game -x "$columns" -y "$rows" "sh $WORK/run.sh"
}

fail() {
  echo "FAIL: $*"
  echo "--- screen:"
  t capture-pane -p -t game 2>/dev/null
  echo "---"
  FAILURES=$((FAILURES + 1))
}

screen() { t capture-pane -p -t game; }
screen_colours() { t capture-pane -p -e -t game; }
# row N of the pane (1-based), as text
row() { screen | sed -n "${1}p"; }

# wait_for TEXT [SECONDS]: until TEXT appears on the screen
wait_for() {
  local text=$1 limit=${2:-10} waited=0
  while ! screen | grep -qF -- "$text"; do
    sleep 0.2
    waited=$((waited + 1))
    if [ "$waited" -ge $((limit * 5)) ]; then
      fail "\"$text\" did not appear within $limit s"
      return 1
    fi
  done
}

# wait_for_row N TEXT [SECONDS]: until row N reads TEXT exactly
wait_for_row() {
  local number=$1 text=$2 limit=${3:-10} waited=0
  while [ "$(row "$number")" != "$text" ]; do
    sleep 0.2
    waited=$((waited + 1))
    if [ "$waited" -ge $((limit * 5)) ]; then
      fail "row $number did not read \"$text\" within $limit s"
      return 1
    fi
  done
}

# wait_gone TEXT [SECONDS]: until TEXT has left the screen
wait_gone() {
  local text=$1 limit=${2:-10} waited=0
  while screen | grep -qF -- "$text"; do
    sleep 0.2
    waited=$((waited + 1))
    if [ "$waited" -ge $((limit * 5)) ]; then
      fail "\"$text\" was still there after $limit s"
      return 1
    fi
  done
}

# marked SGR: the pane's cells row by row, "B" where a cell has the SGR attribute (1 bold, 4
# underline, 5 blink, 7 reverse) or background colour (40..47, 100..107) and "." elsewhere.
# capture-pane -e gives only the changes of attributes, carried on from row to row, and -N keeps
# the blanks at the end of each row.
marked() {
  t capture-pane -p -e -N -t game | LC_ALL=C awk -v want="$1" '
    BEGIN { esc = sprintf("%c", 27) }
    function reset() { bg = ""; split("", on) }
    {
      out = ""
      for (i = 1; i <= length($0); i++) {
        c = substr($0, i, 1)
        if (c == esc) {
          end = index(substr($0, i), "m")
          n = split(substr($0, i + 2, end - 3), p, ";")
          if (n == 0) reset()
          for (k = 1; k <= n; k++) {
            code = p[k] + 0
            if (code == 0) reset()
            else if (code == 49) bg = ""
            else if (code == 48) { bg = "48;5;" p[k + 2]; k += 2 }
            else if (code == 38) k += 2
            else if ((code >= 40 && code <= 47) || (code >= 100 && code <= 107)) bg = code
            else if (code == 22) { delete on[1]; delete on[2] }
            else if (code >= 23 && code <= 29) delete on[code - 20]
            else if (code >= 1 && code <= 9) on[code] = 1
          }
          i += end - 1
        } else if (c < "\200" || c > "\277") {  # a UTF-8 character counts once, by its first byte
          out = out ((bg == want || want in on) ? "B" : ".")
        }
      }
      print out
    }'
}

# marked_row N SGR: row N of `marked SGR`, without the unmarked cells at its end
marked_row() { marked "$2" | sed -n "${1}p" | sed 's/\.*$//'; }

keys() { t send-keys -t game "$@"; }

# program_pid NAME: the pid of the program started by start, or nothing once it has ended.
program_pid() {
  pgrep -P "$(t display-message -p -t game '#{pane_pid}')" -x "$1"
}

# running PID: the process exists and has not ended (a zombie has ended; whoever reaps it may be slow).
running() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
  case "$state" in Z*) return 1 ;; esac
  return 0
}

# Context switches of every thread of a process so far: each wake-up from a wait counts one.
wakeups() {
  local total=0 n
  for status in /proc/"$1"/task/*/status; do
    for n in $(awk '/ctxt_switches/ {print $2}' "$status" 2>/dev/null); do total=$((total + n)); done
  done
  echo "$total"
}

# expect_status N: the program ended with status N within 2 seconds
expect_status() {
  local waited=0
  while [ ! -s "$WORK/status" ] && [ "$waited" -lt 20 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  if [ ! -s "$WORK/status" ]; then
    fail "the program did not end"
    return 1
  fi
  grep -qx "status=$1" "$WORK/status" || fail "ended with $(cat "$WORK/status"), expected status=$1"
}

# The terminal is as the shell wants it: echo, line editing, signals, output processing, a visible
# cursor, the shell's own screen.
expect_sane_terminal() {
  local waited=0
  while ! screen | grep -qF SHELL-IS-BACK && [ "$waited" -lt 20 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  local settings
  settings=$(tr ' ;' '\n\n' <"$WORK/stty")
  for flag in echo icanon isig iexten icrnl opost onlcr; do
    echo "$settings" | grep -qx -- "$flag" || fail "stty shows -$flag after the end"
  done
  [ "$(t display-message -p -t game '#{alternate_on}')" = 0 ] || fail "still on the alternate screen"
  [ "$(t display-message -p -t game '#{cursor_flag}')" = 1 ] || fail "the cursor is hidden"
  screen | grep -qF SHELL-WAS-HERE || fail "the shell's screen did not come back"
}

finish() {
  if [ "$FAILURES" -gt 0 ]; then
    echo "$TEST_NAME: $FAILURES failure(s)"
    exit 1
  fi
  echo "$TEST_NAME: passed"
  exit 0
}
