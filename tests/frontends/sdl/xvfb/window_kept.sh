#!/usr/bin/env bash
# A game in a window survives its window: from a kept journal at the third dashboard, C at the offer
# page, a speed typed but not entered, then the window closed by its close button mid-trip. Started
# again, the offer is there, and C shows the very picture of before. And what the game has to say
# about itself stands in the band under the picture: a game whose state folder cannot be used says
# that it is not being kept.
. "$(dirname "$0")/xvfb_lib.sh"

start_display
journal=$WORK/state/haulaby/journal.txt
mkdir -p "$WORK/state/haulaby"
printf 'clock 10:00:00\nkeys \\s\nline no\nkeys 2\nline 40000\nkeys n\nkeys m\nline 55\nline 55\n' >"$journal"

# to_dashboard: the offer page (its heading in white on row 2), C, and the third dashboard ("Monday"
# in white on row 1), with nothing in the band.
to_dashboard() {
  find_window || return 1
  wait_for_colour 2 FFFFFF 10 || return 1
  type_keys c
  wait_for_colour 1 FFFFFF 10 || return 1
  local border
  border=$("$PROBE" pixel "$WINDOW" 0 0)
  [ "$("$PROBE" count "$WINDOW" "$BOX_X" "$BAND_Y" "$BOX_W" "$BAND_H" "$border")" -eq $((BOX_W * BAND_H)) ] ||
    fail "the band under the dashboard shows something besides the border colour $border"
}

# pictures MILLISECONDS: the digests of the window's pictures over that time, one a line: the cursor
# blinks, so both of its phases.
pictures() {
  local until=$(($(date +%s%N) + $1 * 1000000))
  while [ "$(date +%s%N)" -lt "$until" ]; do
    "$PROBE" digest "$WINDOW"
    sleep 0.05
  done | sort -u
}

start_game --window --mute
to_dashboard || finish
type_keys 5 5
sleep 0.5
pictures 1500 >"$WORK/before"
[ "$(wc -l <"$WORK/before")" -eq 2 ] || fail "$(wc -l <"$WORK/before") pictures where the cursor blinks, not 2"
"$PROBE" save "$WINDOW" "$WORK/before.ppm"
"$PROBE" close "$WINDOW"
expect_status 0
[ "$(tail -1 "$journal")" = "keys 55" ] || fail "the journal does not end with the speed typed: $(tail -1 "$journal")"

start_game --window --mute
to_dashboard || finish
sleep 0.5
pictures 1000 >"$WORK/after"
[ -s "$WORK/after" ] && [ -z "$(comm -23 "$WORK/after" "$WORK/before")" ] || {
  "$PROBE" save "$WINDOW" "$WORK/after.ppm"
  fail "continued, the window shows another picture than before (before.ppm and after.ppm: cmp says $(cmp "$WORK/before.ppm" "$WORK/after.ppm"))"
}
"$PROBE" close "$WINDOW"
expect_status 0

# A state folder that cannot be used: the title, and the notice in black on its light green border in
# the band, none of it over the picture.
rm -rf "$WORK/state"
touch "$WORK/state"
start_game --window --mute
find_window || finish
wait_for_colour 6 FFFF55 10 || finish
ink=$("$PROBE" count "$WINDOW" "$BOX_X" "$BAND_Y" "$BOX_W" "$BAND_H" 000000)
[ "$ink" -gt 300 ] || fail "the band holds $ink black pixels, not the notice"
[ "$("$PROBE" count "$WINDOW" 0 0 "$WIDTH" "$BAND_Y" 000000)" -eq 0 ] || fail "black pixels over the title"
"$PROBE" close "$WINDOW"
expect_status 0
grep -qx "haulaby: This game is not being kept: cannot open '$WORK/state': Not a directory" "$WORK/err" ||
  fail "standard error does not say the notice again: $(cat "$WORK/err")"
finish
