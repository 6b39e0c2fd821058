#!/bin/sh
# replay_check.sh SOAK REPLAY SEED...
# The replay script that the soak writes for a game plays that game again: haulaby-replay, playing the
# script of each seed, ends as the soak saw the game end (and, the script being strict, draws no value
# more or less than the game did).
set -eu
soak=$1 replay=$2
shift 2
status=0
for seed in "$@"; do
  script=$("$soak" script "$seed")
  expected=$(printf '%s\n' "$script" | sed -n 's/^# the soak.s end: //p')
  actual=$(printf '%s\n' "$script" | "$replay" - | tail -n 1 | sed 's/^=== end: //')
  if [ "$expected" != "$actual" ]; then
    echo "game $seed: the soak saw '$expected', its replay ended with '$actual'"
    status=1
  fi
done
exit $status
