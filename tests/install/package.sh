# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# The Debian package: built and checked (contents, dependencies, lintian)
# everywhere. Installing it with apt, running and removing it changes the
# machine, so that happens only where asked for (CI=true, or
# NOCTURO_TEST_INSTALL=1), as root, and where no nocturo is installed yet.
set -euo pipefail
ROOT=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/lintian.sh"

DEB=$("$ROOT/scripts/package" | tail -1)
[ -f "$DEB" ] || fail "no package"
contents=$(dpkg-deb -c "$DEB" | awk '{print $NF}')
for f in ./usr/games/nocturo ./usr/share/applications/io.github.nocturo.Nocturo.desktop \
         ./usr/share/metainfo/io.github.nocturo.Nocturo.metainfo.xml ./usr/share/man/man6/nocturo.6.gz \
         ./usr/share/icons/hicolor/scalable/apps/io.github.nocturo.Nocturo.svg; do
    grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
dpkg-deb -f "$DEB" Depends | grep -q "fonts-ipafont-gothic | fonts-japanese-gothic" || fail "font dependency"
dpkg-deb -f "$DEB" Depends | grep -q "libqt6widgets6" || fail "computed dependencies"
dpkg-deb -f "$DEB" Depends | grep -q "libcanberra0" || fail "the sound library's dependency"
dpkg-deb -f "$DEB" Recommends | grep -qw "fonts-liberation" || fail "recommendation"
dpkg-deb -f "$DEB" Recommends | grep -q "libcanberra-pulse" || fail "the sound server's recommendation"
lintian_clean "$DEB"
# The package's version (debian/changelog) and the game's (project() in
# CMakeLists.txt) are typed in two places: they must agree.
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
dpkg-deb -x "$DEB" "$WORK"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$WORK/usr/games/nocturo" --version)
[ "$version" = "Nocturo $(dpkg-deb -f "$DEB" Version)" ] || fail "the package $(dpkg-deb -f "$DEB" Version) holds '$version'"

if [ "${CI:-}" != true ] && [ "${NOCTURO_TEST_INSTALL:-}" != 1 ]; then
    echo "package: ok (not installed: set NOCTURO_TEST_INSTALL=1 to install, run and remove it)"
    exit 0
fi
if dpkg-query -W -f='${Status}' nocturo 2>/dev/null | grep -q "ok installed"; then
    echo "package: ok (nocturo is already installed on this machine: not installing over it)"
    exit 0
fi
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    sudo -n true 2>/dev/null || fail "installing the package takes root, or sudo without a password"
    as_root=(sudo -n)
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq "$DEB" >/dev/null
version=$(/usr/games/nocturo --version)
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 remove -y -qq nocturo >/dev/null
[ "$version" = "Nocturo 1.00" ] || fail "installed package says '$version'"
[ ! -e /usr/games/nocturo ] || fail "removal left the program behind"
echo "package: ok (installed, ran and removed again)"
