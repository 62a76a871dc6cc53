// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The year table's rows as the tests read them, and the Chinese sign of a
// date computed apart from the program's lookup.
#pragma once

#include "yeartable.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QRegularExpression>

// The year table's rows, parsed from the program's row literals.
struct ChineseRow {
    QDate start, end;
    QString element, sign;
};

inline const QList<ChineseRow> &chineseRows()
{
    static const QList<ChineseRow> rows = [] {
        static const QRegularExpression re(
            QStringLiteral("^'(\\d{4}-\\d\\d-\\d\\d)', '(\\d{4}-\\d\\d-\\d\\d)', '(\\w+)', '(\\w+)'$"));
        QList<ChineseRow> list;
        for (const char *literal : chinese::RowLiterals) {
            const auto m = re.match(QLatin1String(literal));
            if (!m.hasMatch())
                qFatal("malformed row %s", literal);
            list.append({QDate::fromString(m.captured(1), Qt::ISODate),
                         QDate::fromString(m.captured(2), Qt::ISODate), m.captured(3), m.captured(4)});
        }
        return list;
    }();
    return rows;
}

// Chinese sign and element of a birth date, computed apart from the window:
// a scan of the parsed rows, else the year rule (January counts with the year before).
inline QPair<QString, QString> expectedChinese(const QDate &d)
{
    static const QHash<QString, QString> names{
        {"Monkey", "Singe"}, {"Rooster", "Coq"}, {"Dog", "Chien"}, {"Boar", "Cochon"}, {"Rat", "Rat"},
        {"Ox", "Buffle"}, {"Tiger", "Tigre"}, {"Rabbit", "Chat"}, {"Dragon", "Dragon"}, {"Snake", "Serpent"},
        {"Horse", "Cheval"}, {"Sheep", "Bouc"}, {"Metal", QStringLiteral("Métal")}, {"Water", "Eau"},
        {"Wood", "Bois"}, {"Fire", "Feu"}, {"Earth", "Terre"}};
    for (const ChineseRow &r : chineseRows()) {
        if (r.start <= d && d <= r.end)
            return {names[r.sign], names[r.element]};
    }
    static const char *const byYear[] = {"Monkey", "Rooster", "Dog", "Boar", "Rat", "Ox",
                                         "Tiger", "Rabbit", "Dragon", "Snake", "Horse", "Sheep"};
    static const char *const elements[] = {"Metal", "Water", "Wood", "Fire", "Earth"};
    const int y = d.month() == 1 ? d.year() - 1 : d.year();
    return {names[QLatin1String(byYear[y % 12])], names[QLatin1String(elements[y % 10 / 2])]};
}

