# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
# shellcheck shell=bash source-path=SCRIPTDIR disable=SC2034 # it sets what session.sh reads
#
# The end-to-end session's steps for this build of the game, as installed.
# Sourced by session.sh.

# The window's title in play mode, which a task bar shows.
PLAY_WM_NAME='_NET_WM_NAME(UTF8_STRING) = "Nocturo"'
# Whether the game hears of another monitor becoming the primary one.
PRIMARY_SWITCH_SEEN=yes

game_prepare() {
    cmake --install "$BUILD_DIR" --prefix "$WORK/prefix" >/dev/null
    GAME="$WORK/prefix/bin/nocturo"
    [ -x "$GAME" ] || fail "install did not produce bin/nocturo"
}

game_launch() {
    (QT_QPA_PLATFORM=xcb game_exec "$GAME") >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
}

game_cleanup() { :; }

# The frame that counts towards the window's outer size: the program fits
# its client area so that the window manager's frame and it make that size.
outer_frame() { frame_extents "$1"; }

game_wrote_nothing_else() { :; }
