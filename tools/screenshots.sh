#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Remakes the README's screenshots from the real windows under Xvfb on a
# 1920 x 1080 screen: the phone layout and its About tab from the Linux
# build, with a dark palette, GNOME's font (Cantarell 11 through the GTK
# platform theme) and 200% scale; the desktop layout and its About box from
# the Windows build under Wine (scripts/windows.sh makes it), with a dark
# palette and 150% scale.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${TALVIRA_XVFB:-}" ]; then
  "$root/scripts/install-deps.sh" --test
  "$root/scripts/build.sh"
  cmake --build "$root/build" --target talvira-screenshots >/dev/null
  TALVIRA_XVFB=1 SCREEN=1920x1080x24 exec "$root/scripts/with-xvfb.sh" "$0" "$@"
fi
out=${1:-$root/docs/screenshots}
mkdir -p "$out"
# Qt reads the locale name from the environment even where glibc lacks it.
export QT_QPA_PLATFORM=xcb LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8
"$root/build/tools/talvira-screenshots" "$out"
"$root/build/tools/talvira-screenshots" "$out" -dark --dark
QT_SCALE_FACTOR=2 "$root/build/tools/talvira-screenshots" "$out" -200
gnome=$(mktemp -d)
trap 'rm -rf "$gnome"' EXIT
mkdir -p "$gnome/gtk-3.0"
printf '[Settings]\ngtk-font-name=Cantarell 11\n' >"$gnome/gtk-3.0/settings.ini"
XDG_CONFIG_HOME=$gnome QT_QPA_PLATFORMTHEME=gtk3 "$root/build/tools/talvira-screenshots" "$out" -gnome 2>/dev/null

# The desktop layout, as Windows shows it: the Windows build under Wine.
build=$root/build-windows
if [ ! -e "$build/CMakeCache.txt" ]; then
  echo "screenshots.sh: no Windows build; run bash scripts/windows.sh first" >&2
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
echo "Screenshots in $out"
