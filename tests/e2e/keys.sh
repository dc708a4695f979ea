# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
# shellcheck shell=bash source-path=SCRIPTDIR
#
# The keyboard on a real X server: Enter on the focused Start button starts
# the game; in play mode, with the panel hidden, no key reaches the hidden
# buttons; with the panel shown again, Tab reaches Exit and Space leaves.
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"

start_game
keys Return
expect_full_screen "Enter on Start"
find_target

# After each key a hit, which the game handles after the key: the game is
# still there, and the hit's bell is the first since the key and the
# target's first move keeps the whole pause after the hit's press, so the
# key neither rang nor moved anything.
for key in space Return KP_Enter Tab shift+Tab Left Right Up Down Tab space; do
    mark
    since=$MARK_LINE
    echo "key $key"
    keys "$key"
    hit $((TX + 5)) $((TY + 5)) "$since" "$key in play mode"
    find_target
done
full_screen || fail "keys changed the playing field"

show_panel
keys Tab Tab space
expect_exit_zero
expect_nothing_written
echo "keys: ok"
