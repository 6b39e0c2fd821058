#!/bin/sh
# Runs haulaby-replay on one script and checks the outcome.
#
#   replay_check.sh transcript REPLAY SCRIPT EXPECTED ACTUAL
#     the transcript must equal EXPECTED byte for byte; the actual one is always left in ACTUAL.
#   replay_check.sh spoken REPLAY SCRIPT EXPECTED ACTUAL
#     the same for what haulaby-replay --spoken writes: the stream a player hears.
#   replay_check.sh unusable REPLAY SCRIPT EXPECTED_STDERR
#     the run must exit 2 with nothing on standard output and exactly EXPECTED_STDERR on standard error.
#
# The expected files are never written here: they are read against the game's rules and committed by hand.

mode=$1
replay=$2
script=$3

first_differences() {
  awk -v limit=5 '
    FILENAME == ARGV[1] { want[FNR] = $0; wanted = FNR; next }
    {
      got = FNR
      if (shown < limit && (FNR > wanted || want[FNR] != $0)) {
        shown++
        printf "line %d:\n  expected: %s\n  actual:   %s\n", FNR, (FNR > wanted ? "(no line)" : want[FNR]), $0
      }
    }
    END {
      for (n = got + 1; n <= wanted && shown < limit; n++) {
        shown++
        printf "line %d:\n  expected: %s\n  actual:   (no line)\n", n, want[n]
      }
      if (shown == 0) print "the lines agree; the files differ in their line ends"
    }
  ' "$1" "$2"
}

case $mode in
transcript|spoken)
  expected=$4
  actual=$5
  if [ "$mode" = spoken ]; then "$replay" --spoken "$script"; else "$replay" "$script"; fi > "$actual"
  status=$?
  if [ ! -f "$expected" ]; then
    echo "no expected transcript $expected"
    echo "the transcript of this run is in $actual: read it against the game's rules and, once it is right,"
    echo "copy it to $expected and commit it for review"
    exit 1
  fi
  if [ "$status" -ne 0 ]; then
    echo "$(basename "$replay") exited with status $status"
    exit 1
  fi
  if cmp -s "$expected" "$actual"; then
    exit 0
  fi
  echo "the transcript differs from $expected (this run's transcript is in $actual)"
  first_differences "$expected" "$actual"
  exit 1
  ;;
unusable)
  expected=$4
  out=$(mktemp) && err=$(mktemp) || exit 1
  trap 'rm -f "$out" "$err"' EXIT
  "$replay" "$script" > "$out" 2> "$err"
  status=$?
  failed=0
  if [ "$status" -ne 2 ]; then
    echo "haulaby-replay exited with status $status, not 2"
    failed=1
  fi
  if [ -s "$out" ]; then
    echo "haulaby-replay played something of an unusable script:"
    head -n 3 "$out"
    failed=1
  fi
  if ! cmp -s "$expected" "$err"; then
    echo "standard error differs from $expected"
    first_differences "$expected" "$err"
    failed=1
  fi
  exit $failed
  ;;
*)
  echo "replay_check.sh: unknown mode '$mode'"
  exit 1
  ;;
esac
