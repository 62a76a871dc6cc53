#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# The year table in the program equals the rows made afresh from the lunar
# calendar (python3-lunardate), so a hand edit cannot slip a wrong day in.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
diff <("$root/tools/chinese-years.py") "$root/chinese/yeartable_rows.inc"
echo "chinese-years: the program's rows match the lunar calendar"
