#!/bin/sh
# The runner reads a script as the game asks for its keys, in bounded memory, and refuses a line or a
# script beyond its limits (status 2, nothing played) instead of reading on; an idle count without
# end does not hold it either.
#   limits_check.sh REPLAY WORKDIR KEYS MEMORY_KB
# KEYS: how many keys the long script types; MEMORY_KB: the virtual memory the runner plays it in
# (ulimit -v), or "none" where a limit cannot be set (a sanitizer's runtime, node).
replay=$1 work=$2 keys=$3 memory=$4
mkdir -p "$work" && cd "$work" || exit 1
# A runner that is not there (the web build's, before make web) says so, for the test to be skipped.
"$replay" --version > /dev/null 2> present.err || { cat present.err; exit 1; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# refused NAME MESSAGE: the run of case NAME ended with status 2, MESSAGE and no transcript.
refused() {
  [ "$status" -eq 2 ] || fail "$1: exit status $status, expected 2"
  grep -qxF -- "$2" "$1.err" || { fail "$1: no message '$2':"; head -c 300 "$1.err"; }
  [ ! -s "$1.out" ] || fail "$1: something was played"
}

awk 'BEGIN { printf "keys "; for (i = 0; i <= 1048576; i++) printf "x"; print "" }' > long_line.script
timeout 60 "$replay" long_line.script > long_line.out 2> long_line.err
status=$?
refused long_line "haulaby-replay: line 1: a line of more than 1048576 bytes"

timeout 60 "$replay" /dev/zero > zeros.out 2> zeros.err
status=$?
refused zeros "haulaby-replay: line 1: a line of more than 1048576 bytes"

# Comments without end on standard input: valid lines, but more of them than a script may hold.
yes '# a comment' | timeout 120 "$replay" - > endless.out 2> endless.err
status=$?
refused endless "haulaby-replay: line 5592406: a script of more than 67108864 bytes"

awk 'BEGIN { printf "keys a\nahead keys "; for (i = 0; i < 4097; i++) printf "y"; print "" }' > ahead.script
"$replay" ahead.script > ahead.out 2> ahead.err
status=$?
refused ahead "haulaby-replay: line 2: more than 4096 keys typed ahead at once"

# Many keys, a thousand a line, which the title's space-bar wait reads and passes over.
awk -v keys="$keys" 'BEGIN {
  line = ""; for (i = 0; i < 1000; i++) line = line "x"
  for (n = 0; n < keys; n += 1000) print "keys " line
  print "keys \\s"
}' > many_keys.script
if [ "$memory" = none ]; then
  timeout 120 "$replay" many_keys.script > many_keys.out 2> many_keys.err
else
  (ulimit -v "$memory" && exec timeout 120 "$replay" many_keys.script) > many_keys.out 2> many_keys.err
fi
status=$?
[ "$status" -eq 0 ] || { fail "many_keys: exit status $status, expected 0"; head -c 300 many_keys.err; }
[ "$(tail -n 1 many_keys.out)" = "=== end: out of keys" ] || fail "many_keys: the run did not end out of keys"
# A screen before every line of keys, then the title's pause after the space bar, then the end.
screens=$(grep -c '^=== screen ' many_keys.out)
[ "$screens" -eq $((keys / 1000 + 3)) ] || fail "many_keys: $screens screens, expected $((keys / 1000 + 3))"

# An idle count the game cannot use up: with no key after it the run ends at the first key wait (it
# took minutes of flickering title when every read was played out).
echo "idle 2147483647" > endless_idle.script
timeout 20 "$replay" endless_idle.script > endless_idle.out 2> endless_idle.err
status=$?
[ "$status" -eq 0 ] || fail "endless_idle: exit status $status, expected 0"
[ "$(tail -n 1 endless_idle.out)" = "=== end: out of keys" ] || fail "endless_idle: the run did not end out of keys"

[ $failures -eq 0 ] && echo "haulaby-replay: every limit holds"
exit $failures
