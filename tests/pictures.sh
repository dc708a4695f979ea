#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# The committed pictures are what resources/draw.py draws, byte for byte:
# every file it writes must match the committed file of the same name.
#   pictures.sh RESOURCES_DIR
set -euo pipefail
RESOURCES=$1
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
timeout 120 python3 "$RESOURCES/draw.py" "$OUT" || { echo "draw.py failed or ran past 120 s" >&2; exit 1; }
drawn=0 differ=0
for file in "$OUT"/*; do
    [ -f "$file" ] || continue
    drawn=$((drawn + 1))
    name=$(basename "$file")
    if [ ! -f "$RESOURCES/$name" ]; then
        echo "draw.py writes $name, which is not committed" >&2
        differ=$((differ + 1))
    elif ! cmp -s "$file" "$RESOURCES/$name"; then
        echo "$name: draw.py no longer draws the committed picture" >&2
        differ=$((differ + 1))
    fi
done
[ "$drawn" -gt 0 ] || { echo "draw.py wrote no pictures" >&2; exit 1; }
[ "$differ" -eq 0 ] || exit 1
echo "$drawn pictures match"
