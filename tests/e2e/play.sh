# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
# shellcheck shell=bash source-path=SCRIPTDIR
#
# Play mode on a real X server: Start by click and by Space, the black
# playing field with the pointer hidden, a hit, the panel, and Exit.
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"

expect_playfield() {
    expect_full_screen "$1"
    local state
    state=$(xprop -id "$WIN" _NET_WM_STATE)
    [[ "$state" == *_NET_WM_STATE_FULLSCREEN* ]] || fail "$1: not full screen ($state)"
    [ "$(frame_extents "$WIN")" = "0 0 0 0" ] || fail "$1: still framed"
    [ "$(xprop -id "$WIN" _NET_WM_NAME)" = "$PLAY_WM_NAME" ] || fail "$1: task bar name lost"
    find_target
    local black guide=$(((GUIDE_W + TEXT_SLACK_W) * (GUIDE_H + TEXT_SLACK_H)))
    local hint_width=$((HINT_W + TEXT_SLACK_W)) hint_height=$((HINT_H + TEXT_SLACK_H))
    black=$("$XWATCH" count 000000 0 0 "$SCREEN_W" "$SCREEN_H")
    # Everything but the target, its label and the hint is black.
    [ "$black" -ge $((SCREEN_W * SCREEN_H - TARGET_W * TARGET_H - guide - hint_width * hint_height)) ] \
        || fail "$1: only $black black pixels"
    hint_in_corner || fail "$1: no exit hint bottom right"
    # Below the hint, only the target and its label may reach the bottom rows
    # (a target placed low enough does): elsewhere they stay black.
    local strip=$((SCREEN_H - HINT_GAP)) right=$((TX + TARGET_W))
    [ "$TX" -eq 0 ] || [ "$("$XWATCH" count 000000 0 "$strip" "$TX" "$HINT_GAP")" -eq $((TX * HINT_GAP)) ] \
        || fail "$1: something in the bottom $HINT_GAP pixels, left of the target"
    [ "$right" -ge "$SCREEN_W" ] \
        || [ "$("$XWATCH" count 000000 "$right" "$strip" $((SCREEN_W - right)) "$HINT_GAP")" -eq $(((SCREEN_W - right) * HINT_GAP)) ] \
        || fail "$1: something in the bottom $HINT_GAP pixels, right of the target"
}

# --- Start with the mouse.
start_game
press_button START
expect_playfield "click"
import -silent -window root "${SCREENSHOT_DIR:-$WORK}/play.png" 2>/dev/null || true

read -r bx by < <(background_point)
xdotool mousemove "$bx" "$by"
wait_for 10 "a blank pointer over the background at $bx $by" pointer_shows blank
xdotool mousemove $((TX + 5)) $((TY + 5))
wait_for 10 "a blank pointer over the target" pointer_shows blank

# A hit in play mode: one bell, and the target jumps after the pause. The
# pointer stays hidden throughout.
old="$TX $TY"
hit $((TX + 5)) $((TY + 5))
pointer_shows blank || fail "pointer visible after a hit"
find_target
[ "$TX $TY" != "$old" ] || fail "the target did not jump"

# The panel comes back with a double-click on the background; the pointer shows over it.
show_panel
[ "$(client_geometry "$WIN")" = "0 0 $SCREEN_W $SCREEN_H" ] || fail "the window left full screen"
wait_for 10 "a blank pointer over the background with the panel shown" pointer_shows blank
xdotool mousemove $((PANEL_W / 2)) $((PANEL_H / 2))
wait_for 10 "a visible pointer over the panel" pointer_shows visible
import -silent -window root "${SCREENSHOT_DIR:-$WORK}/play-panel.png" 2>/dev/null || true

# Exit ends the game.
press_exit

# --- Start with Space on the focused button: the same playing field at once.
start_game
keys space
expect_playfield "space"
show_panel
press_exit
expect_nothing_written
echo "play: ok"
