#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Installs the Debian packages listed in debian-packages.txt that are missing
# (with --tools, those of the generators too).
# Quick when everything is there already: apt is only called for what lacks.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# --tools: also the generators' packages (the lines marked "tools:").
if [ "${1:-}" = --tools ]; then
  mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$here/debian-packages.txt" | sed 's/^tools: //')
else
  mapfile -t wanted < <(grep -v -E '^\s*(#|$|tools:)' "$here/debian-packages.txt")
fi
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
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
