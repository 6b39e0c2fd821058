#!/bin/sh
# The replay runner's command line and its ways of failing: --help and --version, refused
# arguments, a script that is a directory or missing, a transcript that cannot be written; and the
# screen checks of a journal, which hold as it replays, and the first of them that does not when the
# journal is altered.
#   runner_check.sh REPLAY SCRIPT JOURNAL WORKDIR
replay=$1 script=$2 journal=$3 work=$4
mkdir -p "$work" && cd "$work" || exit 1
# A runner that is not there (the web build's, before make web) says so, for the test to be skipped.
"$replay" --version > /dev/null 2> present.err || { cat present.err; exit 1; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run EXPECTED_STATUS NAME ARGS...: the status must be EXPECTED_STATUS; the output goes to NAME.out
# and NAME.err.
run() {
  expected=$1 name=$2
  shift 2
  "$replay" "$@" > "$name.out" 2> "$name.err"
  status=$?
  [ "$status" -eq "$expected" ] || { fail "$name: exit status $status, expected $expected"; cat "$name.err"; }
}
# says NAME FILE TEXT: FILE of case NAME holds the line TEXT.
says() { grep -qxF -- "$3" "$1.$2" || { fail "$1: no line '$3' in its $2:"; cat "$1.$2"; }; }
quiet() { [ ! -s "$1.$2" ] || { fail "$1: something on its $2:"; head -n 3 "$1.$2"; }; }

run 0 help --help
says help out "Usage: haulaby-replay [--spoken] [SCRIPT]"
quiet help err
run 0 version --version
grep -qx 'haulaby-replay [0-9][0-9.]*' version.out || fail "version: no version line"

for refused in "unknown --bogus" "short -x" "valued --help=yes" "two $script $script"; do
  set -- $refused
  name=$1
  shift
  run 2 "$name" "$@"
  says "$name" err "Usage: haulaby-replay [--spoken] [SCRIPT]"
  quiet "$name" out
done
says unknown err "haulaby-replay: unknown option '--bogus'"
says valued err "haulaby-replay: --help takes no value"
says two err "haulaby-replay: unexpected argument '$script'"

mkdir -p folder
run 2 folder folder/
says folder err "haulaby-replay: cannot read 'folder/': Is a directory"
quiet folder out
run 2 missing "no such script"
says missing err "haulaby-replay: cannot read 'no such script': No such file or directory"

# A full disk: the transcript is not written, and the run says so.
if [ -c /dev/full ]; then
  "$replay" "$script" > /dev/full 2> full.err
  status=$?
  [ "$status" -eq 1 ] || fail "full: exit status $status, expected 1"
  says full err "haulaby-replay: cannot write the transcript: No space left on device"
fi

# A journal's checks hold: nothing is said, and the transcript is the one of its keys and draws alone.
run 0 checked "$journal"
quiet checked err
grep -v '^#' "$journal" > plain.script
run 0 plain plain.script
cmp -s checked.out plain.out || fail "checked: the checks changed the transcript"
# The eighth check altered, and a later one: the first is reported, the run goes on as before.
awk '/^# haulaby screen / && ++n == 8 { $4 = "0123456789abcdef" } /^# haulaby screen / && n == 12 { $4 = "fedcba9876543210" } { print }' \
  "$journal" > altered.journal
line=$(grep -n '^# haulaby screen 0123456789abcdef$' altered.journal | cut -d: -f1)
run 0 altered altered.journal
says altered err "haulaby-replay: differs after key 19 (Monday 12 Noon, 2573 miles to go), line $line: the screen is not the one the journal saw"
[ "$(wc -l < altered.err)" -eq 1 ] || fail "altered: more than the first difference said"
cmp -s checked.out altered.out || fail "altered: the transcript is not the same"

[ $failures -eq 0 ] && echo "haulaby-replay: all cases as expected"
exit $failures
