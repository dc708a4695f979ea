# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
# shellcheck shell=bash source-path=SCRIPTDIR
#
# A private X session, for every script that runs something on a screen: the
# end-to-end tests, the fresh-play check and the benchmark. Source it (with
# `set -euo pipefail` in force); it defines:
#   xsession_start        a session of its own: a home, XDG directories, a
#                         runtime directory (mode 0700) and a D-Bus session
#                         bus that belong to it alone, and a private Xvfb
#                         screen (DISPLAY). What the desktop around it has set
#                         (Wayland, themes, scaling) stays out.
#   xsession_wm           openbox on that screen, once it has taken it
#   wm_is NAME            whether the window manager on the screen is NAME
#   xsession_xvfb DEPTH   one more Xvfb of the same size; sets XVFB_DISPLAY
#   xsession_sound LOG    a sound server of the session's own: PulseAudio
#                         with one null sink, "out", whose output its source
#                         "out.monitor" records; sets SOUND_PID
#   private_home DIR      HOME and the XDG base directories inside DIR
#   background LOG CMD... runs CMD in the background (output to LOG) until
#                         the script ends; sets BG_PID
#   stop_process PID      ends a process started so, now
#   at_exit CMD...        runs CMD when the script ends, before anything
#                         started earlier is stopped (last in, first out)
#   wait_for SECONDS WHAT CMD...
#                         runs CMD until it succeeds; fails saying that WHAT
#                         did not happen once SECONDS have passed
#   fail MESSAGE          says FAIL: MESSAGE on stderr and exits with 1
# and sets SCREEN_W, SCREEN_H (the screen's size, here and nowhere else:
# 1024 x 768, or XSESSION_SCREEN=WIDTHxHEIGHT for the benchmark's large
# screens) and XSESSION_WORK (a scratch directory, removed when the script
# ends).

XSESSION_SCREEN=${XSESSION_SCREEN:-1024x768}
SCREEN_W=${XSESSION_SCREEN%x*} SCREEN_H=${XSESSION_SCREEN#*x}
XSESSION_WORK=$(mktemp -d)
XSESSION_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
XSESSION_EXIT=()

fail() { echo "FAIL: $*" >&2; exit 1; }

at_exit() { XSESSION_EXIT+=("$(printf '%q ' "$@")"); }
xsession_exit() {
    local i
    for ((i = ${#XSESSION_EXIT[@]} - 1; i >= 0; i--)); do
        eval "${XSESSION_EXIT[i]}" || true
    done
}
trap xsession_exit EXIT
at_exit rm -rf "$XSESSION_WORK"

wait_for() {
    local limit=$1 what=$2
    shift 2
    local deadline=$((SECONDS + limit))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$what did not happen within $limit s$(process_state "${WAIT_PID:-}")"
        sleep 0.1
    done
}

# process_state PID: what a process that did not end was doing, for a
# failure's message: its state, where each of its threads waits in the
# kernel, and its windows still on the screen.
process_state() {
    [ -n "$1" ] && [ -d "/proc/$1" ] || return 0
    local t states=""
    for t in /proc/"$1"/task/*; do
        states+=" $(cut -d' ' -f3 "$t/stat" 2>/dev/null)/$(cat "$t/wchan" 2>/dev/null)"
    done
    printf '; process %s still runs, its threads (state/waiting in):%s; its windows on screen: %s; the keyboard focus on %s, the active window %s' \
        "$1" "$states" "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | paste -sd' ' || true)" \
        "$(xdotool getwindowfocus 2>/dev/null || echo none)" "$(xdotool getactivewindow 2>/dev/null || echo none)"
}

# Ends a process this script started: politely, then (after 5 s) not.
stop_process() {
    kill "$1" 2>/dev/null || return 0
    local tries
    for ((tries = 0; tries < 50; tries++)); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

background() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 &
    BG_PID=$!
    at_exit stop_process "$BG_PID"
}

# announced VAR CMD...: starts CMD in the background with a pipe on its file
# descriptor 3, and puts the first line CMD writes there (its address once it
# serves) into VAR. Status 1 if CMD ends, or 10 s pass, without one; its
# output is then in $ANNOUNCE_LOG.
announced() {
    local var=$1 pipe line=""
    shift
    pipe=$(mktemp -u "$XSESSION_WORK/announce.XXXXXX")
    ANNOUNCE_LOG=$pipe.log
    mkfifo "$pipe"
    "$@" 3>"$pipe" >"$ANNOUNCE_LOG" 2>&1 &
    BG_PID=$!
    at_exit stop_process "$BG_PID"
    read -r -t 10 line <"$pipe" || true
    rm -f "$pipe"
    [ -n "$line" ] || return 1
    printf -v "$var" '%s' "$line"
}

# A display number of its own: a server started on a given number takes that
# number's lock file or refuses to start (with -displayfd alone it takes none),
# and one well above the numbers that servers choosing the first free one
# take. -noreset: a server resets whenever its last client leaves, and a
# client connecting just then (openbox, while a first look at the screen
# leaves) is turned away.
xsession_xvfb() {
    local number=$((100 + RANDOM % 800)) tries serving
    for ((tries = 0; tries < 20; tries++, number++)); do
        [ ! -e "/tmp/.X$number-lock" ] || continue
        if announced serving Xvfb ":$number" -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x$1" -nolisten tcp -noreset; then
            XVFB_DISPLAY=":$serving"
            return
        fi
    done
    fail "Xvfb (${1}-bit) did not start: $(tail -3 "$ANNOUNCE_LOG")"
}

# Two monitors instead of one Xvfb screen: Xorg with the dummy driver
# (e2e/two-monitors.conf, root only), a 1280 x 1024 monitor at 0,0 and the
# primary, 1024 x 768, right of it. Sets XVFB_DISPLAY like xsession_xvfb, and
# PRIMARY_X/Y/W/H and OTHER_X/Y/W/H, OTHER_OUTPUT (the non-primary output).
xsession_two_monitors() {
    local number=$((100 + RANDOM % 800)) tries serving
    for ((tries = 0; tries < 20; tries++, number++)); do
        [ ! -e "/tmp/.X$number-lock" ] || continue
        if announced serving Xorg ":$number" -displayfd 3 -config "$XSESSION_DIR/e2e/two-monitors.conf" \
            -logfile "$XSESSION_WORK/xorg.log" -nolisten tcp -noreset -novtswitch -sharevts; then
            XVFB_DISPLAY=":$serving"
            break
        fi
    done
    [ -n "${XVFB_DISPLAY:-}" ] || fail "Xorg with two dummy monitors did not start: $(tail -3 "$ANNOUNCE_LOG")"
    # shellcheck disable=SC2034 # for the tests
    OTHER_OUTPUT=DUMMY0 OTHER_X=0 OTHER_Y=0 OTHER_W=1280 OTHER_H=1024
    PRIMARY_X=1280 PRIMARY_Y=0 PRIMARY_W=1024 PRIMARY_H=768
    if ! DISPLAY=$XVFB_DISPLAY xrandr --addmode DUMMY1 "${PRIMARY_W}x$PRIMARY_H" \
        || ! DISPLAY=$XVFB_DISPLAY xrandr --output DUMMY0 --mode "${OTHER_W}x$OTHER_H" --pos "${OTHER_X}x$OTHER_Y" \
            --output DUMMY1 --mode "${PRIMARY_W}x$PRIMARY_H" --pos "${PRIMARY_X}x$PRIMARY_Y" --primary; then
        fail "xrandr could not set up the two monitors"
    fi
    # A probe of the outputs, as a desktop's display settings leave it: Wine
    # reads the outputs of the last probe, and before this one it saw the
    # first monitor alone.
    DISPLAY=$XVFB_DISPLAY xrandr --query >/dev/null
    # A desktop colour of its own, so that a screenshot shows where a monitor
    # is not covered by the game.
    DISPLAY=$XVFB_DISPLAY xsetroot -solid '#406080'
}

private_home() {
    mkdir -p "$1"
    export HOME=$1 XDG_CONFIG_HOME=$1/.config XDG_DATA_HOME=$1/.local/share XDG_CACHE_HOME=$1/.cache \
        XDG_STATE_HOME=$1/.local/state
}

xsession_start() {
    private_home "$XSESSION_WORK/home"
    export XDG_RUNTIME_DIR=$XSESSION_WORK/runtime XDG_CONFIG_DIRS=/etc/xdg XDG_DATA_DIRS=/usr/local/share:/usr/share
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # A sound server only where a test starts one: PulseAudio's library
    # would start one for the first program that asks (any user but root).
    export PULSE_CLIENTCONFIG=$XSESSION_WORK/pulse-client.conf
    echo "autospawn = no" >"$PULSE_CLIENTCONFIG"
    unset WAYLAND_DISPLAY XAUTHORITY SESSION_MANAGER XDG_SESSION_TYPE XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP \
        DESKTOP_SESSION QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR \
        QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI GTK_MODULES \
        PULSE_SERVER

    if [ "${XSESSION_SERVER:-}" = two-monitors ]; then
        xsession_two_monitors
    else
        xsession_xvfb 24
    fi
    export DISPLAY=$XVFB_DISPLAY
    # A bus of its own, the daemon that dbus-run-session would start, but
    # started and stopped as the screen is rather than wrapping the script.
    # Without one, libdbus starts a bus for the display (with dbus-x11) and
    # leaves ~/.dbus behind, or programs find the desktop's bus.
    announced DBUS_SESSION_BUS_ADDRESS \
        dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" --print-address=3 \
        || fail "the session bus did not start: $(tail -3 "$ANNOUNCE_LOG")"
    export DBUS_SESSION_BUS_ADDRESS
}

xsession_sound() {
    background "$1" pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        -L module-native-protocol-unix -L "module-null-sink sink_name=out"
    # shellcheck disable=SC2034 # for the scripts
    SOUND_PID=$BG_PID
    wait_for 10 "the sound server answering" sound_ready
}
sound_ready() { pactl info >/dev/null 2>&1; }

xsession_wm() {
    background "$XSESSION_WORK/openbox.log" openbox
    wait_for 10 "openbox taking the screen" wm_ready
}
wm_ready() { [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *window* ]]; }
# wm_is NAME: the window manager on the screen calls itself NAME.
wm_is() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '{ print $NF }')
    [[ "$check" == 0x* ]] && [[ "$(xprop -id "$check" _NET_WM_NAME 2>/dev/null)" == *"\"$1\""* ]]
}
