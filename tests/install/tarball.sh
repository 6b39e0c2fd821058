#!/usr/bin/env bash
# CPack's tarball holds what make install installs, the programs stripped.
. "$(dirname "$0")/install_lib.sh"
needs cpack cmake
needs file file

cpack -G TGZ --config "$BUILD/CPackConfig.cmake" -B "$SCRATCH" >"$SCRATCH/cpack.log" 2>&1 || {
  fail "cpack failed:"
  cat "$SCRATCH/cpack.log"
  finish
}
tarball=$(ls "$SCRATCH"/haulaby-"$HAULABY_VERSION"-*.tar.gz 2>/dev/null)
[ -n "$tarball" ] || { fail "no tarball: $(ls "$SCRATCH")"; finish; }
tar -tzf "$tarball" | grep -v '/$' | sed 's|^[^/]*/||' | sort >"$SCRATCH/tarred"
expected_files >"$SCRATCH/expected"
diff -u "$SCRATCH/expected" "$SCRATCH/tarred" >"$SCRATCH/diff" || {
  fail "the tarball's files differ from those expected:"
  cat "$SCRATCH/diff"
}
mkdir "$SCRATCH/unpacked"
tar -xzf "$tarball" -C "$SCRATCH/unpacked" --strip-components=1
file "$SCRATCH/unpacked/bin/haulaby" | grep -q "not stripped" && fail "haulaby is not stripped"
finish
