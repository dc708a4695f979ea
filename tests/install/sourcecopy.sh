#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# The copy of the source that the package is made from leaves out what
# .gitignore names (build trees, the web tests' node modules, Python's
# caches, leftovers of a package build) also in a tree without .git, as a
# release tarball unpacks, with git at hand and without it; a new file that
# nothing ignores is copied.
#   sourcecopy.sh SOURCE_DIR
set -euo pipefail
ROOT=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# The tree as a release tarball has it, then what building and testing leave.
(source "$ROOT/scripts/deps.sh" && copy_source "$WORK/tree") || fail "copying the source tree"
[ ! -e "$WORK/tree/.git" ] || fail "the copy holds .git"
tree=$WORK/tree
strays=(tests/web/node_modules/puppeteer-core/lib/index.js build/CMakeCache.txt build-web/web/site/nocturo.js
        tools/__pycache__/layout.cpython-311.pyc obj-x86_64-linux-gnu/Makefile debian/files debian/nocturo/DEBIAN/control)
for f in "${strays[@]}" docs/new-note.md; do mkdir -p "$(dirname "$tree/$f")" && echo x >"$tree/$f"; done

# A PATH without git, for a machine that has none.
mkdir "$WORK/nogit"
for tool in /usr/bin/* /bin/*; do
    name=$(basename "$tool")
    [ "$name" = git ] || [ -e "$WORK/nogit/$name" ] || ln -s "$tool" "$WORK/nogit/$name"
done

# From below the top of the tree, as CTest runs the package test.
cd "$tree/tests"
for way in git no-git; do
    into=$WORK/copy-$way
    if [ "$way" = git ]; then
        command -v git >/dev/null || fail "no git on this machine"
        (source "$tree/scripts/deps.sh" && copy_source "$into") || fail "$way: copy_source failed"
    else
        (export PATH=$WORK/nogit; source "$tree/scripts/deps.sh" && copy_source "$into") || fail "$way: copy_source failed"
    fi
    for f in "${strays[@]}"; do [ ! -e "$into/$f" ] || fail "$way: the copy holds $f"; done
    [ -f "$into/docs/new-note.md" ] || fail "$way: the copy lacks a new file that nothing ignores"
    missing=$(cd "$WORK/tree" && find . -type f ! -path './docs/new-note.md' | while read -r f; do
        ignored=0
        for s in "${strays[@]}"; do [ "./$s" != "$f" ] || ignored=1; done
        [ "$ignored" -eq 1 ] || [ -f "$into/$f" ] || echo "$f"
    done)
    [ -z "$missing" ] || fail "$way: the copy lacks $(head -3 <<<"$missing" | paste -sd' ')"
    echo "$way: $(cd "$into" && find . -type f | wc -l) files copied, none of the ${#strays[@]} ignored ones"
done
echo "source copy: ok"
