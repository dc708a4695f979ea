#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# Started at the same moment as the window manager (a session's autostart, a
# window manager restarting), the game still shows its window: on fresh X
# screens, each time openbox and the game start together, and the window must
# become viewable.
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
RUNS=${NOCTURO_E2E_WMRACE_RUNS:-20}

viewable() {
    game_window && xwininfo -id "$WIN" | grep -q 'Map State: IsViewable'
}

for ((run = 1; run <= RUNS; run++)); do
    xsession_xvfb 24
    server=$BG_PID
    export DISPLAY=$XVFB_DISPLAY
    background "$WORK/openbox-$run.log" openbox
    wm=$BG_PID
    game_launch
    wait_for 30 "run $run: a viewable window of the game" viewable
    stop_process "$GAME_PID"
    GAME_PID=""
    stop_process "$wm"
    stop_process "$server"
done
echo "wmrace: $RUNS of $RUNS windows viewable"
