#!/usr/bin/env bash
# Installs the Debian packages that building (and, with --with-tests, testing) the game needs,
# when they are missing. On other systems it names what to install and stops.
set -euo pipefail

# --with-web: also the web page (emscripten, and the acorn module its optimiser loads).
# --with-tests: also what the tests need: tmux, the web page's build, and headless Chromium with npm for
# the page's test driver.
with_web=false
with_tests=false
for option in "$@"; do
  case $option in
    --with-web) with_web=true ;;
    --with-tests) with_tests=true; with_web=true ;;
    *) echo "ensure-deps.sh: unknown option $option" >&2; exit 2 ;;
  esac
done

packages=(g++ cmake make pkg-config gzip console-data libncurses-dev libsdl2-dev libpng-dev libgtest-dev libgmock-dev)
why="to build the game (compiler, CMake, the PC screen font, ncurses for the terminal, SDL2 for sound, libpng for pictures of the screen, GoogleTest for the tests)"
if $with_web; then
  packages+=(emscripten node-acorn)
  why+=", emscripten for the web page"
fi
if $with_tests; then
  packages+=(tmux chromium)
  # node may come from elsewhere with its own npm, which Debian's npm package would clash with.
  command -v npm >/dev/null 2>&1 || packages+=(npm)
  why+=", tmux for the terminal tests and Chromium with npm for the page's test"
fi

if ! command -v dpkg-query >/dev/null 2>&1; then
  for tool in g++ cmake make pkg-config gzip; do
    command -v "$tool" >/dev/null 2>&1 || {
      echo "haulaby: please install: a C++20 compiler, CMake 3.25+, make, pkg-config, gzip, ncurses (wide-character)" \
           "development files, SDL2 and libpng development files (optional, for sound and haulaby-shot), GoogleTest, tmux for the tests," \
           "the 8 x 16 PC font default8x16.psf.gz (console-data; give its path as -DHAULABY_PC_FONT=...)," \
           "and emscripten for the web page (optional), with Chromium and npm for its test." >&2
      exit 1
    }
  done
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "haulaby: installing ${missing[*]} ${why}." >&2
if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "haulaby: please install these packages as root: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
