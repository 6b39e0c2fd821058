#!/usr/bin/env bash
# cmake --install puts every file in place under the prefix, and nothing else; the installed game
# runs from there.
. "$(dirname "$0")/install_lib.sh"

prefix=$SCRATCH/prefix
install_into "$prefix" || finish
(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$SCRATCH/installed"
expected_files >"$SCRATCH/expected"
diff -u "$SCRATCH/expected" "$SCRATCH/installed" >"$SCRATCH/diff" || {
  fail "the installed files differ from those expected:"
  cat "$SCRATCH/diff"
}
for program in haulaby haulaby-replay; do
  [ -x "$prefix/bin/$program" ] || fail "$program is not executable"
done
version=$("$prefix/bin/haulaby" --version) || fail "the installed haulaby --version failed"
[ "$version" = "haulaby $HAULABY_VERSION" ] || fail "haulaby --version says '$version'"
printf 'keys \\s\n' | "$prefix/bin/haulaby-replay" | tail -1 | grep -qx "=== end: out of keys" ||
  fail "the installed haulaby-replay does not play a script"
for page in haulaby haulaby-replay; do
  gzip -t "$prefix/share/man/man6/$page.6.gz" || fail "$page.6.gz is not gzip"
done
finish
