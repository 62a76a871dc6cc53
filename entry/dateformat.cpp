// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "dateformat.h"

namespace entry {

bool FormatField::isPart() const
{
    return !quoted && !text.isEmpty() && QStringLiteral("dMyhHmszaApt").contains(text.front());
}

bool FormatField::isName() const
{
    return !quoted && text.size() >= 3 && (text.front() == u'd' || text.front() == u'M');
}

QList<FormatField> formatFields(const QString &format)
{
    QList<FormatField> fields;
    for (qsizetype i = 0; i < format.size();) {
        qsizetype end = i + 1;
        if (format[i] == u'\'') {
            end = format.indexOf(u'\'', i + 1);
            end = end < 0 ? format.size() : end + 1;
        } else {
            while (end < format.size() && format[end] == format[i])
                ++end;
        }
        fields.append({format.mid(i, end - i), format[i] == u'\''});
        i = end;
    }
    return fields;
}

QList<FormatField> partFields(const QString &format)
{
    QList<FormatField> parts;
    for (const FormatField &field : formatFields(format)) {
        if (field.isPart())
            parts << field;
    }
    return parts;
}

QList<bool> weekdayParts(const QString &format)
{
    QList<bool> weekdays;
    for (const FormatField &field : partFields(format))
        weekdays << field.isWeekday();
    return weekdays;
}

QString withoutWeekday(const QString &format)
{
    const QList<FormatField> fields = formatFields(format);
    qsizetype weekday = -1;
    for (qsizetype i = 0; i < fields.size() && weekday < 0; ++i) {
        if (fields[i].isWeekday())
            weekday = i;
    }
    if (weekday < 0)
        return format;
    // What stands between the weekday and the next part (or the previous
    // one, where the weekday comes last) goes with it.
    qsizetype from = weekday, to = weekday + 1;
    while (to < fields.size() && !fields[to].isPart())
        ++to;
    if (to == fields.size()) {
        while (from > 0 && !fields[from - 1].isPart())
            --from;
    }
    QString out;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i < from || i >= to)
            out += fields[i].text;
    }
    return out;
}

} // namespace entry
