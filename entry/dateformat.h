// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// Qt's date and time format strings read field by field: one reading for
// the date input and for every pasted form.
#pragma once

#include <QList>
#include <QString>

namespace entry {

// One field of a format: a run of one letter ("dddd", "MM"), a quoted
// literal kept whole with its quotes, or a run of one other character.
struct FormatField {
    QString text;
    bool quoted = false;

    // A letter that Qt's editors make a part of their own (day, month,
    // year, hours, ...); literals and separators are none.
    bool isPart() const;
    // The day's or the month's name ("ddd", "MMMM"), not its number.
    bool isName() const;
    bool isWeekday() const { return isName() && text.front() == u'd'; }
};

QList<FormatField> formatFields(const QString &format);

// The fields of `format` that Qt's editors make parts, in order: part i is
// the editor's section i.
QList<FormatField> partFields(const QString &format);

// For each part of `format`, in order, whether it is the weekday: Qt's
// editors count a weekday as a day part of its own.
QList<bool> weekdayParts(const QString &format);

// `format` without its weekday and the separators that tie it to the rest
// ("dddd d MMMM yyyy" gives "d MMMM yyyy", "dddd, MMMM d, yyyy" gives
// "MMMM d, yyyy"); the same format where it has no weekday.
QString withoutWeekday(const QString &format);

} // namespace entry
