# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
# shellcheck shell=bash source-path=SCRIPTDIR
#
# What a player of the session hears: the session's own sound server
# (../xsession.sh's xsession_sound) and a recording of all it plays, for the
# sound test and the benchmark's desktops. Source it after session.sh.
#   sound_server N   the server and its recording in $WORK/recording-N.raw
#                    (RECORDING), from now on; sets SOUND_PID
#   sounds           the sounds recorded so far: "START_MS LENGTH_MS ENERGY"
#                    each (sounds.py)
#   sound_count, at_least N
HEARING_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
RATE=8000
sound_server() {
    xsession_sound "$WORK/pulse-$1.log"
    RECORDING=$WORK/recording-$1.raw
    background "$RECORDING" parec -d out.monitor --raw --format=s16le --rate=$RATE --channels=1 --latency-msec=10
    wait_for 10 "the recording starting" test -s "$RECORDING"
}
sounds() { python3 "$HEARING_DIR/sounds.py" "$RECORDING" "$RATE"; }
sound_count() { sounds | wc -l; }
at_least() { [ "$(sound_count)" -ge "$1" ]; }
