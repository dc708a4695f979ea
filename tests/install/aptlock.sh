#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# Another program holds the package manager's lock (as unattended upgrades do
# on a new machine): the install step says in one line what it waits for and
# goes on once the lock is free, instead of stopping. Needs root, or a sudo
# without a password (exit 77 otherwise: skipped).
#   aptlock.sh SOURCE_DIR
set -euo pipefail
ROOT=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
if [ "$(id -u)" -ne 0 ] && ! sudo -n true 2>/dev/null; then
    echo "skipped: holding the package manager's lock takes root"
    exit 77
fi
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo -n)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# The holder takes dpkg's lock the way dpkg does (fcntl), says so, holds it a
# few seconds and notes when it lets go.
"${as_root[@]}" python3 - "$WORK" <<'PY' &
import fcntl, os, sys, time
work = sys.argv[1]
with open("/var/lib/dpkg/lock-frontend", "w") as lock:
    fcntl.lockf(lock, fcntl.LOCK_EX)
    open(os.path.join(work, "held"), "w").write(str(os.getpid()))
    time.sleep(4)
    open(os.path.join(work, "released"), "w").close()
PY
holder=$!
for _ in $(seq 100); do [ -s "$WORK/held" ] && break; sleep 0.1; done
[ -s "$WORK/held" ] || fail "the lock's holder did not take the lock within 10 s"

# An install of a package that is there already: apt takes the lock all the same.
status=0
(export NOCTURO_APT_LOCK_TIMEOUT=120; source "$ROOT/scripts/deps.sh" && AS_ROOT=("${as_root[@]}") &&
    apt_waiting "$WORK/apt.log" install -y --no-install-recommends dpkg) >"$WORK/out" 2>&1 || status=$?
wait "$holder" || true
cat "$WORK/out"
[ "$status" -eq 0 ] || fail "the install ended with status $status once the lock was free: $(tail -3 "$WORK/apt.log")"
[ -e "$WORK/released" ] || fail "the install went ahead while the lock was held"
grep -q "^Waiting (at most 2 min) for another program to finish with the package manager: .*held by process $(cat "$WORK/held")" \
    "$WORK/out" || fail "no line saying what the install waits for"
[ "$(grep -c '^Waiting' "$WORK/out")" -eq 1 ] || fail "more than one line about the wait"
echo "apt lock: ok"
