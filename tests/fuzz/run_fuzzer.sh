#!/bin/sh
# run_fuzzer.sh FUZZER SEED_CORPUS WORK_CORPUS ARTIFACT_PREFIX
# Runs one fuzz target for FUZZ_SECONDS (default 20) over the seed corpus of the repository and the
# corpus it grew in earlier runs; new inputs go to the latter, so the repository is never written.
# Fails when the target crashed, leaked, hung or broke a rule; the input that did it is kept as
# ARTIFACT_PREFIX-crash-* (or -leak-, -timeout-, -oom-) and named in the output.
set -eu
fuzzer=$1 seeds=$2 work=$3 prefix=$4
mkdir -p "$work"
# -timeout: an input that runs for seconds is a hang (every input is capped at a few thousand keys).
exec "$fuzzer" -max_total_time="${FUZZ_SECONDS:-20}" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$prefix-" "$work" "$seeds"
