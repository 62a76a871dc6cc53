#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# The installer as a Windows user meets it, under Wine in a prefix of its
# own on an X server of its own: installed silently, its Start menu entry
# points at a file that is there, and opening the entry shows Talvira's
# window; uninstalled silently, neither the program's folder nor the entry
# is left. scripts/windows.sh runs it on the installer it made:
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

wineboot --init >/dev/null 2>&1
wineserver -w
wine "$installer" /S >/dev/null 2>&1
wineserver -w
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
[ "$failed" -eq 0 ]
