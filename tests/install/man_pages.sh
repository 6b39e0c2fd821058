#!/usr/bin/env bash
# Both installed manual pages render without a warning, in section 6, with what a player looks for.
. "$(dirname "$0")/install_lib.sh"
needs man man-db

prefix=$SCRATCH/prefix
install_into "$prefix" || finish
pages=(haulaby haulaby-replay)
[ "$SHOT" = shot ] && pages+=(haulaby-shot)
for page in "${pages[@]}"; do
  file=$prefix/share/man/man6/$page.6.gz
  warnings=$(MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page(6) renders with warnings: $warnings"
  MANWIDTH=80 man -l "$file" 2>/dev/null >"$SCRATCH/$page.txt"
  head -1 "$SCRATCH/$page.txt" | grep -q "^${page^^}(6)" || fail "$page is not in section 6: $(head -1 "$SCRATCH/$page.txt")"
done
for heading in SYNOPSIS OPTIONS "HOW TO PLAY" "FRONT ENDS" TERMINALS ENVIRONMENT FILES "EXIT STATUS" BUGS AUTHORS; do
  grep -qx "$heading" "$SCRATCH/haulaby.txt" || fail "haulaby(6) has no $heading"
done
for page in haulaby-replay ${SHOT:+haulaby-shot}; do
  for heading in BUGS AUTHORS; do
    grep -qx "$heading" "$SCRATCH/$page.txt" || fail "$page(6) has no $heading"
  done
done
# The locale decides how the box characters are drawn.
sed -n '/^ENVIRONMENT$/,/^FILES$/p' "$SCRATCH/haulaby.txt" | grep -q 'LANG, LC_ALL' ||
  fail "haulaby(6) does not name LANG and LC_ALL among the environment"
for option in --terminal --window --mute "--record FILE" --help --version; do
  grep -qE -- "^       $option( |\$)" "$SCRATCH/haulaby.txt" || fail "haulaby(6) does not describe $option"
done
for heading in SCRIPT TRANSCRIPT "EXIT STATUS" EXAMPLE; do
  grep -qx "$heading" "$SCRATCH/haulaby-replay.txt" || fail "haulaby-replay(6) has no $heading"
done
# The example of the page is a script that plays.
sed -n '/^EXAMPLE$/,/^       The 2 typed/p' "$SCRATCH/haulaby-replay.txt" | grep '^              ' | sed 's/^ *//' \
  >"$SCRATCH/example.script"
"$BUILD/haulaby-replay" "$SCRATCH/example.script" | tail -1 | grep -qx "=== end: out of keys" ||
  fail "the example of haulaby-replay(6) does not play"
finish
