#!/bin/sh
# run_fuzzer.sh FUZZER SEED_CORPUS WORK_CORPUS ARTIFACT_PREFIX
# Runs one fuzz target for FUZZ_SECONDS (default 20) from the seed corpus of the repository, with the
# new inputs it finds in WORK_CORPUS, so the repository is never written. A short run starts afresh
# each time, so that it stays short; with FUZZ_KEEP_CORPUS=1 (`make fuzz`) a run goes on from what
# the runs before it found. Fails when the target crashed, leaked, hung or broke a rule; the input
# that did it is kept as ARTIFACT_PREFIX-crash-* (or -leak-, -timeout-, -oom-) and named in the output.
set -eu
fuzzer=$1 seeds=$2 work=$3 prefix=$4
[ "${FUZZ_KEEP_CORPUS:-0}" = 1 ] || rm -rf "$work"
mkdir -p "$work"
# -timeout: an input that runs for seconds is a hang (every input is capped at a few thousand keys).
exec "$fuzzer" -max_total_time="${FUZZ_SECONDS:-20}" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$prefix-" "$work" "$seeds"
