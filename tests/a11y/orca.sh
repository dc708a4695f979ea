#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# The game played by ear with Debian's Orca, speech-dispatcher and espeak-ng,
# in a session of its own (tests/xsession.sh: Xvfb, openbox, home, XDG
# folders, session bus, and the accessibility bus that bus starts):
#   orca.sh qt GAME          the Linux build's program
#   orca.sh web SITE_DIR     the page, served on 127.0.0.1, in Chromium
# Orca runs with its default settings (a settings folder of its own, empty)
# and writes every utterance to its debug file: orca.py plays from those
# alone and judges what was said. The transcript is printed at the end.
# NOCTURO_ORCA_LOCALE (C.UTF-8 unless set) is the session's locale: under
# ja_JP.UTF-8 the game and Orca speak Japanese. NOCTURO_ORCA_TRANSCRIPT names
# a file to keep the transcript in (and Orca's whole debug file beside it).
set -euo pipefail
KIND=$1 PROGRAM=$2
A11Y_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$A11Y_DIR/../.." && pwd)
# shellcheck source=../xsession.sh
source "$A11Y_DIR/../xsession.sh"
WORK=$XSESSION_WORK
# Debian's Python, the one Orca and python3-pyatspi are installed for.
PYTHON=/usr/bin/python3

SESSION_LOCALE=${NOCTURO_ORCA_LOCALE:-C.UTF-8}
unset LC_ALL LANGUAGE LC_MESSAGES
if ! locale -a 2>/dev/null | grep -qix "${SESSION_LOCALE/UTF-8/utf8}"; then
    # A locale the machine has not generated, made for this session alone.
    mkdir -p "$WORK/locale"
    localedef -i "${SESSION_LOCALE%%.*}" -f UTF-8 "$WORK/locale/$SESSION_LOCALE" >"$WORK/localedef.log" 2>&1 \
        || fail "no $SESSION_LOCALE locale to make: $(tail -2 "$WORK/localedef.log")"
    export LOCPATH="$WORK/locale"
fi
export LANG=$SESSION_LOCALE

xsession_start
xsession_wm
TRANSCRIPT=$WORK/orca-debug.out
show_transcript() {
    echo "--- what Orca said ($LANG, $KIND)"
    sed -n "s/^\([0-9:.]*\) - SPEECH OUTPUT: '\(.*\)' \{0,1\}\({.*}\|None\)\{0,1\}$/\1 \2/p" "$TRANSCRIPT" 2>/dev/null \
        | tee "${NOCTURO_ORCA_TRANSCRIPT:-/dev/null}"
    [ -z "${NOCTURO_ORCA_TRANSCRIPT:-}" ] || cp "$TRANSCRIPT" "$NOCTURO_ORCA_TRANSCRIPT.debug" 2>/dev/null || true
}
at_exit show_transcript

# Accessibility switched on as a desktop does when a screen reader runs.
for property in IsEnabled ScreenReaderEnabled; do
    timeout 10 dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status "string:$property" variant:boolean:true \
        >/dev/null || fail "the accessibility bus did not take $property within 10 s"
done

# speech-dispatcher, with espeak-ng, at the place Orca looks for it; its
# sound goes nowhere (libao's null driver), as this session has no sound card.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR/speech-dispatcher"
printf 'AudioOutputMethod "libao"\nDefaultModule espeak-ng\nDisableAutoSpawn\n' \
    >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
printf 'default_driver=null\n' >"$HOME/.libao"
SPEECHD_SOCKET=$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock
background "$WORK/speechd.log" speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
    --socket-path "$SPEECHD_SOCKET" --log-dir "$WORK/speechd-logs"
wait_for 10 "speech-dispatcher opening $SPEECHD_SOCKET" test -S "$SPEECHD_SOCKET"

# Orca's debug file, written through a terminal, line by line (ttylog.py).
announced ORCA_TTY "$PYTHON" "$A11Y_DIR/ttylog.py" "$TRANSCRIPT" || fail "no terminal for Orca's debug file"
# Orca refuses to start while another Orca of the same user runs, in any
# session: walks started at the same time (two builds' suites, two
# checkouts) take turns.
exec 9>"${TMPDIR:-/tmp}/nocturo-orca-$(id -u).lock"
flock -w 180 9 || fail "another Orca walk of this user went on for 180 s"
background "$WORK/orca.log" orca --user-prefs "$WORK/orca-settings" --debug-file "$ORCA_TTY"
ORCA_PID=$BG_PID
orca_started() {
    kill -0 "$ORCA_PID" 2>/dev/null || fail "Orca ended at its start: $(tail -2 "$WORK/orca.log")"
    grep -qs "SPEECH OUTPUT" "$TRANSCRIPT"
}
wait_for 30 "Orca starting (its first utterance)" orca_started

GAME_PID=""
case $KIND in
    qt)
        (QT_QPA_PLATFORM=xcb exec "$PROGRAM") >"$WORK/game.log" 2>&1 &
        GAME_PID=$!
        at_exit stop_process "$GAME_PID"
        ;;
    web)
        background "$WORK/serve.log" node "$ROOT/web/serve.mjs" "$PROGRAM"
        wait_for 10 "the page server printing its address" grep -qs '^http://' "$WORK/serve.log"
        url=$(head -1 "$WORK/serve.log")
        # The browser's language is the player's (a Debian Chromium without
        # its translations otherwise takes English for every locale).
        language=${LANG%%.*}
        language=${language//_/-}
        [ "$language" != C ] && [ "$language" != POSIX ] || language=en-US
        # No offer to translate the page, which would take the screen reader's attention first.
        mkdir -p "$WORK/chromium/Default"
        echo '{"translate": {"enabled": false}}' >"$WORK/chromium/Default/Preferences"
        # --test-type: no bar above the page about --no-sandbox, which root needs.
        background "$WORK/chromium.log" chromium --no-sandbox --test-type --force-renderer-accessibility \
            --user-data-dir="$WORK/chromium" --no-first-run --no-default-browser-check --disable-sync \
            --disable-background-networking --disable-component-update --disable-gpu \
            --accept-lang="$language" --window-position=40,40 --window-size=$((SCREEN_W - 200)),$((SCREEN_H - 150)) \
            "$url"
        GAME_PID=$BG_PID
        ;;
    *) fail "orca.sh qt GAME | web SITE_DIR" ;;
esac

status=0
timeout 240 "$PYTHON" "$A11Y_DIR/orca.py" "$TRANSCRIPT" "$ROOT/translations/nocturo_ja.ts" "$ROOT/main/main.ui" \
    "$KIND" || status=$?
[ "$status" -ne 124 ] || fail "orca.py did not end within 240 s"
[ "$status" -eq 0 ] || fail "the game played by ear with Orca (orca.py ended with $status)"
if [ "$KIND" = qt ]; then
    wait_for 10 "the game ending after Exit" sh -c "! kill -0 $GAME_PID 2>/dev/null"
    wait "$GAME_PID" || fail "the game ended with status $? after Exit"
fi
echo "orca ($KIND): ok"
