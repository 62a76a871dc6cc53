#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Installs the Debian packages listed in debian-packages.txt that are
# missing: those that building and running need, with --test the tests'
# too, with --tools the generators' and the tests', with --windows what the
# Windows build and its tests under Wine need.
# Quick when everything is there already: apt is only called for what lacks.
# It says in one line what it installs; apt's own output goes to a log,
# shown only where the install fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
case "${1:-}" in
  "") marks=() purpose='to build and run Talvira' ;;
  --test) marks=(test) purpose='to build, run and test Talvira' ;;
  --tools) marks=(test tools) purpose="to build, run and test Talvira and run its generators" ;;
  --windows) marks=(windows) purpose="to build Talvira for Windows and test it under Wine" ;;
  *) echo "usage: install-deps.sh [--test | --tools | --windows]" >&2; exit 2 ;;
esac
# An unmarked line is always wanted; a marked one ("test,windows: python3")
# where one of its marks is asked for.
wanted=()
while read -r line; do
  case $line in '' | '#'*) continue ;; esac
  if [[ $line =~ ^([a-z,]+):\ (.+)$ ]]; then
    for mark in "${marks[@]}"; do
      if [[ ,${BASH_REMATCH[1]}, == *",$mark,"* ]]; then
        wanted+=("${BASH_REMATCH[2]}")
        break
      fi
    done
  else
    wanted+=("$line")
  fi
done <"$here/debian-packages.txt"
missing=()
# Installed, or provided by an installed package (a Node.js build that
# carries its own npm provides "npm").
present() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed' ||
    dpkg-query -W -f='${db:Status-Abbrev}|${Provides}\n' 2>/dev/null | grep -E '^ii' | cut -d'|' -f2 |
      grep -E "(^|[ ,])$1([ ,(]|\$)" >/dev/null
}
for p in "${wanted[@]}"; do
  present "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
as_root=(env DEBIAN_FRONTEND=noninteractive)
[ "$(id -u)" -eq 0 ] || as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
echo "Installing ${#missing[@]} Debian packages $purpose, with what they need: ${missing[*]}"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { "${as_root[@]}" apt-get update -qq && "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "install-deps.sh: the install failed (apt's last lines above)" >&2
  exit 1
fi
