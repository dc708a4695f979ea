# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
# shellcheck shell=bash source-path=SCRIPTDIR
#
# Hostile displays: a platform that cannot start and an 8-bit screen; and a
# system that refuses the game a thread. Each ends the game with status 1 and
# one line of its own on stderr, never an abort or a hang. (The window
# destroyed by another program: windowloss.sh.)
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"

# Runs the game with the given environment changes (env arguments), bounded,
# and checks status 1 and one line of the game's own that says $1.
expect_refusal() {
    local says=$1 status=0
    shift
    (game_exec timeout 20 env "$@" "$GAME") >"$WORK/refused.log" 2>&1 || status=$?
    [ "$status" -ne 124 ] || fail "$*: the game neither started nor ended in 20 s"
    [ "$status" -eq 1 ] || fail "$*: exit status $status: $(cat "$WORK/refused.log")"
    [ "$(wc -l <"$WORK/refused.log")" -eq 1 ] || fail "$*: more than one line: $(cat "$WORK/refused.log")"
    grep -q "^nocturo: .*$says" "$WORK/refused.log" || fail "$*: said $(cat "$WORK/refused.log")"
    echo "$*: $(cat "$WORK/refused.log")"
}

# --- Platforms that cannot start.
expect_refusal "QT_QPA_PLATFORM" QT_QPA_PLATFORM=nosuch
expect_refusal "WAYLAND_DISPLAY" -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=nocturo-missing-wayland
expect_refusal "QT_QPA_PLATFORM" QT_QPA_PLATFORM=offscreen:configfile=/nonexistent/screens.json

# --- A screen of 256 colours.
xsession_xvfb 8
expect_refusal "needs a display with at least 15-bit colour" DISPLAY="$XVFB_DISPLAY"

# --- Threads refused (the memory for their stacks, under ulimit -v): the
# first, the X connection's reader, and then the session bus's, which the
# screen readers' bridge waits for while the window is built. The sanitizer's
# runtime allows a library preloaded before it.
for allowed in 0 1; do
    expect_refusal "refused a new thread" LD_PRELOAD="$NOCTURO_THREADLESS" NOCTURO_THREADS_ALLOWED=$allowed \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
done

expect_nothing_written
echo "display: ok"
