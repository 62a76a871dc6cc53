#!/usr/bin/python3

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

"""Prints the rows of the Chinese year table, 1900 to 2099, as the lunar
calendar of python3-lunardate gives them: a check, independent of the
generator, of chinese/yeartable_rows.inc (tools/lunar-months.sh writes it
from the lunar month table's own months)."""
import datetime
import os
import sys

from lunardate import LunarDate

ELEMENTS = ["Metal", "Water", "Wood", "Fire", "Earth"]
SIGNS = ["Rat", "Ox", "Tiger", "Rabbit", "Dragon", "Snake",
         "Horse", "Sheep", "Monkey", "Rooster", "Dog", "Boar"]
FIRST, LAST = 1900, 2099


def new_year(year):
    return LunarDate(year, 1, 1).toSolarDate()


def last_day(year):
    # lunardate stops at 2099, so the last year ends on its last lunar day.
    for day in (30, 29):
        try:
            return LunarDate(year, 12, day).toSolarDate()
        except ValueError:
            continue
    raise ValueError(f"no last day for {year}")


def rows():
    for year in range(FIRST, LAST + 1):
        start = new_year(year)
        end = new_year(year + 1) - datetime.timedelta(days=1) if year < LAST else last_day(year)
        yield (f"'{start.isoformat()}', '{end.isoformat()}', "
               f"'{ELEMENTS[year % 10 // 2]}', '{SIGNS[(year - FIRST) % 12]}'")


def write(out):
    out.write("// The year table's rows from python3-lunardate.\n")
    for row in rows():
        out.write(f'    "{row}",\n')


if __name__ == "__main__":
    # To the file named (whole or not at all), else to standard output.
    if len(sys.argv) > 1:
        with open(sys.argv[1] + ".partial", "w", encoding="utf-8") as out:
            write(out)
        os.replace(sys.argv[1] + ".partial", sys.argv[1])
    else:
        write(sys.stdout)
