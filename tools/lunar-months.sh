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
# The tables go to files beside them first: a run that fails, or writes
# nothing, leaves the committed tables as they were.
months=$root/chinese/lunarmonths_rows.inc years=$root/chinese/yeartable_rows.inc
months_tmp=$(mktemp "$months.XXXXXX") years_tmp=$(mktemp "$years.XXXXXX")
trap 'rm -f "$months_tmp" "$years_tmp"' EXIT
# shellcheck disable=SC2069 # the report (its standard error) to ours, the table to the file
node lunar-months.mjs "$years_tmp" 2>&1 >"$months_tmp"
if [ ! -s "$months_tmp" ] || [ ! -s "$years_tmp" ]; then
  echo "lunar-months: the generator wrote nothing; the tables are left as they were" >&2
  exit 1
fi
chmod 644 "$months_tmp" "$years_tmp"
mv "$months_tmp" "$months"
mv "$years_tmp" "$years"
