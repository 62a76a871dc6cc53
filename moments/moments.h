// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// Date-time arithmetic of the age counts: the civil date and the moment
// every part of the program holds, in whole milliseconds of the proleptic
// Gregorian calendar 0001-01-01 .. 9999-12-31, the split into calendar
// fields, and the seven span counts. Pure functions; no widgets, no clock.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace moments {

constexpr std::int64_t MillisecondsPerDay = 86'400'000;
constexpr double SpanYearDays = 365.25;
constexpr double SpanMonthDays = 30.4375;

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

struct TimeFields { std::uint16_t hour = 0, minute = 0, second = 0, millisecond = 0; };

// A day of the proleptic Gregorian calendar: how every part of the
// program holds a date.
struct CivilDate {
    int year = 0, month = 0, day = 0;
};
inline bool operator==(const CivilDate &a, const CivilDate &b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day;
}
inline bool operator!=(const CivilDate &a, const CivilDate &b) { return !(a == b); }
inline bool operator<(const CivilDate &a, const CivilDate &b)
{
    return a.year != b.year ? a.year < b.year : a.month != b.month ? a.month < b.month : a.day < b.day;
}
inline bool operator<=(const CivilDate &a, const CivilDate &b) { return !(b < a); }
inline bool operator>(const CivilDate &a, const CivilDate &b) { return b < a; }
inline bool operator>=(const CivilDate &a, const CivilDate &b) { return !(a < b); }

// A day of the Chinese lunisolar calendar.
struct LunarDay {
    int year = 0;  // the Gregorian year in which its lunar year begins
    int month = 0; // 1..12
    bool leap = false;
    int day = 0;   // 1..30
};

// The day number of a date, 0001-01-01 being day 1, and back: the one
// conversion between days and dates. Any year, the calendar run back.
std::int64_t DaysFromCivil(const CivilDate &date);
CivilDate CivilFromDays(std::int64_t days);
// 1 (Monday) .. 7 (Sunday).
int DayOfWeek(const CivilDate &date);

// A moment of the local wall clock: whole milliseconds from the start of
// day 0 (0000-12-31), so that day n begins at n × MillisecondsPerDay; its
// order is the clock's in every year.
class Moment {
public:
    constexpr Moment() = default;
    constexpr explicit Moment(std::int64_t ms) : m_ms(ms) {}
    // No check: `msOfDay` in 0 .. MillisecondsPerDay - 1.
    static Moment at(const CivilDate &date, std::int64_t msOfDay)
    {
        return Moment(DaysFromCivil(date) * MillisecondsPerDay + msOfDay);
    }

    constexpr std::int64_t ms() const { return m_ms; }
    constexpr std::int64_t day() const { return floorDiv(m_ms); }
    constexpr std::int64_t msOfDay() const { return m_ms - day() * MillisecondsPerDay; }
    CivilDate date() const { return CivilFromDays(day()); }
    TimeFields time() const;
    // The start of its second: the moment a clock showing seconds shows.
    constexpr Moment wholeSecond() const { return Moment(m_ms - (m_ms % 1000 + 1000) % 1000); }

    friend constexpr bool operator==(Moment a, Moment b) { return a.m_ms == b.m_ms; }
    friend constexpr bool operator!=(Moment a, Moment b) { return a.m_ms != b.m_ms; }
    friend constexpr bool operator<(Moment a, Moment b) { return a.m_ms < b.m_ms; }
    friend constexpr bool operator<=(Moment a, Moment b) { return a.m_ms <= b.m_ms; }
    friend constexpr bool operator>(Moment a, Moment b) { return a.m_ms > b.m_ms; }
    friend constexpr bool operator>=(Moment a, Moment b) { return a.m_ms >= b.m_ms; }
    // Milliseconds from b to a.
    friend constexpr std::int64_t operator-(Moment a, Moment b) { return a.m_ms - b.m_ms; }
    friend constexpr Moment operator+(Moment a, std::int64_t ms) { return Moment(a.m_ms + ms); }

private:
    static constexpr std::int64_t floorDiv(std::int64_t ms)
    {
        return ms >= 0 ? ms / MillisecondsPerDay : -((-ms + MillisecondsPerDay - 1) / MillisecondsPerDay);
    }
    std::int64_t m_ms = 0;
};

// The first and last moments of the calendar: 0001-01-01 00:00:00.000 and
// 9999-12-31 23:59:59.999.
constexpr Moment FirstMoment{MillisecondsPerDay};
constexpr Moment LastMoment{(3'652'059 + 1) * MillisecondsPerDay - 1};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// A moment of the calendar from its fields. Throws EConvertError on an
// invalid combination; the message, in French, ends with the fields as
// given (signed, so a year before 1 shows as such) written with `seps`.
// How the inputs and the clock are read.
Moment MomentAt(int year, int month, int day, int hour, int minute, int second, int millisecond,
                const Separators &seps = {});

// The whole units from `then` to `now`, either way round.
std::int32_t SpanInYears(Moment now, Moment then);
std::int32_t SpanInMonths(Moment now, Moment then);
std::int32_t SpanInWeeks(Moment now, Moment then);
std::int32_t SpanInDays(Moment now, Moment then);
std::int64_t SpanInHours(Moment now, Moment then);
std::int64_t SpanInMinutes(Moment now, Moment then);
std::int64_t SpanInSeconds(Moment now, Moment then);

} // namespace moments
