#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# The game played through the accessibility tree, as a screen reader user
# plays it (a11y.py), on the end-to-end tests' private X session. Arguments as
# for the end-to-end scripts: the build directory and the xwatch binary.
#
# The script first runs itself again on a session bus of its own, with a home
# of its own: the accessibility bus that the session bus starts, and the
# registry on it, then belong to this test alone.
if [ -z "${NOCTURO_A11Y_BUS:-}" ]; then
    bus_home=$(mktemp -d)
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY NOCTURO_A11Y_BUS=1 HOME="$bus_home" XDG_RUNTIME_DIR="$bus_home" \
        dbus-run-session -- bash "$0" "$@" || status=$?
    rm -rf "$bus_home"
    exit "$status"
fi

source "$(dirname "$0")/../e2e/session.sh"
A11Y_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Debian's Python, the one python3-pyatspi installs into (a python3 earlier on
# the PATH may be another).
PYTHON=/usr/bin/python3

# Accessibility switched on as a desktop does for a screen reader: Qt reads
# the switch when it starts and then joins the accessibility bus.
timeout 10 dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null \
    || fail "the accessibility bus did not take the switch within 10 s"

start_game
status=0
timeout 60 "$PYTHON" "$A11Y_DIR/a11y.py" "$GAME_PID" "$A11Y_DIR/../../main/main.ui" "$XWATCH" || status=$?
[ "$status" -ne 124 ] || fail "a11y.py did not end within 60 s"
[ "$status" -eq 0 ] || fail "the game through the accessibility tree (a11y.py ended with $status)"
expect_exit_zero
expect_nothing_written
echo "a11y: ok"
