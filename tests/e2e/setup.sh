# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
# shellcheck shell=bash source-path=SCRIPTDIR
#
# The setup window on a real X server: where it opens, a press on the
# instructions (no hit), a hit on the target's frame, and Alt+F4.
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
OUTER="$CENTRED_X $CENTRED_Y $FORM_W $FORM_H"

xdotool mousemove 5 5
start_game
# shellcheck disable=SC2086 # OUTER is four numbers
first_look=$("$XWATCH" hash $OUTER)
read -r cx cy cw ch < <(client_geometry "$WIN")
outer_geometry "$WIN"
echo "outer geometry: $WINDOW_OUTER (frame $WINDOW_FRAME)"
[ "$WINDOW_OUTER" = "$OUTER" ] || fail "expected the frame centred at $CENTRED_X $CENTRED_Y, $FORM_W x $FORM_H"

read -r tx ty < <("$XWATCH" target)
[ "$tx $ty" = "$((cx + TARGET_X)) $((cy + TARGET_Y))" ] || fail "target at $tx $ty"
[ "$("$XWATCH" colour "$GUIDE_COLOUR")" = none ] || fail "the guide label shows before a hit"

# The instructions lie above the target: a press there is not a hit. The hit
# on the frame that follows proves it: its bell must be the first bell since
# that press, and the target's first move since must come the whole pause
# after the hit's press.
mark
instructions=$MARK_LINE
xdotool mousemove $((tx + TARGET_W / 2)) $((ty + TARGET_H / 2)) click 1
hit $((tx + 5)) $((ty + 5)) "$instructions" "a press on the instructions"

keys alt+F4
expect_exit_zero
# The game has ended: it can ring no more. One hit, one bell.
mark
rung=$(bells_between "$instructions" "$MARK_LINE")
[ "$rung" -eq 1 ] || fail "one hit rang $rung bells"

# Started again, it opens exactly as before: same place, same pixels.
xdotool mousemove 5 5
start_game
[ "$(client_geometry "$WIN")" = "$cx $cy $cw $ch" ] || fail "second start at $(client_geometry "$WIN")"
# shellcheck disable=SC2086 # OUTER is four numbers
looks_as_first() { [ "$("$XWATCH" hash $OUTER)" = "$first_look" ]; }
wait_for 10 "the second start looking as the first" looks_as_first
keys alt+F4
expect_exit_zero
expect_nothing_written
echo "setup: ok"
