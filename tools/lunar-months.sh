#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Remakes chinese/lunarmonths_rows.inc, the lunar month table, and prints on
# standard output the report of the days on which the published calendars
# disagree and how each was settled (the README's table). The generator's
# npm packages are pinned in tools/lunar/package-lock.json; the build and
# the tests never use them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --tools
cd "$root/tools/lunar"
npm ci --no-audit --no-fund --silent
# The table goes to a file beside it first: a run that fails, or writes
# nothing, leaves the committed table as it was.
out=$root/chinese/lunarmonths_rows.inc
tmp=$(mktemp "$out.XXXXXX")
trap 'rm -f "$tmp"' EXIT
node lunar-months.mjs 2>&1 >"$tmp"
if [ ! -s "$tmp" ]; then
  echo "lunar-months: the generator wrote nothing; $out is left as it was" >&2
  exit 1
fi
chmod 644 "$tmp"
mv "$tmp" "$out"
