# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# The setup window on a real X server: where it opens, a press on the
# instructions (no hit), a hit on the target's frame, and Alt+F4.
source "$(dirname "$0")/session.sh"
OUTER="$CENTRED_X $CENTRED_Y $FORM_W $FORM_H"

xdotool mousemove 5 5
start_game
first_look=$("$XWATCH" hash $OUTER)
read -r cx cy cw ch < <(client_geometry "$WIN")
read -r l r t b < <(outer_frame "$WIN")
outer="$((cx - l)) $((cy - t)) $((cw + l + r)) $((ch + t + b))"
echo "outer geometry: $outer (frame $l $r $t $b)"
[ "$outer" = "$OUTER" ] || fail "expected the frame centred at $CENTRED_X $CENTRED_Y, $FORM_W x $FORM_H"

read -r tx ty < <("$XWATCH" target)
[ "$tx $ty" = "$((cx + TARGET_X)) $((cy + TARGET_Y))" ] || fail "target at $tx $ty"
[ "$("$XWATCH" colour "$GUIDE_COLOUR")" = none ] || fail "the guide label shows before a hit"

# The instructions lie above the target: a press there is not a hit. Longer
# than the hit pause, so a move it set off would show.
xdotool mousemove $((tx + TARGET_W / 2)) $((ty + TARGET_H / 2)) click 1
sleep 0.7
[ "$(bells)" -eq 0 ] || fail "a press on the instructions rang the bell"
[ "$("$XWATCH" target)" = "$tx $ty" ] || fail "a press on the instructions moved the target"

xdotool mousemove $((tx + 5)) $((ty + 5)) mousedown 1
start=$(date +%s%N)
sleep 0.3
xdotool mouseup 1
[ "$(bells)" -eq 1 ] || fail "expected one bell, heard $(bells)"
[ "$("$XWATCH" target)" = "$tx $ty" ] || fail "the target moved before its half second"
moved=""
while [ $(( ($(date +%s%N) - start) / 1000000 )) -lt 1500 ]; do
    now=$("$XWATCH" target)
    # The old top edge is gone (the new one may lie under the panel).
    if [ "$now" != "$tx $ty" ]; then moved=$(( ($(date +%s%N) - start) / 1000000 )); break; fi
done
[ -n "$moved" ] || fail "the target never moved"
echo "moved after ${moved} ms to $now"
[ "$moved" -ge 450 ] || fail "moved too early"
[ "$(bells)" -eq 1 ] || fail "extra bells"

keys alt+F4
expect_exit_zero

# Started again, it opens exactly as before: same place, same pixels.
xdotool mousemove 5 5
start_game
[ "$(client_geometry "$WIN")" = "$cx $cy $cw $ch" ] || fail "second start at $(client_geometry "$WIN")"
[ "$("$XWATCH" hash $OUTER)" = "$first_look" ] || fail "second start looks different"
keys alt+F4
expect_exit_zero
expect_nothing_written
echo "setup: ok"
