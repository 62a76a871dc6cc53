// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The results that people count in calendar days: the age in years, months
// and days, the next birthday, the next round figure of a count, and the
// French words for each. Qt Core only; "now" is always given.
#pragma once

#include "moments.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace anniversaries {

using moments::CivilDate;
using moments::Moment;

// Whole years, months and days from `from` to `to` (from not after to). A
// monthly anniversary of `from` falls at its time of day, on its day of
// the month or, where a month is shorter, on that month's last day.
struct Span {
    int years = 0, months = 0, days = 0;
};
Span calendarSpan(Moment from, Moment to);

// "1 an", "37 ans": years with French agreement (0 and 1 take the singular).
QString yearsText(int n);
// "36 ans, 5 mois, 1 jour"; with `ahead`, "dans " and no leading zero unit.
QString spanText(const Span &span, bool ahead);

// The first birthday on or after `today` (29 February falls on 28 February
// in a common year); nothing past 31/12/9999.
std::optional<CivilDate> nextBirthday(const CivilDate &birth, const CivilDate &today);

// "jeu. 15/07/2027" and "jeudi 15 juillet 2027", in French whatever the locale.
QString shortDate(const CivilDate &date);
QString longDate(const CivilDate &date);
// "J-211", "demain" or "aujourd'hui" for a date `days` ahead (0, 1, more);
// "dans 211 jours", "demain", "aujourd'hui" in full.
QString countdown(qint64 days);
QString countdownInFull(qint64 days);

// The seven counts, in the window's order, and their units.
enum Unit { Years, Months, Weeks, Days, Hours, Minutes, Seconds, UnitCount };
QString unitName(Unit unit); // plural: "ans", "mois", "semaines" …
std::int64_t unitMilliseconds(Unit unit);

// The smallest round figure (one non-zero digit then zeros) above `count`,
// at least 10 years or 100 of the other units.
std::int64_t nextRoundFigure(Unit unit, std::int64_t count);

// A count's next round figure and when it is reached; `at` is empty past
// the last millisecond of 9999.
struct Milestone {
    Unit unit = Years;
    std::int64_t figure = 0;
    std::optional<Moment> at;
};
std::array<Milestone, UnitCount> nextMilestones(Moment birth, Moment now);

// "20 000 000 minutes" (French digit groups).
QString figureText(const Milestone &m);

} // namespace anniversaries
