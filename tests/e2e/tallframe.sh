# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
# shellcheck shell=bash source-path=SCRIPTDIR
#
# A title bar so tall that the layout would not fit in the outer size the
# design gives (GNOME 48's is 39 pixels): the window grows as far as the
# layout needs, no further, and shows the target whole. openbox with a large
# title face stands in for such a desktop's frame.
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"

# openbox's own configuration, its window titles in a 26-point face.
mkdir -p "$XDG_CONFIG_HOME/openbox"
sed '/<font place="\(Active\|Inactive\)Window">/,/<\/font>/ s|<size>[0-9]*</size>|<size>26</size>|' \
    /etc/xdg/openbox/rc.xml >"$XDG_CONFIG_HOME/openbox/rc.xml"
grep -q '<size>26</size>' "$XDG_CONFIG_HOME/openbox/rc.xml" || fail "no title face to enlarge in openbox's rc.xml"
openbox --reconfigure

# What the layout needs: everything down to the target's bottom edge.
NEEDED_H=$((TARGET_Y + TARGET_H))
start_game
read -r cx cy cw ch < <(client_geometry "$WIN")
read -r l r t b < <(outer_frame "$WIN")
echo "frame $l $r $t $b, client $cx $cy $cw x $ch"
[ $((FORM_H - t - b)) -lt "$NEEDED_H" ] ||
    fail "the title bar is only $t pixels high: the design's outer size still holds the layout"
[ "$ch" -eq "$NEEDED_H" ] || fail "the client area is $ch high; the layout needs $NEEDED_H, no more"
[ "$cw" -eq $((FORM_W - l - r)) ] || fail "the client area is $cw wide, not the design's $((FORM_W - l - r))"
read -r tx ty < <("$XWATCH" target)
[ "$tx $ty" = "$((cx + TARGET_X)) $((cy + TARGET_Y))" ] || fail "target at $tx $ty"
# The target's last row is in the client area: a press there is a hit.
hit $((tx + 5)) $((ty + TARGET_H - 1))
keys alt+F4
expect_exit_zero
echo "tall frame: ok"
