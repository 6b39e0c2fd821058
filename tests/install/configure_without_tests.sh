#!/usr/bin/env bash
# With BUILD_TESTING off the project configures as `make play` does, without GoogleTest, which may
# then be missing altogether.
. "$(dirname "$0")/install_lib.sh"
SOURCE=$2
SHOT=

cmake -G "Unix Makefiles" -S "$SOURCE" -B "$SCRATCH/build" -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  >"$SCRATCH/configure.log" 2>&1 || {
  fail "configuring without the tests failed:"
  cat "$SCRATCH/configure.log"
  finish
}
found=$(grep -i gtest "$SCRATCH/build/CMakeCache.txt" | grep -v '^CMAKE_DISABLE_FIND_PACKAGE_GTest:')
[ -z "$found" ] || fail "the cache mentions GoogleTest: $found"
cmake --build "$SCRATCH/build" --target help >"$SCRATCH/targets"
grep -qx '\.\.\. haulaby' "$SCRATCH/targets" || fail "no haulaby target: $(cat "$SCRATCH/targets")"
grep -qx '\.\.\. haulaby-replay' "$SCRATCH/targets" || fail "no haulaby-replay target"
grep -E '_tests$' "$SCRATCH/targets" && fail "test programs are still built"
finish
