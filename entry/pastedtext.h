// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// Dates and times read from pasted text in the forms people copy and
// write, where Qt 6.4's own reading falls short: digits of any script,
// names outside the BMP, two-digit years, a written date with no weekday.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>

namespace pasted {

// A pasted date in `locale`: its short form (a two-digit year read as
// withFullYear reads it), its long form with or without the weekday, the
// French written form ("14 juillet 1990"), ISO 8601 (YYYY-MM-DD), or
// numbers in the short form's order (numeric). Invalid for any other text
// and for a date outside 0001-01-01 .. 9999-12-31.
QDate date(const QString &text, const QLocale &locale, const QDate &today);

// A pasted time: `format` in ASCII digits, or a time as people write it
// (commonTime).
QTime time(const QString &text, const QString &format, const QLocale &locale);

// A date with its time after it ("14/07/1990 08:30", "July 14, 1990 8:30
// PM", "14 juillet 1990 à 08h30", "14/07/1990, 8 h 30", ISO 8601's
// "1990-07-14T08:30:00"): the date's text and the time (a time commonTime
// reads), or nothing where the text does not end in one.
struct DateWithTime {
    QString date;
    QTime time;
};
std::optional<DateWithTime> withTime(const QString &text, const QLocale &locale);

// A name as it is compared: lower case without accents, dots and blanks at
// the ends ("Aoû." is "aou").
QString folded(const QString &text);

// Digits of any script, those outside the BMP included, as ASCII digits.
QString asciiDigits(const QString &text);

// `text` in `format` of `locale`, its month and weekday names turned into
// numbers and its digits into ASCII before reading; a weekday that
// contradicts the date makes it invalid.
QDate byNames(const QString &text, const QString &format, const QLocale &locale);

// `text` in a `format` whose year is "yy": two digits give the latest date
// with those digits that is not after `today` ("01/06/27" on 03/01/2027 is
// 1 June 1927); four are read as they stand. Invalid for any other text.
QDate withFullYear(const QString &text, const QString &format, const QLocale &locale, const QDate &today);

// The latest date on `month`/`day` of a year ending in `lastTwo` (0..99)
// that is not after `today`; invalid where no year 1 .. 9999 has one.
QDate latestDate(int lastTwo, int month, int day, const QDate &today);

// Day, month and year as numbers in the order `format` gives them, with any
// separator: one or two digits for the day and the month, two (read as
// withFullYear reads them) or four for the year. "2.3.88", "14/07/90".
QDate numeric(const QString &text, const QString &format, const QDate &today);

// A date as people write it with the month's name, in any locale with the
// locale's, French or English names: the day first ("14 juillet 1990",
// "1er juillet 1990", "14 July 1990") or the month first ("July 14 1990"),
// the name whole or cut short with or without its dot and accents
// ("juil", "sept.", "aout", "aoû"), a year of four digits or two (read as
// withFullYear reads them), a weekday before it that must agree
// ("samedi, 14 juillet 1990"). Invalid for any other text.
QDate writtenDate(const QString &text, const QLocale &locale, const QDate &today);

// The times people write: "9:31" and "09:31" (no seconds), "10h30" and
// "10h", "8:30:15 PM" with AM/PM or the locale's own words, before or after.
// Invalid for any other text.
QTime commonTime(const QString &text, const QLocale &locale);

} // namespace pasted
