# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
# shellcheck shell=bash source-path=SCRIPTDIR
#
# The game's window destroyed on the X server by another program (xdotool
# windowclose), in the setup state and in play mode: the game ends by itself
# with status 1 and one line of its own on stderr, never an abort, never a
# process left running without a window.
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"

# Waits (bounded) for the game to end by itself with status 1 and one line saying $1.
expect_end_with_one_line() {
    local says=$1
    expect_end 1 "after its window was destroyed"
    [ "$(grep -c '^nocturo: ' "$WORK/game.log")" -eq 1 ] || fail "game said: $(cat "$WORK/game.log")"
    grep -q "^nocturo: .*$says" "$WORK/game.log" || fail "game said: $(cat "$WORK/game.log")"
}

# --- The window destroyed in the setup state.
start_game
xdotool windowclose "$WIN"
expect_end_with_one_line "window was destroyed"

# --- The window destroyed in play mode.
start_game
keys space
fullscreen_state() { [[ "$(xprop -id "$WIN" _NET_WM_STATE)" == *FULLSCREEN* ]]; }
wait_for 10 "play mode after Space" fullscreen_state
xdotool windowclose "$WIN"
expect_end_with_one_line "window was destroyed"

expect_nothing_written
echo "windowloss: ok"
