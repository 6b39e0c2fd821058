#!/usr/bin/env bash
# debian/ builds the Debian package from a clean copy of the tree, as a packager's dpkg-buildpackage
# does (without its tests, which make test runs): the programs in /usr/games, Debian's build flags with
# every hardening feature, the font's source named in Built-Using, and lintian finds neither an error
# nor a warning in the source package or the binary one.
. "$(dirname "$0")/install_lib.sh"
SOURCE=$3
needs dpkg-buildpackage dpkg-dev
needs dh debhelper
needs lintian lintian

# What a packager's system would have installed first; without it the package cannot be built here.
missing=$(cd "$SOURCE" && dpkg-checkbuilddeps -Pnocheck 2>&1) || {
  echo "SKIP: the package's build dependencies are missing: ${missing#*: }"
  exit 77
}
[ "$(dpkg-parsechangelog -l "$SOURCE/debian/changelog" -S Version)" = "$HAULABY_VERSION" ] ||
  fail "debian/changelog is not at version $HAULABY_VERSION"
changed=$(date -u -d "$(dpkg-parsechangelog -l "$SOURCE/debian/changelog" -S Date)" +%F)
[ "$changed" = "$HAULABY_RELEASE_DATE" ] || fail "debian/changelog is dated $changed, the release $HAULABY_RELEASE_DATE"

# A source and binary build, so that lintian sees both; the game compiled once, two files at a time,
# without the tests (make test runs them) and without its -dbgsym package.
DEB_BUILD_OPTIONS="nocheck noautodbgsym parallel=2" "$SOURCE/packaging/build_deb.sh" "$SCRATCH" >"$SCRATCH/build.log" 2>&1 || {
  fail "dpkg-buildpackage failed:"
  tail -40 "$SCRATCH/build.log"
  finish
}
built=$SCRATCH/debian-build
deb=$SCRATCH/haulaby_${HAULABY_VERSION}_$(dpkg-architecture -qDEB_HOST_ARCH).deb

# lintian refuses to run as root unless told that this is meant.
allow_root=()
[ "$(id -u)" -eq 0 ] && allow_root=(--allow-root)
lintian "${allow_root[@]}" --info "$built"/haulaby_"$HAULABY_VERSION"_*.changes >"$SCRATCH/lintian" 2>&1
if grep -qE '^[EW]:|hardening' "$SCRATCH/lintian"; then
  fail "lintian finds errors, warnings or missing hardening:"
  cat "$SCRATCH/lintian"
fi

# The files of make install, the programs in /usr/games, and Debian's own copyright and changelog
# instead of the licence.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort >"$SCRATCH/listed"
expected_files games | grep -vx 'share/doc/haulaby/LICENSE' | sed 's|README\.md$|README.md.gz|' | sort >"$SCRATCH/expected"
diff -u "$SCRATCH/expected" "$SCRATCH/listed" >"$SCRATCH/diff" || {
  fail "the package's files differ from those expected:"
  cat "$SCRATCH/diff"
}
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "section $(field Section)"
field Depends | grep -q libncursesw || fail "no library dependencies: $(field Depends)"
field Recommends | grep -qx ncurses-term || fail "recommends '$(field Recommends)', not ncurses-term"
font=$(dpkg-query -W -f='${source:Package} (= ${source:Version})' console-data)
[ "$(field Built-Using)" = "$font" ] || fail "built using '$(field Built-Using)', not '$font'"

mkdir "$SCRATCH/unpacked"
dpkg-deb -x "$deb" "$SCRATCH/unpacked"
[ "$("$SCRATCH/unpacked/usr/games/haulaby" --version)" = "haulaby $HAULABY_VERSION" ] ||
  fail "the packaged haulaby does not run"
finish
