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

using moments::CivilFromDays;
using moments::DaysFromCivil;

std::int64_t newYearDays(int year)
{
    return DaysFromCivil({year, 1, 1}) + static_cast<std::int64_t>(codeOf(year) >> 17) - 1;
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
std::int64_t daysOfLunar(int year, int slot, int day)
{
    std::int64_t days = newYearDays(year);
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

CivilDate lunarNewYear(int lunarYear)
{
    if (lunarYear < FirstLunarYear || lunarYear > LastLunarYear)
        return {};
    return CivilFromDays(newYearDays(lunarYear));
}

bool inLunarRange(const CivilDate &date)
{
    const std::int64_t d = DaysFromCivil(date);
    return d >= DaysFromCivil(LunarFirst) && d <= DaysFromCivil(LunarLast);
}

std::optional<LunarDay> lunarDayOf(const CivilDate &date)
{
    if (!inLunarRange(date))
        return std::nullopt;
    const std::int64_t days = DaysFromCivil(date);
    const int year = days < newYearDays(date.year) ? date.year - 1 : date.year;
    std::int64_t offset = days - newYearDays(year);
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

std::optional<CivilDate> lunarAnniversary(const LunarDay &birth, const CivilDate &from)
{
    const std::optional<LunarDay> today = lunarDayOf(from);
    if (!today)
        return std::nullopt;
    const std::int64_t start = DaysFromCivil(from);
    for (int year = today->year; year <= today->year + 1 && year <= LastLunarYear; ++year) {
        const int slot = slotOf(year, birth.month, false);
        if (slot < 0)
            return std::nullopt;
        const int day = birth.day < slotDays(year, slot) ? birth.day : slotDays(year, slot);
        const std::int64_t days = daysOfLunar(year, slot, day);
        if (days >= start) {
            const CivilDate found = CivilFromDays(days);
            return inLunarRange(found) ? std::optional<CivilDate>(found) : std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace chinese
