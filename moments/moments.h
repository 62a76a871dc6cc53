// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// Date-time arithmetic of the age counts: moments as day counts since
// 1899-12-30, their split into calendar fields, and the seven span counts.
// Pure functions; no widgets, no clock.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace moments {

// Days since 1899-12-30 00:00; the fraction's magnitude is the time of day.
using TDateTime = double;

constexpr std::int64_t MillisecondsPerDay = 86'400'000;
constexpr double SpanYearDays = 365.25;
constexpr double SpanMonthDays = 30.4375;
// Day number of 1899-12-30 on the scale where 0001-01-01 is day 1.
constexpr std::int64_t DayOffset = 693'594;

class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Separators used in the text of a conversion error.
struct Separators {
    std::string date = "-";
    std::string time = ":";
    std::string decimal = ".";
};

struct DateFields { std::uint16_t year = 0, month = 0, day = 0; };

// A day of the Gregorian calendar, as the lunar calendar reads and gives it.
struct CivilDate {
    int year = 0, month = 0, day = 0;
};
inline bool operator==(const CivilDate &a, const CivilDate &b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day;
}
// A day of the Chinese lunisolar calendar.
struct LunarDay {
    int year = 0;  // the Gregorian year in which its lunar year begins
    int month = 0; // 1..12
    bool leap = false;
    int day = 0;   // 1..30
};
struct TimeFields { std::uint16_t hour = 0, minute = 0, second = 0, millisecond = 0; };

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Throws EConvertError on an invalid combination; the message, in French,
// ends with the fields as given (signed, so a year before 1 shows as such)
// written with `seps`.
TDateTime EncodeMoment(int year, int month, int day, int hour, int minute, int second,
                       int millisecond, const Separators &seps = {});

DateFields DecodeMomentDate(TDateTime moment);
TimeFields DecodeMomentTime(TDateTime moment);
std::int64_t MomentToMilliseconds(TDateTime moment);

std::int32_t SpanInYears(TDateTime now, TDateTime then);
std::int32_t SpanInMonths(TDateTime now, TDateTime then);
std::int32_t SpanInWeeks(TDateTime now, TDateTime then);
std::int32_t SpanInDays(TDateTime now, TDateTime then);
std::int64_t SpanInHours(TDateTime now, TDateTime then);
std::int64_t SpanInMinutes(TDateTime now, TDateTime then);
std::int64_t SpanInSeconds(TDateTime now, TDateTime then);

} // namespace moments
