# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
# shellcheck shell=bash source-path=SCRIPTDIR
#
# The hit's sound, as a player hears it: a sound server of the session's own
# (PulseAudio with a null sink, its output recorded), and real presses on the
# target. With openbox, which leaves the X bell to the X server, one sound
# follows each press, in the sound theme XSETTINGS names (xsettingsd), and
# none while XSETTINGS says event sounds are off; with GNOME's mutter, which
# sounds the bell itself, each press is still heard once. The record shows
# how each press rang the X bell: as an event only while the game sounds it
# itself, so that an X server with a speaker does not sound it again. Without
# a sound server, and with the server stopped in the middle of play, the game
# goes on as ever.
RECORD_LEAVES_BELL=1
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"

# A sound theme of the test's own, whose bell is a long tone unlike the
# freedesktop theme's short one.
THEME_DIR=$WORK/share/sounds/nocturo-test
mkdir -p "$THEME_DIR/stereo"
printf '[Sound Theme]\nName=Nocturo test\nInherits=freedesktop\nDirectories=stereo\n\n[stereo]\nOutputProfile=stereo\n' \
    >"$THEME_DIR/index.theme"
python3 - "$THEME_DIR/stereo/bell-window-system.wav" <<'EOF'
import math, struct, sys, wave
with wave.open(sys.argv[1], 'wb') as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(44100)
    w.writeframes(b''.join(struct.pack('<h', int(9000 * math.sin(i * 2 * math.pi * 440 / 44100)))
                           for i in range(44100 * 6 // 10)))
EOF
export XDG_DATA_DIRS="$WORK/share:$XDG_DATA_DIRS"
TONE_MS=600

# shellcheck source=hearing.sh
source "$E2E_DIR/hearing.sh"

# heard N AFTER: waits for the recording's N-th sound, which AFTER must have
# made, and fails if there are more. A sound that should not have come shows
# by the next sound that should: it is counted before it.
heard() {
    wait_for 10 "sound $1 of the recording, after $2" at_least "$1"
    local count
    count=$(sound_count)
    [ "$count" -eq "$1" ] || fail "$2: $count sounds where $1 belong: $(sounds | paste -sd,)"
    read -r _ SOUND_MS SOUND_ENERGY < <(sounds | tail -1)
    echo "$2: heard, ${SOUND_MS} ms long, energy $SOUND_ENERGY"
}

# hit_ringing KIND WHAT: a hit on the target (session.sh's hit), whose bell the
# game must have rung as KIND: "event" (the X server to sound nothing) or "ring".
hit_ringing() {
    hit $((TX + 5)) $((TY + 5))
    first_event bell "$MARK_LINE" || fail "$2: no bell in the record"
    [ "$EVENT_ARGS" = "$1" ] || fail "$2: the press rang the X bell as '$EVENT_ARGS', not as '$1'"
}

# as_before: the last sound is what one play of the bell sounds like.
# once_as_before WHAT: the last sound is that, once: as long, and as loud.
# Two plays at once (the game's and the desktop's) would be at least as long
# and about twice as loud.
as_before() { BEFORE_MS=$SOUND_MS BEFORE_ENERGY=$SOUND_ENERGY; }
once_as_before() {
    awk -v ms="$SOUND_MS" -v e="$SOUND_ENERGY" -v ms0="$BEFORE_MS" -v e0="$BEFORE_ENERGY" \
        'BEGIN { exit !(ms > 0.8 * ms0 && ms < 1.25 * ms0 && e > 0.7 * e0 && e < 1.4 * e0) }' \
        || fail "$1: a sound of $SOUND_MS ms, energy $SOUND_ENERGY, where one play took $BEFORE_MS ms, $BEFORE_ENERGY"
}

play_mode() {
    start_game
    press_button START
    expect_full_screen "$1"
    find_target
}

# The game said nothing twice.
said_nothing_twice() {
    local twice
    twice=$(sort "$WORK/game.log" | uniq -d | head -3)
    [ -z "$twice" ] || fail "$1: the game said more than once: $twice"
}

# XSETTINGS, published by xsettingsd from $WORK/xsettings.
publish() {
    printf '%s\n' "$@" >"$WORK/xsettings"
    if [ -z "${XSETTINGSD_PID:-}" ]; then
        background "$WORK/xsettingsd.log" xsettingsd -c "$WORK/xsettings"
        XSETTINGSD_PID=$BG_PID
    else
        kill -HUP "$XSETTINGSD_PID"
    fi
    local setting
    for setting in "$@"; do
        wait_for 10 "xsettingsd publishing $setting" published "$setting"
    done
}
published() { dump_xsettings 2>/dev/null | grep -qxF "$1"; }

# --- The desktop's own bell, as the issue's desktops sound it (what the
# player's libraries keep in the home then is the desktop's: the sound
# server's cookie, libcanberra's cache of sound files): one sound, which is
# what a hit must sound like.
sound_server 1
(game_exec canberra-gtk-play -i bell-window-system) || fail "canberra-gtk-play could not play the desktop's bell"
heard 1 "the desktop's own bell (canberra-gtk-play)"
as_before
home_as_is

# --- openbox, no settings published: the defaults, event sounds on in the
# freedesktop theme. One sound after each press, the desktop's bell.
play_mode "openbox"
for n in 1 2 3; do
    hit_ringing event "hit $n on openbox"
    heard $((n + 1)) "hit $n on openbox"
    once_as_before "hit $n on openbox"
done

# --- Event sounds switched off, then on again in another theme: the game
# follows both while it runs. The silent hit rings the X bell as ever; that
# it made no sound shows in the count of the next.
publish "Net/EnableEventSounds 0"
hit_ringing ring "a hit with event sounds off"
publish "Net/EnableEventSounds 1" 'Net/SoundThemeName "nocturo-test"'
hit_ringing event "a hit in the nocturo-test theme"
heard 5 "a hit in the nocturo-test theme (none after the hit with event sounds off)"
[ "$SOUND_MS" -ge $((TONE_MS * 9 / 10)) ] \
    || fail "a hit in the nocturo-test theme sounded $SOUND_MS ms, not its $TONE_MS ms tone, but $BEFORE_MS ms"
as_before

# --- The sound server stopped: every hit still moves the target after the
# pause (session.sh's hit judges it by the X server's clock). The request
# that reached the server before it stopped sounds, late, when it goes on;
# those that waited behind it are dropped as stale, which the next hit's
# count shows. And Exit ends the game at once, however long the server
# keeps a request.
kill -STOP "$SOUND_PID"
at_exit kill -CONT "$SOUND_PID"
for n in 1 2 3; do
    hit_ringing event "hit $n with the sound server stopped"
done
kill -CONT "$SOUND_PID"
heard 6 "the first hit with the sound server stopped, once it went on"
once_as_before "the first hit with the sound server stopped, the others dropped"
hit_ringing event "a hit after the sound server went on"
heard 7 "a hit after the sound server went on (none for the hits that waited)"
kill -STOP "$SOUND_PID"
hit_ringing event "a hit before Exit, the sound server stopped"
show_panel
press_exit
said_nothing_twice "with the sound server stopped"
kill -CONT "$SOUND_PID"
stop_process "$SOUND_PID"

# --- No sound server at all: the same game, with the X bell.
play_mode "no sound server"
for n in 1 2; do
    hit_ringing ring "hit $n without a sound server"
done
show_panel
press_exit
said_nothing_twice "without a sound server"

# --- GNOME's mutter replaces openbox while the game runs: it switches the
# AudibleBell control off and sounds the bell itself; the game, following,
# rings the X bell for it and sounds nothing of its own. (The sound server
# knows a cached sound by its event's name: mutter plays the one the game
# cached, so one play sounds as the game's did before.)
sound_server 2
play_mode "openbox, again"
hit_ringing event "a hit before mutter"
heard 1 "a hit before mutter"
as_before
background "$WORK/mutter.log" mutter --x11 --replace
wait_for 30 "mutter managing the screen" wm_is Mutter
# Taking the window over, mutter may move it for a moment.
expect_full_screen "the game under mutter"
find_target
for n in 1 2; do
    hit_ringing ring "hit $n under mutter"
    heard $((n + 1)) "hit $n under mutter"
    once_as_before "hit $n under mutter"
done
show_panel
press_exit
expect_nothing_written
echo "sound: ok"
