#!/bin/sh
# How much slower the replay is as WebAssembly under node than natively, on the same scripts: the long
# generated game (bench/long_game.script, three trips that the soak's random player made) and the
# end-to-end scripts of tests/scripts/. Run after the default build and `make web`; it builds the
# timing program of bench/replay_timing.cpp in both.
#
#   bench/replay_web_bench.sh [runs]
#
# In the program: replay_timing plays each script 10 times in one process as haulaby-replay does
# (checked, played, the transcript written to /dev/null) and gives the first play, which is what a run
# of the runner costs besides its start-up, and the fastest later one; of `runs` (21 by default) such
# processes the fastest of each counts, the ones least disturbed by whatever else the machine does.
# Whole runs: haulaby-replay itself, the fastest of `runs` runs, and its start-up, a run that it
# refuses at once (a script of one unknown directive).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-21}
native=$root/build/haulaby-replay
web=$root/build-web/haulaby-replay.js
for program in "$native" "$web"; do
  if [ ! -f "$program" ]; then
    echo "replay_web_bench.sh: $program is missing: the default build and make web build it" >&2
    exit 1
  fi
done
command -v node >/dev/null || { echo "replay_web_bench.sh: node is missing" >&2; exit 1; }
cmake --build "$root/build" --target replay_timing >/dev/null
cmake --build "$root/build-web" --target replay-timing >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "kee n" >"$work/refused.script"
long=$root/bench/long_game.script

# In the program: "name first later" for the long game and for the end-to-end scripts summed, each
# the fastest of `runs` processes.
timings() {
  i=0
  while [ "$i" -lt "$runs" ]; do
    "$@" 10 "$long" "$root"/tests/scripts/*.script |
      awk '$1 == "long_game.script" { print "long_game", $2, $3; next } { first += $2; later += $3; n++ }
           END { print "tests/scripts(" n ",summed)", first, later }'
    i=$((i + 1))
  done | awk '!($1 in first) || $2 < first[$1] { first[$1] = $2 } !($1 in later) || $3 < later[$1] { later[$1] = $3 }
              END { for (name in first) print name, first[name], later[name] }' | sort
}
timings "$root/build/bench/replay_timing" >"$work/native"
timings node "$root/build-web/replay-timing.js" >"$work/web"
echo "In the program, in ms (first play; fastest of the 9 after it; the fastest of $runs processes each):"
printf '%-26s %12s %12s %6s %12s %12s %6s\n' script "native first" "node first" ratio "native later" "node later" ratio
join "$work/native" "$work/web" | awk '{ printf "%-26s %12.1f %12.1f %6.1f %12.1f %12.1f %6.1f\n", $1, $2, $4, $4 / $2, $3, $5, $5 / $3 }'

# fastest_ms SCRIPT COMMAND...: the shortest wall time of `runs` runs, in milliseconds.
fastest_ms() {
  script=$1
  shift
  i=0
  while [ "$i" -lt "$runs" ]; do
    start=$(date +%s%N)
    "$@" "$script" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
    i=$((i + 1))
  done | sort -n | head -n 1 | awk '{ printf "%.1f", $1 / 1000 }'
}
native_start=$(fastest_ms "$work/refused.script" "$native")
web_start=$(fastest_ms "$work/refused.script" node "$web")
native_long=$(fastest_ms "$long" "$native")
web_long=$(fastest_ms "$long" node "$web")
echo "Whole runs of haulaby-replay, in ms (the fastest of $runs):"
printf '%-26s %12s %12s %6s\n' run native node ratio
awk -v n="$native_start" -v w="$web_start" 'BEGIN { printf "%-26s %12.1f %12.1f %6.1f\n", "start-up", n, w, w / n }'
awk -v n="$native_long" -v w="$web_long" 'BEGIN { printf "%-26s %12.1f %12.1f %6.1f\n", "long_game", n, w, w / n }'

awk '$1 == "long_game" { print }' "$work/native" "$work/web" | tr '\n' ' ' |
  awk -v n="$native_long" -v w="$web_long" '{
    printf "WebAssembly/native replay ratio on the long game: %.1f for its first play in the program, %.1f for later plays; %.1f for a whole run, node'"'"'s start-up included\n",
      $5 / $2, $6 / $3, w / n
  }'
