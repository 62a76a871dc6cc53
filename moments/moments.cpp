// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// Proleptic Gregorian arithmetic on the 1899-12-30 day scale.
#include "moments.h"

#include <cmath>
#include <cstdlib>

namespace moments {
namespace {

constexpr std::int64_t MsPerHour = 3'600'000;
constexpr std::int64_t MsPerMinute = 60'000;
constexpr std::int64_t MsPerSecond = 1'000;
constexpr std::int64_t MsPerWeek = 7 * MillisecondsPerDay;
// Both products are exact, so rounding only removes the type change.
constexpr std::int64_t MsPerSpanYear = static_cast<std::int64_t>(SpanYearDays * MillisecondsPerDay);
constexpr std::int64_t MsPerSpanMonth = static_cast<std::int64_t>(SpanMonthDays * MillisecondsPerDay);
static_assert(MsPerSpanYear == 31'557'600'000);
static_assert(MsPerSpanMonth == 2'629'800'000);

struct Split { std::int64_t q; std::int64_t r; };

// Millisecond rounding (ties to even) shared by every conversion.
Split split(TDateTime x)
{
    const auto v = static_cast<std::int64_t>(std::nearbyint(x * static_cast<double>(MillisecondsPerDay)));
    const std::int64_t mag = v < 0 ? -v : v;
    const std::int64_t q = v < 0 ? -(mag / MillisecondsPerDay) : mag / MillisecondsPerDay;
    return {q, mag % MillisecondsPerDay};
}

std::int64_t spanMs(TDateTime now, TDateTime then)
{
    const std::int64_t d = MomentToMilliseconds(now) - MomentToMilliseconds(then);
    return d < 0 ? -d : d;
}

std::string invalidText(int y, int mo, int d, int h, int mi, int s, int ms, const Separators &seps)
{
    using std::to_string;
    return "Date et heure non valides : « " + to_string(y) + seps.date + to_string(mo) + seps.date + to_string(d) + " "
        + to_string(h) + seps.time + to_string(mi) + seps.time + to_string(s) + seps.decimal
        + to_string(ms) + " »";
}

} // namespace

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : lengths[month - 1];
}

TDateTime EncodeMoment(int year, int month, int day, int hour, int minute, int second,
                       int millisecond, const Separators &seps)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1
        || day > DaysInMonth(year, month) || hour < 0 || hour >= 24 || minute < 0 || minute >= 60
        || second < 0 || second >= 60 || millisecond < 0 || millisecond >= 1000)
        throw EConvertError(invalidText(year, month, day, hour, minute, second, millisecond, seps));

    int dayOfYear = day;
    for (int m = 1; m < month; ++m)
        dayOfYear += DaysInMonth(year, m);
    const std::int64_t y = year - 1;
    const std::int64_t d = y * 365 + y / 4 - y / 100 + y / 400 + dayOfYear - DayOffset;
    const double t = static_cast<double>(hour * MsPerHour + minute * MsPerMinute
                                         + second * MsPerSecond + millisecond)
        / static_cast<double>(MillisecondsPerDay);
    return d >= 0 ? static_cast<double>(d) + t : static_cast<double>(d) - t;
}

DateFields DecodeMomentDate(TDateTime moment)
{
    const std::int64_t n = split(moment).q + DayOffset;
    if (n <= 0)
        return {};
    // Day n (1 = 0001-01-01) through 400-, 100-, 4- and 1-year cycles.
    std::int64_t days = n - 1;
    const std::int64_t c400 = days / 146'097;
    days %= 146'097;
    std::int64_t c100 = days / 36'524;
    if (c100 == 4) c100 = 3; // last day of a 400-year cycle
    days -= c100 * 36'524;
    const std::int64_t c4 = days / 1'461;
    days %= 1'461;
    std::int64_t c1 = days / 365;
    if (c1 == 4) c1 = 3; // last day of a leap year
    days -= c1 * 365;
    const int year = static_cast<int>(c400 * 400 + c100 * 100 + c4 * 4 + c1 + 1);
    int month = 1;
    while (days >= DaysInMonth(year, month)) {
        days -= DaysInMonth(year, month);
        ++month;
    }
    return {static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
            static_cast<std::uint16_t>(days + 1)};
}

TimeFields DecodeMomentTime(TDateTime moment)
{
    const std::int64_t r = split(moment).r;
    return {static_cast<std::uint16_t>(r / MsPerHour),
            static_cast<std::uint16_t>((r / MsPerMinute) % 60),
            static_cast<std::uint16_t>((r % MsPerMinute) / MsPerSecond),
            static_cast<std::uint16_t>(r % MsPerSecond)};
}

std::int64_t MomentToMilliseconds(TDateTime moment)
{
    const Split s = split(moment);
    return (s.q + DayOffset) * MillisecondsPerDay + s.r;
}

std::int32_t SpanInYears(TDateTime now, TDateTime then) { return static_cast<std::int32_t>(spanMs(now, then) / MsPerSpanYear); }
std::int32_t SpanInMonths(TDateTime now, TDateTime then) { return static_cast<std::int32_t>(spanMs(now, then) / MsPerSpanMonth); }
std::int32_t SpanInWeeks(TDateTime now, TDateTime then) { return static_cast<std::int32_t>(spanMs(now, then) / MsPerWeek); }
std::int32_t SpanInDays(TDateTime now, TDateTime then) { return static_cast<std::int32_t>(spanMs(now, then) / MillisecondsPerDay); }
std::int64_t SpanInHours(TDateTime now, TDateTime then) { return spanMs(now, then) / MsPerHour; }
std::int64_t SpanInMinutes(TDateTime now, TDateTime then) { return spanMs(now, then) / MsPerMinute; }
std::int64_t SpanInSeconds(TDateTime now, TDateTime then) { return spanMs(now, then) / MsPerSecond; }

} // namespace moments
