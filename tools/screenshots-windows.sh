#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# The README's screenshots of the desktop layout and its About box, as
# Windows shows them: the Windows build (scripts/windows.sh makes it) under
# Wine on a 1920 x 1080 screen, light, dark and at 150 %. The Windows build
# is Debian 13's: on Debian 12 this runs in its chroot.
#   screenshots-windows.sh [FOLDER]   (default docs/screenshots)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/docs/screenshots}")
if [ "$(cut -d. -f1 /etc/debian_version)" = 12 ]; then
  exec bash "$root/scripts/in-chroot.sh" trixie bash /src/tools/screenshots-windows.sh "/src/${out#"$root"/}"
fi
if [ -z "${TALVIRA_XVFB:-}" ]; then
  TALVIRA_XVFB=1 SCREEN=1920x1080x24 exec "$root/scripts/with-xvfb.sh" "$0" "$out"
fi
mkdir -p "$out"
export LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8
build=$root/build-windows
if [ ! -e "$build/CMakeCache.txt" ]; then
  echo "screenshots-windows.sh: no Windows build; run bash scripts/windows.sh first" >&2
  exit 1
fi
cmake --build "$build" --target talvira-screenshots >/dev/null
# shellcheck source=../scripts/wine-env.sh
. "$root/scripts/wine-env.sh"
wineserver -k 2>/dev/null || true
shots=$(winepath -w "$out")
program=$build/tools/talvira-screenshots.exe
# 150%: Windows' own setting of 144 dots per inch, which Qt follows per
# monitor; set back to 96 for the tests.
dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  wineserver -w
}
for variant in "96" "96 -dark --dark" "144 -150"; do
  read -r dots suffix flag <<<"$variant"
  dpi "$dots"
  QT_QPA_PLATFORM=windows SCREEN=1920x1080x24 "$root/scripts/wine-run.sh" "$program" "$shots" ${suffix:+"$suffix"} ${flag:+"$flag"} >/dev/null
  wineserver -k 2>/dev/null || true
done
dpi 96
