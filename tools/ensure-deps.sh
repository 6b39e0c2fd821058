#!/usr/bin/env bash
# Installs the Debian packages that building (and, with --with-tests, testing) the game needs,
# when they are missing. On other systems it names what to install and stops.
set -euo pipefail

# To build and play: the compiler and build tools, gzip for the manual pages, the PC screen font,
# ncurses for the terminal, SDL2 for the window and sound, libpng for pictures of the screen (haulaby-shot, the icons).
packages=(g++ cmake make pkg-config gzip console-data libncurses-dev libsdl2-dev libpng-dev)
why="to build the game (compiler, CMake, the PC screen font, ncurses for the terminal, SDL2 for the window and sound, libpng for pictures of the screen)"
for option in "$@"; do
  case "$option" in
    --with-tests)
      # GoogleTest, tmux for the terminal tests, Xvfb, xdotool and the X11 headers for the window tests,
      # the checkers of what is installed and packaged and the tools that build the Debian package
      # (debhelper, ninja), clang with its libFuzzer and sanitizer runtimes for the fuzz targets; the web
      # page's build and the three browser engines for its tests (Chromium, Firefox, and WebKit through
      # its WebDriver), whose driver npm installs.
      packages+=(libgtest-dev libgmock-dev tmux xvfb xdotool libx11-dev desktop-file-utils appstream lintian man-db
                 dpkg-dev debhelper ninja-build file clang libclang-rt-14-dev)
      packages+=(emscripten node-acorn chromium firefox-esr webkit2gtk-driver)
      # node may come from elsewhere with its own npm, which Debian's npm package would clash with.
      command -v npm >/dev/null 2>&1 || packages+=(npm)
      why+=", GoogleTest, tmux, Xvfb and xdotool for the tests, the tools that build and check the installed files and the package, clang with libFuzzer for the fuzz targets,"
      why+=" emscripten for the web page and Chromium, Firefox and WebKit with npm for its tests"
      ;;
    --with-web)
      # emscripten, and the acorn module its optimiser loads.
      packages+=(emscripten node-acorn)
      why+=", emscripten for the web page"
      ;;
    --with-package)
      packages+=(dpkg-dev debhelper ninja-build)
      why+=", and dpkg-dev, debhelper and ninja for building the Debian package"
      ;;
    *)
      echo "usage: tools/ensure-deps.sh [--with-tests] [--with-package] [--with-web]" >&2
      exit 2
      ;;
  esac
done

if ! command -v dpkg-query >/dev/null 2>&1; then
  for tool in g++ cmake make pkg-config gzip; do
    command -v "$tool" >/dev/null 2>&1 || {
      echo "haulaby: please install: a C++20 compiler, CMake 3.25+, make, pkg-config, gzip, ncurses (wide-character)" \
           "development files, SDL2 and libpng development files (optional, for the window, sound and haulaby-shot)," \
           "GoogleTest, tmux, Xvfb, xdotool and the X11 headers for the tests," \
           "desktop-file-utils, appstream, lintian, man-db, dpkg-dev, debhelper, ninja and file for the install tests," \
           "the 8 x 16 PC font default8x16.psf.gz (console-data; give its path as -DHAULABY_PC_FONT=...)," \
           "clang with libFuzzer (optional, for the fuzz targets)," \
           "and emscripten for the web page (optional), with Chromium, Firefox, WebKitGTK's WebDriver and npm for its tests." >&2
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
