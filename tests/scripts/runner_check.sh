#!/bin/sh
# The replay runner's command line and its ways of failing: --help and --version, refused
# arguments, a script that is a directory or missing, a transcript that cannot be written.
#   runner_check.sh REPLAY SCRIPT WORKDIR
replay=$1 script=$2 work=$3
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
says help out "Usage: haulaby-replay [SCRIPT]"
quiet help err
run 0 version --version
grep -qx 'haulaby-replay [0-9][0-9.]*' version.out || fail "version: no version line"

for refused in "unknown --bogus" "short -x" "valued --help=yes" "two $script $script"; do
  set -- $refused
  name=$1
  shift
  run 2 "$name" "$@"
  says "$name" err "Usage: haulaby-replay [SCRIPT]"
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

[ $failures -eq 0 ] && echo "haulaby-replay: all cases as expected"
exit $failures
