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
node lunar-months.mjs 2>&1 >"$root/chinese/lunarmonths_rows.inc"
