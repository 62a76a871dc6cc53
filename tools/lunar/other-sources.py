#!/usr/bin/python3

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

"""Prints, for each day from FIRST to LAST (ISO dates given as arguments),
the lunar month, leap flag and day that two sources give it: Debian's
python3-lunardate, then ICU's Chinese calendar (python3-icu, the ICU that Qt
links). One line a day: "ld_month ld_leap ld_day icu_month icu_leap icu_day";
"0 0 0" where a source has no answer. Read by lunar-months.mjs."""
import datetime
import sys

import icu

IS_LEAP_MONTH = 22  # UCAL_IS_LEAP_MONTH, which PyICU does not name
from lunardate import LunarDate


def main(first, last):
    utc = icu.TimeZone.getGMT()
    cal = icu.Calendar.createInstance(utc, icu.Locale("en_US@calendar=chinese"))
    fields = icu.UCalendarDateFields
    day = first
    out = []
    while day <= last:
        try:
            ld = LunarDate.fromSolarDate(day.year, day.month, day.day)
            ld_part = f"{ld.month} {int(ld.isLeapMonth)} {ld.day}"
        except ValueError:
            ld_part = "0 0 0"
        noon = datetime.datetime(day.year, day.month, day.day, 12, tzinfo=datetime.timezone.utc)
        cal.setTime(noon.timestamp())  # PyICU takes seconds
        icu_part = (f"{cal.get(fields.MONTH) + 1} {cal.get(IS_LEAP_MONTH)} "
                    f"{cal.get(fields.DATE)}")
        out.append(f"{ld_part} {icu_part}")
        day += datetime.timedelta(days=1)
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main(datetime.date.fromisoformat(sys.argv[1]), datetime.date.fromisoformat(sys.argv[2]))
