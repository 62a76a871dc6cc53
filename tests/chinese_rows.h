// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The year table's rows as the tests read them: the program's own, and
// those of an independent calendar (python3-lunardate, written at build
// time); the Chinese sign of a date by the independent rows and names
// written down here.
#pragma once

#include "yeartable.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QStringList>

#include <iterator>

struct ChineseRow {
    QDate start, end;
    QString element, sign;
};

inline QList<ChineseRow> parsedRows(const char *const *first, const char *const *last)
{
    static const QRegularExpression re(
        QStringLiteral("^'(\\d{4}-\\d\\d-\\d\\d)', '(\\d{4}-\\d\\d-\\d\\d)', '(\\w+)', '(\\w+)'$"));
    QList<ChineseRow> list;
    for (const char *const *literal = first; literal != last; ++literal) {
        const auto m = re.match(QLatin1String(*literal));
        if (!m.hasMatch())
            qFatal("malformed row %s", *literal);
        list.append({QDate::fromString(m.captured(1), Qt::ISODate), QDate::fromString(m.captured(2), Qt::ISODate),
                     m.captured(3), m.captured(4)});
    }
    return list;
}

// The program's table, as it loads it.
inline const QList<ChineseRow> &chineseRows()
{
    static const QList<ChineseRow> rows = parsedRows(chinese::RowLiterals.data(),
                                                     chinese::RowLiterals.data() + chinese::RowLiterals.size());
    return rows;
}

// The same years by python3-lunardate.
inline const QList<ChineseRow> &independentRows()
{
    static const char *const literals[] = {
#include "independent_chinese_years.inc"
    };
    static const QList<ChineseRow> rows = parsedRows(std::begin(literals), std::end(literals));
    return rows;
}

// The signs in the cycle's order from the Rat, and the elements from Metal
// (each two years), in French: 2020 is the year of the Metal Rat.
inline const QStringList &frenchSigns()
{
    static const QStringList names{"Rat", "Buffle", "Tigre", "Chat", "Dragon", "Serpent",
                                   "Cheval", "Bouc", "Singe", "Coq", "Chien", "Cochon"};
    return names;
}
inline const QStringList &frenchElements()
{
    static const QStringList names{QStringLiteral("Métal"), "Eau", "Bois", "Feu", "Terre"};
    return names;
}

// The French sign and element of the cycle's year `year`, counted from 2020.
inline QPair<QString, QString> cycleYear(int year)
{
    const int fromRat = ((year - 2020) % 60 + 60) % 60;
    return {frenchSigns()[fromRat % 12], frenchElements()[fromRat % 10 / 2]};
}

// Chinese sign and element of a birth date, computed apart from the window:
// the independent row that holds it (its Chinese year the row's first
// year), else the year of the cycle with January counting with the year
// before.
inline QPair<QString, QString> expectedChinese(const QDate &d)
{
    for (const ChineseRow &r : independentRows()) {
        if (r.start <= d && d <= r.end)
            return cycleYear(r.start.year());
    }
    return cycleYear(d.month() == 1 ? d.year() - 1 : d.year());
}
