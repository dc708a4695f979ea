# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# Installs the Debian packages named in the arguments that are not installed
# yet; does nothing (and asks for nothing) when all of them are.
install_missing() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building and playing the game takes.
GAME_PACKAGES=(cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
               fonts-ipafont-gothic fonts-liberation2)
# What the tests take on top: a real X server with a window manager, and the
# tools that drive and watch it.
TEST_PACKAGES=(xvfb xauth openbox xdotool x11-utils x11-xserver-utils libx11-dev libxfixes-dev
               desktop-file-utils appstream lintian dpkg-dev file gzip libxdamage-dev libxtst-dev
               libxft-dev python3)

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR="$ROOT/build"

# Configures the Release build and builds the given targets (all without any).
configure_and_build() {
    cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release >/dev/null
    local targets=()
    for t in "$@"; do targets+=(--target "$t"); done
    cmake --build "$BUILD_DIR" -j"$(nproc)" "${targets[@]}"
}
