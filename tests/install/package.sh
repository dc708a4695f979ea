# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# The Debian package: built, checked with lintian, and where we are root
# installed with apt, run, and removed again.
set -euo pipefail
ROOT=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

DEB=$("$ROOT/scripts/package" | tail -1)
[ -f "$DEB" ] || fail "no package"
dpkg-deb -f "$DEB" Depends | grep -q "fonts-ipafont-gothic | fonts-japanese-gothic" || fail "font dependency"
dpkg-deb -f "$DEB" Depends | grep -q "libqt6widgets6" || fail "computed dependencies"
dpkg-deb -f "$DEB" Recommends | grep -q "fonts-liberation2" || fail "recommendation"
lintian --tag-display-limit 0 "$DEB" 2>/dev/null | tee /dev/stderr | grep -q '^E:' && fail "lintian errors"

if [ "$(id -u)" -eq 0 ] && [ "${NOCTURO_SKIP_APT:-}" = "" ]; then
    if dpkg-query -W -f='${Status}' nocturo 2>/dev/null | grep -q "ok installed"; then
        fail "nocturo is already installed on this machine; not touching it"
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$DEB" >/dev/null
    version=$(/usr/games/nocturo --version)
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq nocturo >/dev/null
    [ "$version" = "Nocturo 1.00" ] || fail "installed package says '$version'"
    [ ! -e /usr/games/nocturo ] || fail "removal left the program behind"
fi
echo "package: ok"
