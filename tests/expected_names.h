// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The names the rows should show, written out as published tables (first
// days in calendar order, names in order): what the reading and the window
// are checked against, never taken from the code under test.
#pragma once

#include <QDate>
#include <QString>

#include <cstddef>

namespace expected {

struct From {
    int month, day;
    const char *name;
};

// Expected results as first days, in calendar order from 1 January.
inline const From westernStarts[] = {
    {1, 1, "Capricorne"}, {1, 20, "Verseau"},  {2, 19, "Poissons"},   {3, 21, "Bélier"},
    {4, 21, "Taureau"},   {5, 21, "Gémeaux"},  {6, 21, "Cancer"},     {7, 21, "Lion"},
    {8, 22, "Vierge"},    {9, 23, "Balance"},  {10, 23, "Scorpion"},  {11, 23, "Sagittaire"},
    {12, 22, "Capricorne"},
};
inline const From nativeStarts[] = {
    {1, 1, "Loutre"},   {1, 6, "Ours"},        {2, 2, "Orignal"},  {3, 4, "Marmotte"},
    {4, 1, "Lièvre"},   {4, 29, "Oie Blanche"}, {5, 27, "Saumon"}, {6, 24, "Chevreuil"},
    {7, 23, "Aigle"},   {8, 20, "Tortue"},     {9, 17, "Bernache"}, {10, 15, "Castor"},
    {11, 12, "Renard"}, {12, 10, "Loutre"},
};
inline const char *const signOrder[] = {"Bélier", "Taureau", "Gémeaux", "Cancer", "Lion", "Vierge",
                                 "Balance", "Scorpion", "Sagittaire", "Capricorne", "Verseau", "Poissons"};
inline const char *const elementOrder[] = {"Feu", "Terre", "Air", "Eau"};
inline const char *const stones[] = {"Grenat", "Améthyste", "Aigue-marine", "Diamant", "Émeraude", "Perle",
                              "Rubis", "Péridot", "Saphir", "Opale", "Topaze", "Turquoise"};

// The name of the span that holds `d`.
template <std::size_t N>
QString lookUp(const From (&table)[N], const QDate &d)
{
    const char *name = nullptr;
    for (const From &f : table) {
        if (QDate(d.year(), f.month, f.day) <= d)
            name = f.name;
    }
    return QString::fromUtf8(name);
}

// The western sign's number (1 Bélier .. 12 Poissons) on `d`.
inline int signNumber(const QDate &d)
{
    const QString name = lookUp(westernStarts, d);
    for (int i = 0; i < 12; ++i) {
        if (name == QString::fromUtf8(signOrder[i]))
            return i + 1;
    }
    return 0;
}

// The digits of the day, month and year summed down to one digit.
inline int digitSum(int year, int month, int day)
{
    int s = 0;
    for (int v : {day, month, year})
        for (; v > 0; v /= 10)
            s += v % 10;
    return s == 0 ? 0 : 1 + (s - 1) % 9;
}

} // namespace expected
