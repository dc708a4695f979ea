# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
# shellcheck shell=bash source-path=SCRIPTDIR
#
# One screen's run for bench/screens: the game (NOCTURO_E2E_GAME, as in the
# end-to-end tests) on a screen of XSESSION_SCREEN, Start, then HITS hits on
# the target. Prints "move MS" for each hit (the target's move after its
# press, both instants the X server's) and "peak_rss KB" of the game.
#   bash bench/screensize.sh BUILD_DIR XWATCH HITS
# shellcheck source=../tests/e2e/session.sh
source "$(dirname "$0")/../tests/e2e/session.sh" "$1" "$2"
HITS=$3

start_game
press_button START
expect_full_screen "Start"
find_target
for ((i = 0; i < HITS; i++)); do
    # Not in a subshell: the record's marks are counted in this one.
    hit $((TX + 5)) $((TY + 5)) >/dev/null
    echo "move $HIT_MOVE_MS"
    find_target
done
echo "peak_rss $(awk '/^VmHWM/ { print $2 }' "/proc/$GAME_PID/status")"
