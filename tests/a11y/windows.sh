#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# The Windows build under Wine, read as accessibility tools read it without
# the program's help: by its window texts. The probe wintexts.exe, built
# beside nocturo.exe, runs in the game's Wine prefix in setup, in play mode
# (the target's place announced) and with the panel back (its return
# announced); the game is then ended as a player ends it. Arguments as for the
# end-to-end scripts; NOCTURO_E2E_GAME is the nocturo.exe.
source "$(dirname "$0")/../e2e/session.sh"

PROBE="$(dirname "$GAME")/wintexts.exe"
[ -f "$PROBE" ] || fail "no wintexts.exe beside $GAME: build the Windows target wintexts"
probe() {
    local status=0
    HOME="$GAME_HOME" timeout 60 "$WINE" "$PROBE" "$1" || status=$?
    [ "$status" -ne 124 ] || fail "$1: the probe did not end within 60 s"
    [ "$status" -eq 0 ] || fail "$1: the window texts (the probe ended with $status)"
}

start_game
probe setup
press_button START
expect_full_screen "start"
probe play
show_panel
probe panel
press_exit
expect_nothing_written
echo "windows a11y: ok"
