// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "lunarmonths.h"

#include <cstdint>
#include <iterator>

namespace chinese {
namespace {

// One code per lunar year: bits 0-12 its months' lengths in order (1: 30
// days), leap month included; bits 13-16 the leap month (0: none); bits
// 17-22 the new year's day as a day of the Gregorian year.
constexpr std::uint32_t Years[] = {
#include "lunarmonths_rows.inc"
};
static_assert(std::size(Years) == LastLunarYear - FirstLunarYear + 1);

constexpr std::uint32_t codeOf(int year) { return Years[year - FirstLunarYear]; }

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
long daysOf(const Civil &c)
{
    const long y = c.month <= 2 ? c.year - 1 : c.year;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (c.month + (c.month > 2 ? -3 : 9)) + 2) / 5 + c.day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Civil civilOf(long days)
{
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long doe = days - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

long newYearDays(int year)
{
    return daysOf({year, 1, 1}) + static_cast<long>(codeOf(year) >> 17) - 1;
}

int monthCount(int year) { return leapMonthOf(year) ? 13 : 12; }

// The position of a month in its year's order (the leap month follows the
// ordinary one of its number); -1 where the year has no such month.
int slotOf(int year, int month, bool leap)
{
    const int leapMonth = leapMonthOf(year);
    if (month < 1 || month > 12 || (leap && leapMonth != month))
        return -1;
    return month - 1 + ((leapMonth && (month > leapMonth || leap)) ? 1 : 0);
}

int slotDays(int year, int slot) { return (codeOf(year) >> slot & 1) ? 30 : 29; }

// The Gregorian day of a lunar day that exists.
long daysOfLunar(int year, int slot, int day)
{
    long days = newYearDays(year);
    for (int s = 0; s < slot; ++s)
        days += slotDays(year, s);
    return days + day - 1;
}

} // namespace

int leapMonthOf(int lunarYear)
{
    if (lunarYear < FirstLunarYear || lunarYear > LastLunarYear)
        return 0;
    return static_cast<int>(codeOf(lunarYear) >> 13 & 0xF);
}

int lunarMonthDays(int lunarYear, int month, bool leap)
{
    if (lunarYear < FirstLunarYear || lunarYear > LastLunarYear)
        return 0;
    const int slot = slotOf(lunarYear, month, leap);
    return slot < 0 ? 0 : slotDays(lunarYear, slot);
}

Civil lunarNewYear(int lunarYear)
{
    if (lunarYear < FirstLunarYear || lunarYear > LastLunarYear)
        return {};
    return civilOf(newYearDays(lunarYear));
}

bool inLunarRange(const Civil &date)
{
    const long d = daysOf(date);
    return d >= daysOf(LunarFirst) && d <= daysOf(LunarLast);
}

std::optional<LunarDay> lunarDayOf(const Civil &date)
{
    if (!inLunarRange(date))
        return std::nullopt;
    const long days = daysOf(date);
    const int year = days < newYearDays(date.year) ? date.year - 1 : date.year;
    long offset = days - newYearDays(year);
    const int leapMonth = leapMonthOf(year);
    for (int slot = 0; slot < monthCount(year); ++slot) {
        if (offset < slotDays(year, slot)) {
            const bool leap = leapMonth && slot == leapMonth;
            const int month = slot + 1 - ((leapMonth && slot >= leapMonth) ? 1 : 0);
            return LunarDay{year, month, leap, static_cast<int>(offset) + 1};
        }
        offset -= slotDays(year, slot);
    }
    return std::nullopt; // not reached: every day lies in a month of its year
}

std::optional<Civil> lunarAnniversary(const LunarDay &birth, const Civil &from)
{
    const std::optional<LunarDay> today = lunarDayOf(from);
    if (!today)
        return std::nullopt;
    const long start = daysOf(from);
    for (int year = today->year; year <= today->year + 1 && year <= LastLunarYear; ++year) {
        const int slot = slotOf(year, birth.month, false);
        if (slot < 0)
            return std::nullopt;
        const int day = birth.day < slotDays(year, slot) ? birth.day : slotDays(year, slot);
        const long days = daysOfLunar(year, slot, day);
        if (days >= start) {
            const Civil found = civilOf(days);
            return inLunarRange(found) ? std::optional<Civil>(found) : std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace chinese
