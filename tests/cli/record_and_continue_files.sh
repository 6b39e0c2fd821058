#!/usr/bin/env bash
# The files of --record and --continue that cannot be used are refused at once, in one line, with
# status 1, before the game touches the screen (here, before it finds that it has no terminal): a FIFO
# that nobody reads (which would hold the game before its screen), a device such as /dev/full, a file
# that another game is writing, a file to continue that is not there. An existing file given to
# --record is left as it is by a game that never starts.
set -u
GAME=$1
WORK=$(mktemp -d "${TMPDIR:-/tmp}/haulaby-record-files.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
FAILURES=0
fail() {
  echo "FAIL: $*"
  FAILURES=$((FAILURES + 1))
}

# refused MESSAGE ARGUMENTS...: the game says MESSAGE on standard error alone, within 5 s, status 1.
refused() {
  local message=$1
  shift
  (cd "$WORK" && XDG_STATE_HOME="$WORK/state" timeout 5 "$GAME" "$@" </dev/null >"$WORK/out" 2>"$WORK/err")
  local status=$?
  [ "$status" -eq 1 ] || fail "$*: status $status, not 1 (124: it hung)"
  [ "$(cat "$WORK/err")" = "$message" ] || fail "$*: said '$(cat "$WORK/err")', not '$message'"
  [ -s "$WORK/out" ] && fail "$*: wrote to standard output: $(cat "$WORK/out")"
}

mkfifo "$WORK/fifo"
refused "haulaby: cannot record the game: 'fifo' is no regular file" --record fifo
refused "haulaby: cannot record the game: '/dev/full' is no regular file" --record /dev/full
refused "haulaby: cannot continue: 'fifo' is no regular file" --continue fifo
refused "haulaby: cannot continue: cannot open 'gone.txt': No such file or directory" --continue gone.txt

printf 'an old record\n' >"$WORK/old.txt"
refused "haulaby: standard input is not a terminal" --record old.txt
[ "$(cat "$WORK/old.txt")" = "an old record" ] || fail "the existing record file was changed: $(cat "$WORK/old.txt")"

refused "haulaby: cannot record the game into the file it continues, './old.txt'" --continue old.txt --record ./old.txt

# A file that a running game writes is held by it (flock), as this shell holds it here.
if command -v flock >/dev/null 2>&1; then
  exec 9<>"$WORK/old.txt"
  flock 9
  refused "haulaby: cannot record the game: 'old.txt' is being written by another game" --record old.txt 9>&-
  refused "haulaby: cannot continue: 'old.txt' is being written by another game" --continue old.txt 9>&-
  exec 9>&-
fi

[ "$FAILURES" -eq 0 ] || { echo "record_and_continue_files: $FAILURES failure(s)"; exit 1; }
echo "record_and_continue_files: passed"
