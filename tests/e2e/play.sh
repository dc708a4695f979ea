# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# Play mode on a real X server: Start by click and by Space, the black
# playing field with the pointer hidden, a hit, the panel, and Exit.
source "$(dirname "$0")/session.sh"

# Sets TX TY (the target's top-left) and checks the guide label sits under it.
find_target() {
    read -r TX TY < <("$XWATCH" target)
    [ "$TX" != none ] || fail "no target on screen"
    read -r gx gy < <("$XWATCH" colour 3a6ea5)
    [ "$gx $gy" = "$TX $((TY + 193))" ] || fail "guide label at $gx $gy, target at $TX $TY"
}

# A point of bare background, clear of the target, its label and the hint.
background_point() {
    for p in "1000 20" "20 20" "1000 400" "20 700" "500 700"; do
        read -r px py <<<"$p"
        if { [ "$px" -lt "$TX" ] || [ "$px" -ge $((TX + 249)) ] || [ "$py" -lt "$TY" ] || [ "$py" -ge $((TY + 215)) ]; } \
            && [ "$py" -lt 730 ]; then
            echo "$px $py"
            return
        fi
    done
}

expect_playfield() {
    local geometry state
    geometry=$(client_geometry "$WIN")
    [ "$geometry" = "0 0 1024 768" ] || fail "$1: client geometry $geometry"
    state=$(xprop -id "$WIN" _NET_WM_STATE)
    [[ "$state" == *_NET_WM_STATE_FULLSCREEN* ]] || fail "$1: not full screen ($state)"
    [ "$(xprop -id "$WIN" _NET_FRAME_EXTENTS | sed 's/.*= //')" = "0, 0, 0, 0" ] || fail "$1: still framed"
    [ "$(xprop -id "$WIN" _NET_WM_NAME)" = '_NET_WM_NAME(UTF8_STRING) = "Nocturo"' ] \
        || fail "$1: task bar name lost"
    find_target
    local black
    black=$("$XWATCH" count 000000 0 0 1024 768)
    # Everything but the target (249 x 193), its label and the hint is black.
    [ "$black" -ge $((1024 * 768 - 249 * 193 - 80 * 20 - 380 * 16)) ] || fail "$1: only $black black pixels"
    # The hint's text, anti-aliased: many pixels that are not black.
    [ "$("$XWATCH" count 000000 640 735 384 23)" -lt $((384 * 23 - 300)) ] || fail "$1: no exit hint bottom right"
    [ "$("$XWATCH" count 000000 0 758 1024 10)" -eq 10240 ] || fail "$1: something in the bottom 10 pixels"
}

# --- Start with the mouse.
start_game
read -r cx cy _ < <(client_geometry "$WIN")
xdotool mousemove $((cx + 76)) $((cy + 20)) click 1
sleep 0.8
expect_playfield "click"
import -window root "${SCREENSHOT_DIR:-$WORK}/play.png" 2>/dev/null || true

read -r bx by < <(background_point)
xdotool mousemove "$bx" "$by"
sleep 0.2
[ "$("$XWATCH" cursor)" = blank ] || fail "pointer visible over the background"
xdotool mousemove $((TX + 5)) $((TY + 5))
sleep 0.2
[ "$("$XWATCH" cursor)" = blank ] || fail "pointer visible over the target"

# A hit in play mode.
before=$(bells)
xdotool click 1
sleep 0.2
[ "$(bells)" -eq $((before + 1)) ] || fail "a hit did not ring once"
old="$TX $TY"
sleep 0.6
find_target
[ "$TX $TY" != "$old" ] || fail "the target did not jump"

# The panel comes back with a double-click on the background; the pointer shows over it.
read -r bx by < <(background_point)
xdotool mousemove "$bx" "$by" click --repeat 2 --delay 60 1
sleep 0.3
[ "$("$XWATCH" count 000000 0 0 265 73)" -lt 2000 ] || fail "no panel after a double-click"
[ "$(client_geometry "$WIN")" = "0 0 1024 768" ] || fail "the window left full screen"
[ "$("$XWATCH" cursor)" = blank ] || fail "pointer visible over the background with the panel shown"
xdotool mousemove 120 30
sleep 0.2
[ "$("$XWATCH" cursor)" = visible ] || fail "pointer hidden over the panel"
import -window root "${SCREENSHOT_DIR:-$WORK}/play-panel.png" 2>/dev/null || true

# Exit ends the game.
xdotool mousemove 76 52 click 1
expect_exit_zero

# --- Start with Space on the focused button: the same playing field at once.
start_game
keys space
sleep 0.8
expect_playfield "space"
read -r bx by < <(background_point)
xdotool mousemove "$bx" "$by" click --repeat 2 --delay 60 1
sleep 0.3
xdotool mousemove 76 52 click 1
expect_exit_zero
expect_nothing_written
echo "play: ok"
