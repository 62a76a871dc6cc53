#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Talvira under Wine as Windows is set, each setting in a start of its own
# (Wine keeps them in the registry, as Windows does):
#   check-wine-settings.sh scheme EMULATOR TST_LAYOUT [SHOTS]
#     Windows set for apps light, then dark (AppsUseLightTheme):
#     followsColourScheme checks the palette and the tooltips, and saves
#     the window in SHOTS where it is given.
#   check-wine-settings.sh scale EMULATOR TST_LAYOUT
#     at 150 % and 200 % (144 and 192 dots per inch, LogPixels):
#     everyTextDrawn checks that each text is drawn whole.
# The build's prefix keeps one registry: each setting is put back as it was
# at the end, and the test runs alone.
set -uo pipefail
mode=$1 emulator=$2 program=$3 shots=${4:-}
# Wine's server holds the registry: what is set here, the next program
# started reads (the tests' server stays up for the whole run).
set_dword() { # KEY NAME VALUE
  wine reg add "$1" /v "$2" /t REG_DWORD /d "$3" /f >/dev/null 2>&1
}
status=0
case $mode in
  scheme)
    key='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
    trap 'wine reg delete "$key" /v AppsUseLightTheme /f >/dev/null 2>&1' EXIT
    for scheme in light dark; do
      set_dword "$key" AppsUseLightTheme "$([ "$scheme" = dark ] && echo 0 || echo 1)"
      shot=${shots:+$(winepath -w "$shots/window-$scheme.png")}
      TALVIRA_EXPECT_SCHEME=$scheme TALVIRA_SHOT=$shot "$emulator" "$program" followsColourScheme || status=1
    done
    ;;
  scale)
    key='HKCU\Control Panel\Desktop'
    trap 'set_dword "$key" LogPixels 96' EXIT
    for dots in 144 192; do
      echo "== at $((dots * 100 / 96)) %"
      set_dword "$key" LogPixels "$dots"
      "$emulator" "$program" everyTextDrawn || status=1
    done
    ;;
  *) echo "usage: check-wine-settings.sh scheme|scale EMULATOR TST_LAYOUT [SHOTS]" >&2; exit 2 ;;
esac
exit $status
