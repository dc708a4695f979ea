# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
# shellcheck shell=bash source-path=SCRIPTDIR
#
# The Windows installer as a player meets it, under Wine: scripts/package-windows
# builds and signs it with a certificate made here; osslsigncode verifies the
# signatures; msiexec installs it silently for this user alone; the uninstall
# entry is there (reg query) with its silent command; the Start-menu entry
# starts the game, whose window shows; the entry's silent command removes it
# all again, leaving nothing in the prefix or the registry.
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
ROOT=$(cd "$E2E_DIR/../.." && pwd)
UNINSTALL='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# A throw-away code-signing certificate: a release's key is never in the tree.
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Nocturo test signing" \
    -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" \
    -keyout "$WORK/key.pem" -out "$WORK/cert.pem" 2>"$WORK/openssl.log" \
    || fail "openssl made no certificate: $(tail -3 "$WORK/openssl.log")"
NOCTURO_WINDOWS_BUILD_DIR="$WORK/package" NOCTURO_SIGN_CERT="$WORK/cert.pem" NOCTURO_SIGN_KEY="$WORK/key.pem" \
    timeout 600 "$ROOT/scripts/package-windows" >"$WORK/package.log" 2>&1 \
    || fail "package-windows failed: $(tail -5 "$WORK/package.log")"
MSI=$(grep '\.msi$' "$WORK/package.log" | tail -1)
[ -f "$MSI" ] || fail "package-windows named no installer: $(tail -3 "$WORK/package.log")"
VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$WORK/package/CMakeCache.txt")

signed() {
    local status=0
    osslsigncode verify -CAfile "$WORK/cert.pem" -in "$1" >"$WORK/verify.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ] || ! grep -q '^Signature verification: ok' "$WORK/verify.log"; then
        fail "the signature of $1 does not verify (status $status): $(grep -iE 'fail|error' "$WORK/verify.log" | head -3)"
    fi
}
signed "$MSI"
echo "signatures: the installer's verifies"

# reg query's lines, without the carriage returns.
reg_query() { (game_exec timeout 30 "$WINE" reg query "$@") 2>/dev/null | tr -d '\r'; }
# The value $2 in the output $1 of reg query (one key).
reg_value() { awk -v name="$2" '$1 == name { sub(/^ *[^ ]+ +REG_[A-Z_]+ +/, ""); print; exit }' <<<"$1"; }
# C:\... as the Unix path in the prefix.
unix_path() { local p=${1#C:}; echo "$WINEPREFIX/drive_c${p//\\//}"; }

(game_exec timeout 120 "$WINE" msiexec /i "Z:${MSI//\//\\}" /qn) >"$WORK/msiexec.log" 2>&1 \
    || fail "msiexec /i /qn failed: $(tail -3 "$WORK/msiexec.log")"
wine_settled

# The program's own entry among the installed programs: the key that names Nocturo.
KEY=$(reg_query "$UNINSTALL" /s | awk '/^HKEY_/ { key = $0 } $1 == "DisplayName" && $NF == "Nocturo" { print key }')
if [ -z "$KEY" ] || [ "$(wc -l <<<"$KEY")" -ne 1 ]; then
    fail "not one uninstall entry named Nocturo in $UNINSTALL: '$KEY'"
fi
entry=$(reg_query "$KEY")
echo "reg query after the install:"
printf '    %s\n' "$entry"
[ "$(reg_value "$entry" DisplayVersion)" = "$VERSION" ] || fail "DisplayVersion is not $VERSION"
[ "$(reg_value "$entry" Publisher)" = "The Nocturo developers" ] || fail "no Publisher"
product=${KEY##*\\}
[ "$(reg_value "$entry" UninstallString)" = "MsiExec.exe /X$product" ] || fail "UninstallString is not msiexec's for $product"
quiet=$(reg_value "$entry" QuietUninstallString)
[ "$quiet" = "MsiExec.exe /X$product /qn" ] || fail "QuietUninstallString '$quiet'"
EXE=$(unix_path "$(reg_value "$entry" DisplayIcon)")
[[ "$EXE" == "$WINEPREFIX/drive_c/users/"*/AppData/Local/Programs/Nocturo/nocturo.exe ]] \
    || fail "DisplayIcon names $EXE, not nocturo.exe in the user's own programs folder"
[ -f "$EXE" ] || fail "no program at $EXE"
signed "$EXE"
echo "signatures: the installed program's verifies"

# The Start-menu entry: a shell link to that program with the game's icon.
LINK=$(find "$WINEPREFIX/drive_c/users" -path '*/Start Menu/Programs/Nocturo.lnk' | head -1)
[ -n "$LINK" ] || fail "no Start-menu entry named Nocturo"
IFS=$'\t' read -r target icon < <(python3 - "$LINK" <<'EOF'
# The link's target (its LinkInfo's local path) and icon (its StringData's
# last string), as the shell link format lays them out.
import struct, sys
d = open(sys.argv[1], "rb").read()
flags, = struct.unpack_from("<I", d, 20)
pos, target, strings = 76, "", {}
if flags & 0x1:
    pos += 2 + struct.unpack_from("<H", d, pos)[0]
if flags & 0x2:
    size, = struct.unpack_from("<I", d, pos)
    base, = struct.unpack_from("<I", d, pos + 16)
    target = d[pos + base:d.index(b"\0", pos + base)].decode("latin-1")
    pos += size
for bit in (0x4, 0x8, 0x10, 0x20, 0x40):
    if flags & bit:
        count, = struct.unpack_from("<H", d, pos)
        width = 2 if flags & 0x80 else 1
        strings[bit] = d[pos + 2:pos + 2 + count * width].decode("utf-16-le" if width == 2 else "latin-1")
        pos += 2 + count * width
print(target, strings.get(0x40, "").rstrip("\0"), sep="\t")
EOF
)
[ "$(unix_path "$target")" = "$EXE" ] || fail "the Start-menu entry starts $target, not $EXE"
cmp -s "$(unix_path "$icon")" "$ROOT/resources/nocturo.ico" || fail "the Start-menu entry's icon '$icon' is not the game's"

# Started from the Start menu, as a player does.
link_path="C:${LINK#"$WINEPREFIX/drive_c"}"
(game_exec "$WINE" start "${link_path//\//\\}") >"$WORK/start.log" 2>&1 || fail "start did not open the entry: $(tail -3 "$WORK/start.log")"
shown() { WIN=$(xdotool search --onlyvisible --class nocturo.exe 2>/dev/null | head -1) && [ -n "$WIN" ]; }
wait_for 30 "the game's window from the Start-menu entry" shown
GAME_PID=$(xdotool getwindowpid "$WIN")
wait_for 10 "the window manager framing the game's window" framed "$WIN"
wait_for 10 "the target in the game's window" target_shown
echo "the installed game's window shows, its target at $TX $TY"
import -silent -window root "${SCREENSHOT_DIR:-$WORK}/installed.png" 2>/dev/null || true
press_button EXIT
wait_for 10 "the game ending after Exit" ended

# Removed again by the entry's own silent command.
# shellcheck disable=SC2086 # the command line, as Windows splits it
(game_exec timeout 120 "$WINE" $quiet) >"$WORK/uninstall.log" 2>&1 || fail "'$quiet' failed: $(tail -3 "$WORK/uninstall.log")"
wine_settled
echo "reg query after the uninstall:"
status=0
(game_exec timeout 30 "$WINE" reg query "$KEY") >"$WORK/after.log" 2>&1 || status=$?
tr -d '\r' <"$WORK/after.log" | sed 's/^/    /'
[ "$status" -ne 0 ] || fail "the uninstall entry is still there"
for f in "$EXE" "$LINK"; do
    [ ! -e "$f" ] || fail "the uninstall left $f"
done

# Nothing left: no file or folder the prefix lacked before, but the Windows
# Installer's own empty stores (Windows always has them), nothing in the
# game's home, and no trace of the product in either registry hive. Its codes
# appear there packed: each group reversed, the last two byte by byte.
left=$(prefix_files | comm -13 "$WORK/prefix.before" - | while read -r f; do
    case $f in
        ./drive_c/windows/Installer | ./drive_c/users/*/AppData/Roaming/Microsoft/Installer)
            [ -z "$(ls -A "$WINEPREFIX/$f")" ] && continue ;;
    esac
    echo "$f"
done)
[ -z "$left" ] || fail "the uninstall left $(head -5 <<<"$left")"
home=$( (cd "$GAME_HOME" && find . -mindepth 1 | sort) | comm -13 "$WORK/home.before" -)
[ -z "$home" ] || fail "the installer wrote into the home: $(head -5 <<<"$home")"
packed=$(sed -E 's/[{}-]//g; s/^(.{8})(.{4})(.{4})(.{16})$/\1 \2 \3 \4/' <<<"$product" |
    awk '{ r = ""; for (i = 1; i <= 3; i++) { s = ""; for (j = length($i); j > 0; j--) s = s substr($i, j, 1); r = r s }
           for (j = 1; j < length($4); j += 2) r = r substr($4, j + 1, 1) substr($4, j, 1); print r }')
traces=$(grep -i -n -E "nocturo|${product//[\{\}]/}|$packed" "$WINEPREFIX/user.reg" "$WINEPREFIX/system.reg" | head -5) || true
[ -z "$traces" ] || fail "the registry still names the game: $traces"
echo "installer: ok (installed, started from the Start menu, removed without a trace)"
