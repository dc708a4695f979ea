# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# Shared by the scripts: the Debian packages each task takes, a quiet way to
# install the missing ones, and the Release build. The package lists are read
# by the scripts that source this file.
# shellcheck disable=SC2034

# What building and playing the game takes.
GAME_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-l10n-tools libgl-dev
               libxcb1-dev libxcb-xkb-dev libcanberra-dev fonts-ipafont-gothic)
# What the game merely prefers: Liberation Sans has the metrics of the face it
# is designed in. Without it the game falls back to another sans face.
# (fonts-liberation holds it in every release; the name fonts-liberation2 is
# only a transition to it in newer ones.) And libcanberra's way to the sound
# server (PulseAudio, or PipeWire's), without which the game's own bell
# sound reaches only ALSA.
GAME_PREFERRED=(fonts-liberation libcanberra-pulse)
# What making the Debian package takes on top (scripts/package).
PACKAGE_PACKAGES=(dpkg-dev debhelper build-essential)
# What a private X session takes (tests/xsession.sh, for the end-to-end
# tests and the benchmark): a real X server, a window manager, xprop to see
# it ready, and a D-Bus session bus of its own.
SESSION_PACKAGES=(xvfb openbox x11-utils dbus)
# What the sound test takes: a sound server with its recorder, libcanberra's
# way to it, the desktop's own bell player and sound theme, a settings daemon
# and GNOME's window manager.
SOUND_TEST_PACKAGES=(pulseaudio pulseaudio-utils libcanberra-pulse gnome-session-canberra
                     sound-theme-freedesktop xsettingsd mutter)
# What playing by ear takes (tests/a11y/orca.sh): the screen reader a blind
# player on Debian uses, its speech server and voice (libao's null driver
# takes the sound), the locale sources a Japanese locale is made from, the
# accessibility bus, and the keys and presses.
SCREEN_READER_PACKAGES=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libao4 locales xdotool
                        at-spi2-core python3-pyatspi)
# What the tests take on top: the tools that drive and watch the session; the
# accessibility bus and the client a screen reader uses; the script checkers.
TEST_PACKAGES=("${SESSION_PACKAGES[@]}" xauth xdotool x11-xserver-utils libx11-dev libxfixes-dev libxi-dev
               qt6-base-private-dev desktop-file-utils appstream flatpak-builder lintian file gzip libxdamage-dev
               libxtst-dev libxft-dev python3 shellcheck pyflakes3 dbus-daemon dbus-bin at-spi2-core
               python3-pyatspi xserver-xorg-core xserver-xorg-video-dummy "${PACKAGE_PACKAGES[@]}"
               "${SOUND_TEST_PACKAGES[@]}" "${SCREEN_READER_PACKAGES[@]}")
# The Debian releases the game builds and runs on, by number: the source
# package is built in a clean chroot of each.
DEBIAN_RELEASES=(12 13)
# What building the source package in clean chroots takes: the chroot
# builder, ip (with which pbuilder brings up the loopback device of the
# build's own network namespace, cut off from the network: without it the
# build keeps the network), the releases' code names, and the checker of
# its result.
CHROOT_PACKAGES=(pbuilder debootstrap iproute2 distro-info-data dpkg-dev debhelper lintian)
# What cross-building the Windows program takes (its layout table is made by
# a Python script), and what runs its tests: Wine, and the Japanese locale a
# Japanese Wine prefix is made with.
WINDOWS_PACKAGES=(cmake ninja-build python3 g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
                  mingw-w64-x86-64-dev)
# Its installer: wixl builds it, osslsigncode signs the program and the
# installer where a certificate is given.
WINDOWS_INSTALLER_PACKAGES=(wixl osslsigncode)
# The installer's test makes a certificate of its own with openssl.
WINDOWS_TEST_PACKAGES=(wine wine64 locales "${WINDOWS_INSTALLER_PACKAGES[@]}" openssl)
# What building the browser build takes: emscripten compiles the game to
# WebAssembly, fontTools (with Brotli, for WOFF2) cuts the page's Japanese
# face out of IPA Gothic, Python writes the layout; node serves the page, and
# shrinks the compiled JavaScript with terser.
WEB_PACKAGES=(cmake ninja-build python3 emscripten nodejs node-terser fonttools python3-brotli fonts-ipafont-gothic)
# What its tests take on top: Debian's Chromium, driven through the npm
# package puppeteer-core (installed by the test), each on a session bus of
# its own, and once with its window on a private X server with a window
# manager, watched by xdotool, xprop, xwininfo and XFixes (through Python).
# The guide label's Arial is measured in its metric twin, Liberation Sans.
# Debian's node comes without npm; other builds of node bring it.
WEB_TEST_PACKAGES=(chromium dbus-daemon xvfb xauth openbox xdotool x11-utils libxfixes3 python3 fonts-liberation
                   "${SCREEN_READER_PACKAGES[@]}")
command -v npm >/dev/null 2>&1 || WEB_TEST_PACKAGES+=(npm)

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${NOCTURO_BUILD_DIR:-$ROOT/build}
# Full output of installs, builds and test phases; shown only when they fail.
LOG_DIR=$BUILD_DIR/logs

# Runs a command with its output appended to the log $1. When it fails, says
# where the log is and shows its last lines; returns the command's status.
logged() {
    local log=$1 status=0
    shift
    mkdir -p "$(dirname "$log")"
    "$@" >>"$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        echo "Failed (status $status). The last lines of $log:" >&2
        tail -n 15 "$log" | tr '\r' '\n' | tail -n 15 | sed 's/^/    /' >&2
    fi
    return "$status"
}

# Copies the source as a fresh clone would have it, with the edits not yet
# committed, into the new directory $1: nothing that .gitignore names (build
# directories, the web tests' node modules, leftovers of an earlier package
# build), also in a tree unpacked from a release tarball, without .git.
copy_source() {
    local dest=$1 files status=0 empty=''
    rm -rf "$dest" && mkdir -p "$dest" || return
    files=$(mktemp)
    if git -C "$ROOT" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$ROOT" ls-files -z --cached --others --exclude-standard >"$files" || status=$?
    elif command -v git >/dev/null 2>&1; then
        # Every file counts as new to an empty repository, which reads the
        # tree's .gitignore files as a clone's does.
        empty=$(mktemp -d)
        # (From the top of the tree: below it, ls-files lists only what lies
        # below the current directory.)
        git init -q "$empty" &&
            git -C "$ROOT" --git-dir="$empty/.git" --work-tree=. ls-files -z --others --exclude-standard >"$files" ||
            status=$?
        rm -rf "$empty"
    else
        # Without git, .gitignore is read for the kinds of pattern it holds: a
        # name (anywhere) or a path from the top ("/..."), either ending in
        # "/" for a directory.
        local skip=(-name .git) line
        while IFS= read -r line; do
            case $line in '' | '#'*) continue ;; esac
            line=${line%/}
            if [[ $line == */* ]]; then skip+=(-o -path "./${line#/}"); else skip+=(-o -name "$line"); fi
        done <"$ROOT/.gitignore"
        (cd "$ROOT" && find . -mindepth 1 \( "${skip[@]}" \) -prune -o ! -type d -printf '%P\0') >"$files" ||
            status=$?
    fi
    if [ "$status" -eq 0 ]; then
        while IFS= read -r -d '' f; do if [ -e "$ROOT/$f" ]; then printf '%s\0' "$f"; fi; done <"$files" |
            tar -C "$ROOT" --null -T - -cf - | tar -C "$dest" -xf - || status=$?
    fi
    rm -f "$files"
    return "$status"
}

# The package's version, from the Debian changelog.
package_version() {
    dpkg-parsechangelog -l "$ROOT/debian/changelog" -S Version
}

is_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "ok installed"
}

# Sets AS_ROOT to what runs a command as root: nothing for root, sudo where it
# works. Returns 1 where neither does. sudo is tried only where it can work
# without a password, or for a member of the sudo group on a terminal, so that
# nobody is asked for a password that cannot help.
find_root() {
    AS_ROOT=()
    [ "$(id -u)" -eq 0 ] && return 0
    command -v sudo >/dev/null 2>&1 || return 1
    AS_ROOT=(sudo)
    sudo -n true 2>/dev/null && return 0
    [ -t 0 ] && id -nG | tr ' ' '\n' | grep -qx sudo || return 1
    echo "Installing packages takes root; sudo asks for your password."
    sudo -v 2>/dev/null
}

# Installs the missing ones of the packages named: those before "--" are
# needed, those after it merely preferred. One line on the terminal; apt's
# output goes to a log. Without root, or a sudo that works, it prints the
# apt-get line to run as root and exits 1 when something needed is missing,
# and skips what is only preferred with a note.
install_missing() {
    local needed=() preferred=() kind=needed pkg
    for pkg in "$@"; do
        if [ "$pkg" = -- ]; then kind=preferred; continue; fi
        is_installed "$pkg" && continue
        if [ "$kind" = needed ]; then needed+=("$pkg"); else preferred+=("$pkg"); fi
    done
    local all=("${needed[@]}" "${preferred[@]}")
    [ ${#all[@]} -eq 0 ] && return 0
    if ! find_root; then
        if [ ${#needed[@]} -gt 0 ]; then
            echo "Nocturo needs Debian packages that are not installed, and installing them takes root." >&2
            echo "Run this as root (or ask an administrator to), then run $0 again:" >&2
            echo "    apt-get install --no-install-recommends ${all[*]}" >&2
            exit 1
        fi
        echo "Note: skipped ${preferred[*]}, which the game prefers (as root: apt-get install ${preferred[*]})."
        return 0
    fi
    local log
    log=$LOG_DIR/apt-$(date +%Y%m%d-%H%M%S).log
    if [ ${#all[@]} -eq 1 ]; then echo "Installing 1 package…"; else echo "Installing ${#all[@]} packages…"; fi
    apt_waiting "$log" update || exit 1
    apt_waiting "$log" install -y --no-install-recommends "${all[@]}" || exit 1
}

# Another program may hold the package manager: on a new machine unattended
# upgrades often do, for much of its first hour. apt waits for it this long.
APT_LOCK_TIMEOUT=${NOCTURO_APT_LOCK_TIMEOUT:-900}

# apt_waiting LOG ARG...: apt-get ARG... as root, its output appended to LOG
# as logged() does; while apt waits for a lock, one line says for what.
# apt-get install waits for the package manager's lock by itself; apt-get
# update gives up on the package lists' lock at once, so it is tried again.
apt_waiting() {
    local log=$1 status pid said='' from held deadline=$((SECONDS + APT_LOCK_TIMEOUT))
    shift
    mkdir -p "$(dirname "$log")"
    while :; do
        from=$(($(stat -c %s "$log" 2>/dev/null || echo 0) + 1))
        "${AS_ROOT[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get -o DPkg::Lock::Timeout="$APT_LOCK_TIMEOUT" "$@" >>"$log" 2>&1 </dev/null &
        pid=$!
        while [ -d "/proc/$pid" ]; do
            held=$(tail -c "+$from" "$log" | tr '\r' '\n' | grep -m1 -o 'Could not get lock .*held by process [0-9]* ([^)]*)' || true)
            if [ -z "$said" ] && [ -n "$held" ]; then
                echo "Waiting (at most $((APT_LOCK_TIMEOUT / 60)) min) for another program to finish with the package manager: ${held#Could not get lock }"
                said=1
            fi
            sleep 1
        done
        status=0
        wait "$pid" || status=$?
        if [ "$status" -eq 0 ] || [ "$SECONDS" -ge "$deadline" ] ||
               ! tail -c "+$from" "$log" | grep -q '^E: Could not get lock'; then
            break
        fi
        if [ -z "$said" ]; then
            held=$(tail -c "+$from" "$log" | grep -m1 -o 'Could not get lock .*held by process [0-9]* ([^)]*)' || true)
            echo "Waiting (at most $((APT_LOCK_TIMEOUT / 60)) min) for another program to finish with the package manager: ${held#Could not get lock }"
            said=1
        fi
        sleep 5
    done
    if [ "$status" -ne 0 ]; then
        echo "Failed (status $status). The last lines of $log:" >&2
        tail -n 15 "$log" | tr '\r' '\n' | tail -n 15 | sed 's/^/    /' >&2
    fi
    return "$status"
}

# Configures the build tree $1 from this source with the cmake options that
# follow (and any in NOCTURO_CMAKE_OPTIONS), then builds in it the targets
# after "--" (all without any). A new tree gets Ninja, which builds in
# parallel by itself; a tree configured before keeps its generator, which
# CMake cannot switch.
build_tree() {
    local dir=$1 options=() targets=() generator=()
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do options+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    for t in "$@"; do targets+=(--target "$t"); done
    [ -f "$dir/CMakeCache.txt" ] || generator=(-G Ninja)
    # shellcheck disable=SC2086 # options, one word each
    cmake -S "$ROOT" -B "$dir" "${generator[@]}" "${options[@]}" ${NOCTURO_CMAKE_OPTIONS:-} &&
        cmake --build "$dir" -j"$(nproc)" "${targets[@]}"
}

# The Release build in $BUILD_DIR: cmake options, "--", targets.
release_build() {
    build_tree "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release "$@"
}

# The Windows program, cross-compiled with mingw-w64 into the tree $1:
# cmake options, "--", targets. nocturo.exe lands in $1/windows.
WINDOWS_TOOLCHAIN=$ROOT/cmake/mingw-w64-x86_64.cmake
windows_build() {
    local dir=$1
    shift
    build_tree "$dir" -DCMAKE_BUILD_TYPE=Release --toolchain "$WINDOWS_TOOLCHAIN" "$@"
}

# The browser build: the page in $WEB_DIR/web/site, built with Debian's
# emscripten (its CMake toolchain file is what emcmake passes).
WEB_DIR=${NOCTURO_WEB_BUILD_DIR:-$ROOT/build-web-release}
WEB_SITE=$WEB_DIR/web/site
EMSCRIPTEN_TOOLCHAIN=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
web_build() {
    build_tree "$WEB_DIR" --toolchain "$EMSCRIPTEN_TOOLCHAIN" -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF
}
