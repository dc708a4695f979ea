# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# The keyboard on a real X server: Enter on the focused Start button starts
# the game; in play mode, with the panel hidden, no key reaches the hidden
# buttons; with the panel shown again, Tab reaches Exit and Space leaves.
source "$(dirname "$0")/session.sh"

start_game
keys Return
expect_full_screen "Enter on Start"
find_target
rung=$(bells)

for key in space Return KP_Enter Tab shift+Tab Left Right Up Down Tab space; do
    keys "$key"
    wait_still "$key in play mode"
    kill -0 "$GAME_PID" 2>/dev/null || fail "$key in play mode ended the game"
    [ "$("$XWATCH" target)" = "$TX $TY" ] || fail "$key in play mode moved the target"
    [ "$(bells)" -eq "$rung" ] || fail "$key in play mode rang the bell"
done
full_screen || fail "keys changed the playing field"

show_panel
keys Tab Tab space
expect_exit_zero
expect_nothing_written
echo "keys: ok"
