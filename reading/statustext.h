// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The status bar's date and time text in the user's regional settings.
#pragma once

#include "moments.h"

#include <QLocale>
#include <QString>
#include <QTime>

namespace statustext {

// `format` (a Qt time format) without its time-zone fields ("t") and the
// brackets, commas and blanks that only framed them.
QString withoutZone(const QString &format);

// `time` written in `format` as the status bar writes it: without zone,
// with the day period that Qt cannot write (CLDR's "B") as AM/PM.
QString timeText(const QTime &time, const QString &format, const QLocale &locale);

// The long time form of `locale` as the status bar writes it (a format for
// reading the text back).
QString timeFormat(const QLocale &locale);

// The short date, then, unless the time of day is exactly 00:00:00.000,
// a blank and the long time form without its zone.
QString text(moments::Moment moment, const QLocale &locale = QLocale());

} // namespace statustext
