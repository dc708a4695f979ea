# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# The Flatpak manifest as flatpak-builder reads it (offline: it cannot build
# here without the runtime's remote): the app id of the data files, the KDE
# runtime, exactly the sandbox holes the game needs, a bundled Japanese face,
# and a checksum for every source, the game's own a commit of this
# repository's history.
#   flatpak.sh SOURCE_DIR
set -euo pipefail
ROOT=$1
ID=io.github.nocturo.Nocturo
MANIFEST="$ROOT/$ID.yml"
fail() { echo "FAIL: $*" >&2; exit 1; }
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# flatpak-builder keeps its state in the folder it runs in, and reads HOME.
(cd "$WORK" && HOME="$WORK" timeout 60 flatpak-builder --show-manifest "$MANIFEST") >"$WORK/manifest.json" \
    2>"$WORK/errors" || fail "flatpak-builder cannot read $MANIFEST: $(cat "$WORK/errors")"
# It reads what it can and warns about the rest (a commit YAML took for a number).
[ ! -s "$WORK/errors" ] || fail "flatpak-builder warns about $MANIFEST: $(cat "$WORK/errors")"
grep -nE '^\s*commit:' "$MANIFEST" | grep -vE "commit: '[0-9a-f]{40}'\s*$" \
    && fail "a commit in $MANIFEST is not a quoted 40-digit hash"

commits=$(python3 - "$WORK/manifest.json" "$ID" <<'EOF'
import json, re, sys
manifest, want = json.load(open(sys.argv[1])), sys.argv[2]
problems = []
def need(ok, message):
    if not ok:
        problems.append(message)
need(manifest.get("id") == want, f"id {manifest.get('id')!r}, not {want}")
need(manifest.get("runtime") == "org.kde.Platform" and manifest.get("sdk") == "org.kde.Sdk",
     f"runtime {manifest.get('runtime')!r} with {manifest.get('sdk')!r}, not KDE's")
holes = sorted(manifest.get("finish-args", []))
need(holes == sorted(["--socket=x11", "--share=ipc", "--socket=pulseaudio"]), f"finish-args {holes}")
def modules(items):
    for m in items:
        yield m
        yield from modules(m.get("modules", []))
fonts = False
for module in modules(manifest.get("modules", [])):
    fonts |= any(re.search(r"\bipagp\.ttf\b.*/share/fonts/", c) for c in module.get("build-commands", []))
    for source in module.get("sources", []):
        where = f"{module['name']}: {source.get('type')} source {source.get('url', source.get('path'))}"
        if source.get("type") in ("archive", "file"):
            need(re.fullmatch(r"[0-9a-f]{64}", source.get("sha256", "")), f"{where} has no sha256")
        elif source.get("type") == "git":
            need(re.fullmatch(r"[0-9a-f]{40}", source.get("commit", "")), f"{where} names no commit")
            print(source.get("commit", ""))
        else:
            need(False, f"{where}: a kind of source without a checksum")
need(fonts, "no module installs IPAPGothic (ipagp.ttf) into share/fonts")
for p in problems:
    print("FAIL:", p, file=sys.stderr)
sys.exit(1 if problems else 0)
EOF
) || fail "the manifest does not hold what Flathub and the game need"
for f in "$ROOT/data/$ID.metainfo.xml" "$ROOT/data/$ID.desktop"; do
    [ -f "$f" ] || fail "the app id has no $f"
done

# The game's commit must be one this tree grew from (a release tarball or a
# shallow clone cannot tell).
if git -C "$ROOT" rev-parse --is-inside-work-tree >/dev/null 2>&1 \
    && [ "$(git -C "$ROOT" rev-parse --is-shallow-repository)" = false ]; then
    for commit in $commits; do
        git -C "$ROOT" merge-base --is-ancestor "$commit" HEAD 2>/dev/null \
            || fail "the manifest builds commit $commit, which is not in this repository's history"
    done
    echo "flatpak: ok (builds $commits)"
else
    echo "flatpak: ok (not a full clone: the commits $commits were not looked up)"
fi
