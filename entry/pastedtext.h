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

namespace pasted {

// A pasted date in `locale`: its short form (a two-digit year read as
// withFullYear reads it), its long form with or without the weekday, the
// French written form ("14 juillet 1990"), ISO 8601 (YYYY-MM-DD), or
// numbers in the short form's order (numeric). Invalid for any other text
// and for a date outside 0001-01-01 .. 9999-12-31.
QDate date(const QString &text, const QLocale &locale, int currentYear);

// A pasted time: `format` in ASCII digits, or a time as people write it
// (commonTime).
QTime time(const QString &text, const QString &format, const QLocale &locale);

// Digits of any script, those outside the BMP included, as ASCII digits.
QString asciiDigits(const QString &text);

// `text` in `format` of `locale`, its month and weekday names turned into
// numbers and its digits into ASCII before reading; a weekday that
// contradicts the date makes it invalid.
QDate byNames(const QString &text, const QString &format, const QLocale &locale);

// `text` in a `format` whose year is "yy": two digits are the latest year
// with those digits that is not after `currentYear`; four are read as they
// stand. Invalid for any other text.
QDate withFullYear(const QString &text, const QString &format, const QLocale &locale, int currentYear);

// The latest year ending in `lastTwo` (0..99) that is not after `currentYear`.
int latestYear(int lastTwo, int currentYear);

// Day, month and year as numbers in the order `format` gives them, with any
// separator: one or two digits for the day and the month, two (read as
// withFullYear reads them) or four for the year. "2.3.88", "14/07/90".
QDate numeric(const QString &text, const QString &format, int currentYear);

// The times people write: "9:31" and "09:31" (no seconds), "10h30" and
// "10h", "8:30:15 PM" with AM/PM or the locale's own words, before or after.
// Invalid for any other text.
QTime commonTime(const QString &text, const QLocale &locale);

} // namespace pasted
