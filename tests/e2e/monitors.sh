#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# Two monitors on a real X server (Xorg's dummy driver): a 1280 x 1024 one at
# 0,0 and, right of it, the primary, 1024 x 768. The setup window opens
# centred on the primary; play mode covers exactly the primary, the pointer
# is hidden there and shows over the other monitor; when the other monitor
# becomes primary, play mode follows it (where the build can see that).
# Xorg runs its dummy driver for root alone.
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: Xorg with the dummy driver needs root"
    exit 77
fi
# shellcheck disable=SC2034 # read by ../xsession.sh
XSESSION_SERVER=two-monitors
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"

# covers X Y W H: whether the game's window is exactly that rectangle.
covers() { [ "$(client_geometry "$WIN")" = "$*" ]; }

# expect_playfield_on X Y W H WHAT: play mode exactly on that monitor, with
# the target inside it and the exit hint in its bottom-right corner.
expect_playfield_on() {
    local x=$1 y=$2 w=$3 h=$4 what=$5
    wait_for 10 "$what: play mode covering $w x $h at $x,$y" covers "$x" "$y" "$w" "$h"
    FIELD_X=$x FIELD_Y=$y FIELD_W=$w FIELD_H=$h
    [[ "$(xprop -id "$WIN" _NET_WM_STATE)" == *_NET_WM_STATE_FULLSCREEN* ]] || fail "$what: not full screen"
    wait_still "$what"
    wait_for 10 "$what: a target on screen" target_shown
    if [ "$TX" -lt "$x" ] || [ "$TX" -gt $((x + w - TARGET_W - 1)) ] || [ "$TY" -lt "$y" ] \
        || [ "$TY" -gt $((y + h - TARGET_H - 1)) ]; then
        fail "$what: the target at $TX,$TY lies outside $w x $h at $x,$y"
    fi
    hint_in_corner || fail "$what: no exit hint in the monitor's bottom-right corner"
    import -silent -window root "${SCREENSHOT_DIR:-$WORK}/monitors-$what.png" 2>/dev/null || true
}

start_game
outer_geometry "$WIN"
[ "$WINDOW_OUTER" = "$((PRIMARY_X + (PRIMARY_W - FORM_W) / 2)) $((PRIMARY_Y + (PRIMARY_H - FORM_H) / 2)) $FORM_W $FORM_H" ] \
    || fail "the setup window at $WINDOW_OUTER, not centred on the primary monitor"

keys space
expect_playfield_on "$PRIMARY_X" "$PRIMARY_Y" "$PRIMARY_W" "$PRIMARY_H" "start"

# The pointer is hidden over the playing field only.
xdotool mousemove $((OTHER_X + 100)) $((OTHER_Y + 100))
wait_for 10 "the pointer showing over the other monitor" pointer_shows visible
if [ "$TY" -gt $((PRIMARY_Y + 300)) ]; then py=$((PRIMARY_Y + 20)); else py=$((PRIMARY_Y + PRIMARY_H - 100)); fi
xdotool mousemove $((PRIMARY_X + PRIMARY_W / 2)) "$py"
wait_for 10 "the pointer hidden again over the playing field" pointer_shows blank

# The other monitor becomes primary.
if [ "$PRIMARY_SWITCH_SEEN" = yes ]; then
    xrandr --output "$OTHER_OUTPUT" --primary
    expect_playfield_on "$OTHER_X" "$OTHER_Y" "$OTHER_W" "$OTHER_H" "primary switched"
else
    echo "primary switch: not tried, this build cannot see it ($PRIMARY_SWITCH_SEEN)"
fi

# Exit, from the panel, now at the new primary's corner.
show_panel
press_exit
expect_nothing_written
echo "monitors: ok"
