#!/usr/bin/env bash
# Builds the Debian package of debian/ with dpkg-buildpackage, in a clean copy of the source tree: the
# tree's own build folders stay out of it, and what a package build leaves behind stays out of the tree.
#
#   packaging/build_deb.sh OUT_DIR [dpkg-buildpackage options...]
#
# The copy and everything dpkg-buildpackage makes (the .deb, its -dbgsym package, .buildinfo and
# .changes, and with a source build the .dsc and .tar.xz) are in OUT_DIR/debian-build/; the .deb is
# copied to OUT_DIR. With nocheck in DEB_BUILD_OPTIONS the build profile nocheck is chosen too, so that
# GoogleTest need not be installed.
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: packaging/build_deb.sh OUT_DIR [dpkg-buildpackage options...]" >&2
  exit 2
fi
source=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
shift
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
work=$out/debian-build
tree=$work/haulaby-$version

rm -rf "$work"
mkdir -p "$tree"
# The tree as a checkout holds it: no version control, no build folders, no presets of a developer's own.
tar -C "$source" --exclude-vcs --exclude=./build --exclude='./build-*' --exclude='./obj-*' \
  --exclude=./CMakeUserPresets.json --exclude=./debian/.debhelper --exclude=./debian/haulaby -cf - . |
  tar -C "$tree" -xf -

profiles=()
case " ${DEB_BUILD_OPTIONS:-} " in
  *" nocheck "*) profiles=(-Pnocheck) ;;
esac
(cd "$tree" && dpkg-buildpackage -us -uc "${profiles[@]}" "$@")
cp "$work/haulaby_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb" "$out/"
