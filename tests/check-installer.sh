#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# The installer as a Windows user meets it, under Wine in a prefix of its
# own on an X server of its own: the setup program says its version and
# offers to start Talvira at the end; installed silently, its Start menu
# entry points at a file that is there, opening the entry shows Talvira's
# window, and the uninstall entry gives the size installed; uninstalled
# silently, no file, folder, shortcut or registry key of Talvira's is
# left. scripts/windows.sh runs it on the installer it made:
#   check-installer.sh INSTALLER
# Prints "P passed, F failed" last, as the test command counts.
set -uo pipefail
installer=$(realpath "${1:?usage: check-installer.sh INSTALLER}")
work=$(mktemp -d)
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
passed=0 failed=0
check() { # WHAT, then the command that must succeed
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
    passed=$((passed + 1))
  else
    echo "FAILED: $what"
    failed=$((failed + 1))
  fi
}
finish() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$work"
  echo "$passed passed, $failed failed"
}
trap finish EXIT

# The setup program's version, as Windows' file properties show it (a
# version resource's strings are UTF-16).
says() { python3 -c 'import sys; sys.exit(sys.argv[2].encode("utf-16-le") not in open(sys.argv[1], "rb").read())' "$installer" "$1"; }
check "the setup program has its version" says "Installation de Talvira"
# "Lancer Talvira" on the last page: the script it was made from asks for it.
script=$(dirname "$installer")/_CPack_Packages/win64/NSIS/project.nsi
# shellcheck disable=SC2016 # the script's own $INSTDIR, not this shell's
check "the last page offers to start Talvira" grep -q '^!define MUI_FINISHPAGE_RUN "\$INSTDIR\\.\\talvira.exe"' "$script"

wineboot --init >/dev/null 2>&1
wineserver -w
# What Wine's own prefix holds of Talvira before: nothing, or what stays.
left() { # the files and registry keys whose names hold "talvira"
  find "$WINEPREFIX/drive_c" -ipath '*talvira*' | sort
  grep -ih '^\[.*talvira' "$WINEPREFIX"/*.reg | sed 's/\] [0-9]*$/]/' | sort
}
before=$(left)
wine "$installer" /S >/dev/null 2>&1
wineserver -w
size=$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Talvira' /v EstimatedSize 2>/dev/null |
  sed -n 's/.*REG_DWORD *0x\([0-9a-fA-F]*\).*/\1/p')
echo "the uninstall entry gives its size: ${size:+$((16#$size)) KB}"
check "the uninstall entry gives the size installed" test -n "$size" -a "$((16#${size:-0}))" -gt 1000
drive=$WINEPREFIX/drive_c
entry=$(find "$drive" -ipath '*start menu*' -iname 'Talvira.lnk' | head -n 1)
check "the Start menu has its Talvira entry" test -n "$entry"
# Where the entry points: its LinkInfo's local path.
target=$(python3 - "$entry" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
flags = struct.unpack_from("<I", data, 0x14)[0]
at = 0x4C
if flags & 0x1:  # a target ID list first
    at += 2 + struct.unpack_from("<H", data, at)[0]
if flags & 0x2:  # the link's own place
    base = struct.unpack_from("<I", data, at + 16)[0]
    end = data.index(b"\0", at + base)
    print(data[at + base:end].decode("latin-1"))
PY
)
echo "the entry points at: $target"
unix=$(winepath -u "$target" 2>/dev/null)
check "the entry's target is the installed program" test -f "$unix" -a "$(basename "$unix")" = talvira.exe
# Opening the entry, as a click on it does, shows the window.
window() { xwininfo -root -tree 2>/dev/null | grep -q '"Talvira"'; }
seen() {
  # In the background: where the entry points at nothing, start.exe waits
  # on Wine's "file not found" box.
  wine start /unix "$entry" >/dev/null 2>&1 &
  for _ in $(seq 150); do
    window && return 0
    sleep 0.2
  done
  return 1
}
check "opening the entry shows Talvira's window" seen
wineserver -k 2>/dev/null
wineserver -w
folder=$(dirname "$unix")
wine "$folder/Uninstall.exe" /S >/dev/null 2>&1
wineserver -w
# The uninstaller copies itself aside and goes on from there: give it a moment.
for _ in $(seq 50); do
  [ -e "$folder" ] || break
  sleep 0.2
done
check "uninstalled, the program's folder is gone" test ! -e "$folder"
check "uninstalled, the Start menu entry is gone" test ! -e "$entry"
wineserver -w
after=$(left)
[ "$after" = "$before" ] || printf 'left by the uninstaller:\n%s\n' "$(comm -13 <(echo "$before") <(echo "$after"))"
check "uninstalled, no file or registry key of Talvira's is left" test "$after" = "$before"
[ "$failed" -eq 0 ]
