#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# The year table in the program, generated from the lunar month table's
# months, equals the rows that python3-lunardate's calendar gives: a check
# from a source of its own, and a hand edit cannot slip a wrong day in.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The rows alone: the first line of each says where it comes from.
diff <("$root/tools/chinese-years.py" | tail -n +2) <(tail -n +2 "$root/chinese/yeartable_rows.inc")
echo "chinese-years: the program's rows match the lunar calendar"
