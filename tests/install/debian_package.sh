#!/usr/bin/env bash
# CPack builds a Debian package of the installed files (the programs in /usr/games, as Debian keeps
# games) with its library dependencies, and lintian finds no error in it; the tarball holds the same.
. "$(dirname "$0")/install_lib.sh"
needs cpack cmake
needs dpkg-deb dpkg
needs dpkg-shlibdeps dpkg-dev
needs lintian lintian
needs file file

cpack --config "$BUILD/CPackConfig.cmake" -B "$SCRATCH" >"$SCRATCH/cpack.log" 2>&1 || {
  fail "cpack failed:"
  cat "$SCRATCH/cpack.log"
  finish
}
deb=$(ls "$SCRATCH"/haulaby_"$HAULABY_VERSION"_*.deb 2>/dev/null)
tarball=$(ls "$SCRATCH"/haulaby-"$HAULABY_VERSION"-*.tar.gz 2>/dev/null)
[ -n "$deb" ] || { fail "no .deb: $(ls "$SCRATCH")"; finish; }
[ -n "$tarball" ] || fail "no tarball: $(ls "$SCRATCH")"

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort >"$SCRATCH/listed"
expected_files games >"$SCRATCH/expected"
diff -u "$SCRATCH/expected" "$SCRATCH/listed" >"$SCRATCH/diff" || {
  fail "the package's files differ from those expected:"
  cat "$SCRATCH/diff"
}
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section)"
dpkg-deb -f "$deb" Depends | grep -q libncursesw || fail "no library dependencies: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Maintainer | grep -q '<.*@.*>' || fail "no maintainer address"

mkdir "$SCRATCH/unpacked"
dpkg-deb -x "$deb" "$SCRATCH/unpacked"
file "$SCRATCH/unpacked/usr/games/haulaby" | grep -q "stripped" || fail "haulaby is not a program"
file "$SCRATCH/unpacked/usr/games/haulaby" | grep -q "not stripped" && fail "haulaby is not stripped"

# lintian refuses to run as root unless told that this is meant.
allow_root=()
[ "$(id -u)" -eq 0 ] && allow_root=(--allow-root)
lintian "${allow_root[@]}" "$deb" >"$SCRATCH/lintian" 2>&1
if grep -q '^E:' "$SCRATCH/lintian"; then
  fail "lintian finds errors:"
  cat "$SCRATCH/lintian"
fi

tar -tzf "$tarball" | grep -v '/$' | sed 's|^[^/]*/||' | sort >"$SCRATCH/tarred"
diff -u "$SCRATCH/expected" <(sed 's|^bin/|games/|' "$SCRATCH/tarred") >/dev/null ||
  fail "the tarball's files differ: $(cat "$SCRATCH/tarred")"
finish
