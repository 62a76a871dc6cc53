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
bash "$root/tools/screenshots-windows.sh" "$out"
echo "Screenshots in $out"
