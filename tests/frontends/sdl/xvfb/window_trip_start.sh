#!/usr/bin/env bash
# The game in a window on a real X server: opened at one 4:3 frame with its status band on a 1280 x
# 1024 desktop, the title in yellow on blue inside the border colour all round (the empty band too), no
# wake-ups at a key wait, only the cursor's blinks at a line prompt, typed through to the first
# dashboard, and closed by the window's close button (WM_DELETE_WINDOW) with status 0.
. "$(dirname "$0")/xvfb_lib.sh"

start_display
start_game --window
find_window || finish
# 80 % of 1280 x 1024 holds one 736 x 552 frame (the 736 x 416 frame at 4:3) and not two, and the
# status band of 21 under it.
[ "$WIDTH x $HEIGHT" = "736 x 573" ] || fail "the window opened at $WIDTH x $HEIGHT, not 736 x 573"
[ "$BOX_X $BOX_Y $BOX_W $BOX_H $BAND_Y $BAND_H" = "0 0 736 552 552 21" ] ||
  fail "the frame is laid out at $BOX_X $BOX_Y $BOX_W $BOX_H with its band at $BAND_Y $BAND_H"

# The title's prompt (row 22, yellow) shows once its tune has played.
wait_for_colour 22 FFFF55 90 || finish
for point in "0 0" "$((WIDTH / 2)) 3" "$((WIDTH - 1)) $((HEIGHT / 2))" "$((WIDTH / 2)) $((HEIGHT - 4))" \
             "3 $((HEIGHT / 2))" "$((WIDTH - 1)) $((HEIGHT - 1))"; do
  colour=$("$PROBE" pixel "$WINDOW" $point)
  [ "$colour" = 55FF55 ] || fail "the border at ($point) is $colour, not light green 55FF55"
done
# Row 6: the big letters, yellow (14) on blue (1).
yellow=$(count_in_row 6 FFFF55)
blue=$(count_in_row 6 0000AA)
[ "$yellow" -gt 100 ] && [ "$blue" -gt "$yellow" ] || fail "row 6: $yellow yellow and $blue blue pixels"

type_keys space
# After a pause of 4 s the instructions question: a line prompt, its cursor blinking.
wait_for_colour 1 FFFF55 10 || finish
sleep 0.5
before=$(context_switches voluntary)
sleep 10
woke=$(($(context_switches voluntary) - before))
# The cursor changes phase 70 / 8 times a second. Each change wakes the game once, and the redraw waits
# once for the X server's answer to the image it was sent.
echo "line prompt: $woke voluntary context switches in 10 s, for 87.5 cursor phase changes"
[ "$woke" -le 180 ] || fail "woke $woke times in 10 s at a line prompt (87.5 cursor phase changes)"

type_keys n o Return
# The trucking terminal's cargo question: a key wait, nothing blinking, no cursor; the border turns green.
waited=0
until [ "$("$PROBE" pixel "$WINDOW" 0 0)" = 00AA00 ]; do
  sleep 0.2
  waited=$((waited + 1))
  [ "$waited" -lt 25 ] || { fail "the cargo question did not come"; finish; }
done
sleep 0.5
before=$(context_switches)
sleep 10
woke=$(($(context_switches) - before))
echo "key wait: $woke context switches in 10 s"
[ "$woke" -eq 0 ] || fail "woke $woke times in 10 s at a key wait with nothing blinking"

type_keys 2
sleep 0.5
type_keys 4 0 0 0 0 Return
sleep 0.5
type_keys y
sleep 0.5
type_keys r e t r e a d Return
sleep 0.5
type_keys 2 Return
sleep 0.5
type_keys m
# The first dashboard: "Monday" in white on row 1.
wait_for_colour 1 FFFFFF 10 || finish

"$PROBE" close "$WINDOW"
expect_status 0
finish
