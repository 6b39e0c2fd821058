# Helpers for the tests of what `make install` and `make package` put on a system. Each test sources
# this file with the build folder as its first argument and "shot" as its second when haulaby-shot
# is built; it gets a scratch folder of its own, removed again on exit.

set -u
BUILD=$1
SHOT=${2:-}
SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/haulaby-$(basename "$0" .sh).XXXXXX")
trap 'rm -rf "$SCRATCH"' EXIT
FAILURES=0

fail() {
  echo "FAIL: $*"
  FAILURES=$((FAILURES + 1))
}

# needs TOOL PACKAGE: skips the test (status 77) when TOOL is missing.
needs() {
  command -v "$1" >/dev/null 2>&1 && return 0
  echo "SKIP: $1 is not installed (make test installs it; or apt-get install $2)"
  exit 77
}

# Every file an installation holds, relative to its prefix, the programs in PROGRAMS_DIR.
expected_files() {
  local programs=${1:-bin}
  {
    echo "$programs/haulaby"
    echo "$programs/haulaby-replay"
    if [ "$SHOT" = shot ]; then
      echo "$programs/haulaby-shot"
      echo share/man/man6/haulaby-shot.6.gz
      for size in 32 64 128 256; do echo "share/icons/hicolor/${size}x${size}/apps/haulaby.png"; done
    fi
    echo share/applications/haulaby.desktop
    echo share/metainfo/net.haulaby.Haulaby.metainfo.xml
    echo share/man/man6/haulaby.6.gz
    echo share/man/man6/haulaby-replay.6.gz
    echo share/doc/haulaby/README.md
    echo share/doc/haulaby/LICENSE
    echo share/doc/haulaby/copyright
    echo share/doc/haulaby/changelog.gz
  } | sort
}

# install_into PREFIX: cmake --install of the build folder there, quietly.
install_into() {
  cmake --install "$BUILD" --prefix "$1" >"$SCRATCH/install.log" 2>&1 || {
    fail "cmake --install failed:"
    cat "$SCRATCH/install.log"
    return 1
  }
}

finish() {
  if [ "$FAILURES" -gt 0 ]; then
    echo "$(basename "$0" .sh): $FAILURES failure(s)"
    exit 1
  fi
  echo "$(basename "$0" .sh): passed"
  exit 0
}
