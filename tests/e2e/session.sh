# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
# shellcheck shell=bash source-path=SCRIPTDIR
#
# Shared by the end-to-end tests: runs the game in a private X session
# (../xsession.sh: Xvfb, openbox, a home and a session bus of its own) and
# looks at it from outside. Source it with the build directory and the xwatch
# binary as $1 and $2.
#
# The program under test is NOCTURO_E2E_GAME: empty or unset, this build
# installed into a scratch prefix (qt.sh); the path of a nocturo.exe, that
# Windows build under Wine (wine.sh). Each of those files defines the same
# steps: game_prepare, game_launch, game_cleanup, outer_frame and
# game_wrote_nothing_else, and the expectations that differ between builds
# (PLAY_WM_NAME, PRIMARY_SWITCH_SEEN).
#
# The record switches the X server's AudibleBell control off, as a desktop
# that has taken the bell over does; a script that sets RECORD_LEAVES_BELL=1
# before it sources this file has it left on, as most desktops leave it.
#
# Times are judged by the X server's clock alone: `xwatch record` writes down
# every press, bell and move of the target with the server's time, and the
# tests read that record, never a clock of their own. A test waits for what
# must happen (bounded, generously), and proves that something did not happen
# by something that must come after it.
#
# A test script sources this file and then has:
#   the layout from main.ui: FORM_W/H, TARGET_X/Y/W/H, GUIDE_W/H, HINT_W/H,
#     PANEL_W/H, START_X/Y and EXIT_X/Y (button centres in the client area);
#     SCREEN_W/H, CENTRED_X/Y (where the window's outer frame belongs),
#     TEXT_SLACK_W/H, GUIDE_COLOUR, HINT_GAP, HIT_PAUSE_MS; FIELD_X/Y/W/H, the
#     playing field's rectangle, the whole screen unless a test sets it
#   start_game (sets GAME_PID, WIN), home_as_is, client_geometry WIN, frame_extents WIN,
#   outer_frame WIN, outer_geometry WIN (sets WINDOW_OUTER, WINDOW_FRAME), keys KEY...,
#   press_button START|EXIT, expect_full_screen
#   WHAT, find_target (sets TX, TY), hint_in_corner, background_point, show_panel, press_exit,
#   pointer_shows blank|visible, expect_end STATUS WHEN, expect_exit_zero,
#   expect_nothing_written, game_exec COMMAND...;
#   from the record: mark (sets MARK_LINE), hit X Y [SINCE WHAT],
#   bells_between FROM TO, wait_still WHAT, settle_hits;
#   from ../xsession.sh: wait_for SECONDS WHAT COMMAND..., fail MESSAGE,
#   xsession_xvfb DEPTH; and $XWATCH, $WORK.
set -euo pipefail

BUILD_DIR=$1
XWATCH=$2
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../xsession.sh
source "$E2E_DIR/../xsession.sh"
WORK=$XSESSION_WORK
GAME_PID=""
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR

# The window's layout and the game's constants, as the game has them
# (FORM_W, TARGET_W, START_X, GUIDE_COLOUR, HINT_GAP, HIT_PAUSE_MS, ...:
# `xwatch layout`, from main.ui and rules/; the design's own figures are
# pinned once, in the unit tests).
layout=$("$XWATCH" layout) || fail "xwatch gave no layout"
eval "$layout"
# shellcheck disable=SC2034 # for the tests
CENTRED_X=$(((SCREEN_W - FORM_W) / 2)) CENTRED_Y=$(((SCREEN_H - FORM_H) / 2))
# Labels size themselves to their text in whatever font the platform gives;
# this much beyond their designed size is still theirs.
# shellcheck disable=SC2034 # for the tests
TEXT_SLACK_W=10 TEXT_SLACK_H=4
FIELD_X=0 FIELD_Y=0 FIELD_W=$SCREEN_W FIELD_H=$SCREEN_H

GAME=${NOCTURO_E2E_GAME:-}
# The game's own home, apart from the session's, so that a test can see
# whether the game writes anything.
GAME_HOME="$WORK/game-home"
mkdir -p "$GAME_HOME"
if [[ "$GAME" == *.exe ]]; then
    # shellcheck source=wine.sh
    source "$E2E_DIR/wine.sh"
else
    # shellcheck source=qt.sh
    source "$E2E_DIR/qt.sh"
fi

xsession_start
xsession_wm
# The game (and what it left running) goes before the X server.
stop_game() {
    [ -z "$GAME_PID" ] || stop_process "$GAME_PID"
    game_cleanup
}
at_exit stop_game

EVENTS="$WORK/events"
background "$EVENTS" "$XWATCH" record ${RECORD_LEAVES_BELL:+--leave-bell}
wait_for 10 "the record getting ready" grep -qs '^ready' "$EVENTS"

# game_exec COMMAND...: becomes COMMAND, run in the game's own home as the
# game is (so call it in a subshell).
game_exec() {
    private_home "$GAME_HOME"
    cd "$GAME_HOME"
    exec "$@"
}

game_prepare
# Whatever is in the game's home now is not the game's doing (a test that
# has the desktop leave more there calls this again).
home_as_is() { (cd "$GAME_HOME" && find . -mindepth 1 | sort) >"$WORK/home.before"; }
home_as_is

# ---- The record (xwatch record): what happened, by the X server's clock.

# Puts a mark into the record and waits for it: everything the X server did
# before lies above it. Sets MARK_LINE (its line) and MARK_QUIET (how long
# the screen had been unchanged, in ms, or "-").
MARKS=0
mark() {
    MARKS=$((MARKS + 1))
    "$XWATCH" mark "m$MARKS"
    wait_for 10 "mark m$MARKS reaching the record" marked "m$MARKS"
}
marked() {
    local found
    found=$(awk -v name="$1" '$1 == "mark" && $3 == name { print NR, $2, $4; exit }' "$EVENTS")
    [ -n "$found" ] && read -r MARK_LINE _ MARK_QUIET <<<"$found"
}

# first_event KIND LINE: sets EVENT_LINE, EVENT_T and EVENT_ARGS (the rest of
# the line) from the first KIND event below line LINE; status 1 if none yet.
first_event() {
    local found
    found=$(awk -v kind="$1" -v after="$2" 'NR > after && $1 == kind { print NR, $0; exit }' "$EVENTS")
    [ -n "$found" ] || return 1
    read -r EVENT_LINE _ EVENT_T EVENT_ARGS <<<"$found"
}

# bells_between FROM TO: how many bells the record has between those lines.
bells_between() {
    awk -v from="$1" -v to="$2" 'NR > from && NR < to && $1 == "bell" { n++ } END { print n + 0 }' "$EVENTS"
}

# ms_between T1 T2: milliseconds from server time T1 to T2 (which wraps at 2^32).
ms_between() {
    local d=$((($2 - $1) & 0xffffffff))
    echo $((d >= 0x80000000 ? d - 0x100000000 : d))
}

# hit X Y [SINCE WHAT]: a player's hit at X Y. Presses the first button there
# and holds it until the bell rings (the game answers the press, not the
# release), releases it and waits for the target to jump. The record judges
# it: the press's bell is the first bell below line SINCE (the hit's own mark
# by default: WHAT, done since, must not ring) and the only one up to the
# jump, and the target's first move below SINCE comes HIT_PAUSE_MS or more
# after the press. How much later is printed, not judged. Sets TX TY to the
# target's new place ("none" while it is hidden) and HIT_MOVE_MS to the
# move's delay after the press (for the benchmark).
hit() {
    local x=$1 y=$2 press_line press_t bell_t moved_line moved_t after
    mark
    local since=${3:-$MARK_LINE} what=${4:-something before the press} from=$MARK_LINE
    xdotool mousemove "$x" "$y" mousedown 1
    wait_for 10 "the press at $x $y reaching the record" first_event press "$from"
    press_line=$EVENT_LINE press_t=$EVENT_T
    wait_for 10 "a bell with the button held down at $x $y" rang "$since"
    [ "$EVENT_LINE" -gt "$press_line" ] || fail "$what rang the bell (at $EVENT_T, before the press at $press_t)"
    bell_t=$EVENT_T
    xdotool mouseup 1
    wait_for 10 "the target's move after the press at $x $y" first_event moved "$since"
    [ "$EVENT_LINE" -gt "$press_line" ] || fail "$what moved the target (at $EVENT_T, before the press at $press_t)"
    moved_line=$EVENT_LINE moved_t=$EVENT_T
    read -r TX TY <<<"$EVENT_ARGS"
    [ "$TX" != none ] || TY=none
    after=$(ms_between "$press_t" "$moved_t")
    # shellcheck disable=SC2034 # for the benchmark
    HIT_MOVE_MS=$after
    [ "$after" -ge "$HIT_PAUSE_MS" ] || fail "the target moved $after ms after the press at $x $y:" \
        "sooner than the game's pause of $HIT_PAUSE_MS ms (X server times)${3:+, or $what set it off}"
    echo "hit at $x $y: bell $(ms_between "$press_t" "$bell_t") ms after the press, the target's move" \
        "$after ms after it (the pause and $((after - HIT_PAUSE_MS)) ms), now at $EVENT_ARGS (X server times)"
    local rung
    rung=$(bells_between "$press_line" "$moved_line")
    [ "$rung" -eq 1 ] || fail "the press at $x $y rang $rung bells before the target moved"
}

rang() {
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before it rang: $(tail -3 "$WORK/game.log")"
    first_event bell "$1"
}

# Waits until the screen has been at rest for a while by the X server's clock:
# ready to be looked at, after what changes it (nothing in the game moves by
# itself but the target after a hit). A wait for readiness, never a verdict.
STILL_MS=300
wait_still() {
    wait_for 10 "$1: the screen coming to rest" still
}
still() {
    mark
    [ "$MARK_QUIET" = - ] || [ "$MARK_QUIET" -ge "$STILL_MS" ]
}

# Waits for the jump that the last hit in the record (its last bell) set
# off, if it is still to come: the target leaving its place, or showing up
# where none was seen. Sets MARK_LINE to a mark after it.
settle_hits() {
    mark
    local last_bell
    last_bell=$(awk '$1 == "bell" { n = NR } END { print n + 0 }' "$EVENTS")
    [ "$last_bell" -eq 0 ] || wait_for 10 "the target's move after the last hit" target_placed "$last_bell"
    mark
}
target_placed() { first_event moved "$1" || first_event target "$1"; }

# pointer_shows blank|visible: whether the pointer's sprite is that now.
pointer_shows() { [ "$("$XWATCH" cursor)" = "$1" ]; }

# Starts the game; sets GAME_PID and WIN (its visible window, framed by the
# window manager, showing the target). The game runs in a home of its own
# (game_exec), so a test can see whether it writes anything.
start_game() {
    game_launch
    wait_for 30 "a visible window of the game" game_window
    wait_for 10 "the window manager framing the game's window" framed "$WIN"
    wait_for 10 "the target in the game's window" target_shown
    wait_still "start"
}
game_window() {
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before it showed a window: $(tail -3 "$WORK/game.log")"
    WIN=$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | head -1) || true
    [ -n "$WIN" ]
}
framed() { [[ "$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null)" == *=* ]]; }

# Prints the window manager's frame around the window: "LEFT RIGHT TOP BOTTOM".
frame_extents() {
    wait_for 10 "_NET_FRAME_EXTENTS on the game's window" framed "$1"
    xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
}

# Prints the client area's "X Y W H" of the window, in screen coordinates.
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                             /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

# Sets WINDOW_OUTER to the window's outer rectangle, frame included, as
# "X Y W H" in screen coordinates, and WINDOW_FRAME to the frame's
# "LEFT RIGHT TOP BOTTOM" as the build sees it (outer_frame).
outer_geometry() {
    local cx cy cw ch l r t b
    read -r cx cy cw ch < <(client_geometry "$1")
    read -r l r t b < <(outer_frame "$1")
    # shellcheck disable=SC2034 # for the tests
    WINDOW_OUTER="$((cx - l)) $((cy - t)) $((cw + l + r)) $((ch + t + b))" WINDOW_FRAME="$l $r $t $b"
}

# Presses keys as the player would, on the game's focused window.
keys() {
    xdotool windowactivate "$WIN" 2>/dev/null || true
    wait_for 10 "the game's window getting the keyboard focus" active "$WIN"
    xdotool key "$@"
}
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# Clicks a button of the control panel (START or EXIT), wherever the window is.
press_button() {
    local cx cy x_var="${1}_X" y_var="${1}_Y"
    read -r cx cy _ < <(client_geometry "$WIN")
    xdotool mousemove $((cx + ${!x_var})) $((cy + ${!y_var})) click 1
}

# Waits for play mode: the window covers the screen, and is painted.
expect_full_screen() {
    wait_for 10 "$1: the window covering the screen" full_screen
    wait_still "$1"
}
full_screen() { [ "$(client_geometry "$WIN")" = "0 0 $SCREEN_W $SCREEN_H" ]; }

# Sets TX TY (the target's top-left) and checks the guide label sits under it.
find_target() {
    wait_for 10 "a target on screen" target_shown
    local gx gy label_y=$((TY + TARGET_H))
    read -r gx gy < <("$XWATCH" colour "$GUIDE_COLOUR")
    [ "$gx $gy" = "$TX $label_y" ] || under_hint "$gx" "$gy" "$label_y" \
        || fail "guide label at $gx $gy, target at $TX $TY"
}
# under_hint X Y LABEL_Y: whether the label's first pixel at X Y still lies
# in the label, below rows that the exit hint covers: where a low target's
# label meets the hint, the hint lies on top, and the label shows only where
# the hint leaves it. The hint sits in the playing field's corner.
under_hint() {
    local hint_top=$((FIELD_Y + FIELD_H - HINT_GAP - HINT_H - TEXT_SLACK_H)) hint_left=$((FIELD_X + FIELD_W - HINT_W - TEXT_SLACK_W))
    [ "$1" -ge "$TX" ] && [ "$1" -lt $((TX + GUIDE_W)) ] && [ "$2" -gt "$3" ] && [ "$2" -lt $(($3 + GUIDE_H)) ] \
        && [ $(($3 + GUIDE_H)) -gt "$hint_top" ] && [ $((TX + GUIDE_W + TEXT_SLACK_W)) -gt "$hint_left" ]
}
target_shown() { read -r TX TY < <("$XWATCH" target) && [ "$TX" != none ]; }

# Whether the exit hint's text shows in the playing field's bottom-right
# corner: anti-aliased there, many of its pixels are not black.
hint_in_corner() {
    local w=$((HINT_W + TEXT_SLACK_W)) h=$((HINT_H + TEXT_SLACK_H))
    [ "$("$XWATCH" count 000000 $((FIELD_X + FIELD_W - w)) $((FIELD_Y + FIELD_H - HINT_GAP - h)) "$w" "$h")" \
        -lt $((w * h - 300)) ]
}

# Prints a point of bare background: clear of the target and its label, and
# (by their choice) of the control panel's corner and the exit hint; in the
# playing field (FIELD_X/Y), which is at least 1024 x 768.
background_point() {
    local p px py tx ty
    read -r tx ty < <("$XWATCH" target)
    for p in "1000 20" "20 300" "1000 400" "20 700" "500 600"; do
        read -r px py <<<"$p"
        px=$((FIELD_X + px)) py=$((FIELD_Y + py))
        if [ "$tx" = none ] || [ "$px" -lt "$tx" ] || [ "$px" -ge $((tx + TARGET_W)) ] \
            || [ "$py" -lt "$ty" ] || [ "$py" -ge $((ty + TARGET_H + GUIDE_H + TEXT_SLACK_H)) ]; then
            echo "$px $py"
            return
        fi
    done
    fail "no bare background: the target is at $tx $ty"
}

# Double-clicks the background in play mode and waits for the control panel.
show_panel() {
    local bx by
    read -r bx by < <(background_point)
    xdotool mousemove "$bx" "$by" click --repeat 2 --delay 60 1
    wait_for 10 "the panel after a double-click on the background at $bx $by" panel_shown
    wait_still "the panel"
}
panel_shown() { [ "$("$XWATCH" count 000000 "$FIELD_X" "$FIELD_Y" "$PANEL_W" "$PANEL_H")" -lt 2000 ]; }

# Presses Exit on the shown panel; the game must end with 0.
press_exit() {
    press_button EXIT
    expect_exit_zero
}

# Nothing may be new in the game's home, nor (for the Windows build) in its
# Wine prefix and registry.
expect_nothing_written() {
    local files
    files=$( (cd "$GAME_HOME" && find . -mindepth 1 | sort) | comm -13 "$WORK/home.before" - | head -5)
    [ -z "$files" ] || fail "the game wrote: $files"
    game_wrote_nothing_else
}

# expect_end STATUS WHEN: waits for the game to end (WHEN says after what)
# and checks its exit status.
expect_end() {
    local status=0
    WAIT_PID=$GAME_PID wait_for 30 "the game ending $2" ended
    wait "$GAME_PID" || status=$?
    [ "$status" -eq "$1" ] || fail "exit status $status $2"
}
expect_exit_zero() { expect_end 0 "when asked to"; }
ended() { ! kill -0 "$GAME_PID" 2>/dev/null; }
