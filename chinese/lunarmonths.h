// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The Chinese lunisolar calendar from a compiled table of lunar years
// (tools/lunar/ makes its rows): a Gregorian date's lunar month and day,
// and the next Gregorian date of a lunar birthday. Plain C++: no clock, no
// start-up cost.
#pragma once

#include "moments.h"

#include <optional>

namespace chinese {

using moments::CivilDate;
using moments::LunarDay;

// The Gregorian dates the table is known to be right for (checked day by
// day against three published calendars); outside them nothing is read.
constexpr CivilDate LunarFirst{1901, 1, 1}, LunarLast{2099, 12, 31};
bool inLunarRange(const CivilDate &date);

// The lunar day of `date`; nothing outside the range.
std::optional<LunarDay> lunarDayOf(const CivilDate &date);

// The first date on or after `from` when the lunar month and day of
// `birth` come back: a leap-month birth in the ordinary month of the same
// number, a 30th on the 29th where that month is short. Nothing when it
// falls outside the range.
std::optional<CivilDate> lunarAnniversary(const LunarDay &birth, const CivilDate &from);

// Table facts: the lunar year's leap month (0: none), the length of one of
// its months (0: no such month), its new year's day.
int leapMonthOf(int lunarYear);
int lunarMonthDays(int lunarYear, int month, bool leap);
CivilDate lunarNewYear(int lunarYear);
constexpr int FirstLunarYear = 1900, LastLunarYear = 2100;

} // namespace chinese
