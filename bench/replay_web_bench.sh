#!/bin/sh
# How much slower the replay runner is as WebAssembly under node than natively, on the same scripts:
# the long generated game (bench/long_game.script, three trips that the soak's random player made)
# and the end-to-end scripts of tests/scripts/. Run after the default build and `make web`.
#
#   bench/replay_web_bench.sh [runs]
#
# Each program plays each script `runs` times (11 by default); the median wall time counts. The
# start-up is a run that the runner refuses at once (a script of one unknown directive): the time
# to start the program and end it, with nothing played. A replay's own time is its run's less that
# start-up, and the ratio of those is the one printed last.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
native=$root/build/haulaby-replay
web=$root/build-web/haulaby-replay.js
runs=${1:-11}
for program in "$native" "$web"; do
  if [ ! -f "$program" ]; then
    echo "replay_web_bench.sh: $program is missing: the default build and make web build it" >&2
    exit 1
  fi
done
command -v node >/dev/null || { echo "replay_web_bench.sh: node is missing" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "kee n" >"$work/refused.script"

# median_ms SCRIPT COMMAND...: the median wall time of `runs` runs, in milliseconds.
median_ms() {
  script=$1
  shift
  i=0
  while [ "$i" -lt "$runs" ]; do
    start=$(date +%s%N)
    "$@" "$script" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
    i=$((i + 1))
  done | sort -n | awk '{ t[NR] = $1 } END { printf "%.1f", t[int((NR + 1) / 2)] / 1000 }'
}

native_start=$(median_ms "$work/refused.script" "$native")
web_start=$(median_ms "$work/refused.script" node "$web")
printf '%-28s %10s %10s %8s\n' "script" "native ms" "node ms" "ratio"
row() { awk -v name="$1" -v n="$2" -v w="$3" 'BEGIN { printf "%-28s %10.1f %10.1f %8.1f\n", name, n, w, w / n }'; }
row "(start-up)" "$native_start" "$web_start"

long=$root/bench/long_game.script
long_native=$(median_ms "$long" "$native")
long_web=$(median_ms "$long" node "$web")
row long_game "$long_native" "$long_web"

# The end-to-end scripts are short: their runs are mostly start-up.
native_total=0
web_total=0
count=0
for script in "$root"/tests/scripts/*.script; do
  n=$(median_ms "$script" "$native")
  w=$(median_ms "$script" node "$web")
  native_total=$(awk -v a="$native_total" -v b="$n" 'BEGIN { print a + b }')
  web_total=$(awk -v a="$web_total" -v b="$w" 'BEGIN { print a + b }')
  count=$((count + 1))
  row "$(basename "$script" .script)" "$n" "$w"
done
row "tests/scripts ($count, summed)" "$native_total" "$web_total"
awk -v n="$long_native" -v w="$long_web" -v ns="$native_start" -v ws="$web_start" 'BEGIN {
  printf "WebAssembly/native replay ratio on the long game: %.1f (%.1f ms against %.1f ms; whole runs, start-up included: %.1f)\n",
    (w - ws) / (n - ns), w - ws, n - ns, w / n
}'
