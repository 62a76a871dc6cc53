// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The main window's list, top to bottom: how each row looks (its label,
// accessible name, control name) and which field of the reading it shows.
// What a field holds and can hold is the reading's own table.
//
// Adding a result takes three lines: its name in reading::Field (reading.h,
// where the order is the order of computing), its entry in the table of
// results in reading.cpp (the field, the text at a birth and now, every
// text it can show), and its row here. The refresh, the Tab order, the
// accessible names and the sizing follow; the build refuses a table of
// results out of step with Field.
#pragma once

#include "reading.h"
#include "resultlist.h"

namespace rows {

using Kind = TResultList::Kind;

inline constexpr TResultList::Row List[] = {
    {Kind::Label, u"Entrez votre date de naissance:"},
    {Kind::DateInput, nullptr, u"Date de naissance", "Datepiker"},
    {Kind::Label, u"Entrez l'heure de votre naissance:"},
    {Kind::TimeInput, nullptr, u"Heure de naissance", "TimePicker"},
    // The row under the inputs, a gap before the results, holds the moment
    // the age is read at: the window keeps its height.
    {Kind::Spacer},
    {Kind::Check, nullptr, u"Âge à la date du", "chkAtDate", -1, true},
    {Kind::DateInput, nullptr, u"Date de calcul", "AtDatePicker", TResultList::At, true},
    {Kind::TimeInput, nullptr, u"Heure de calcul", "AtTimePicker", TResultList::At, true},
    {Kind::Value, u"Années:", u"Années", "lblYear", reading::Years},
    {Kind::Value, u"Mois:", u"Mois", "lblMonth", reading::Months},
    {Kind::Value, u"Semaines:", u"Semaines", "lblWeek", reading::Weeks},
    {Kind::Value, u"Jours:", u"Jours", "lblDay", reading::Days},
    {Kind::Value, u"Heures:", u"Heures", "lblHour", reading::Hours},
    {Kind::Value, u"Minutes:", u"Minutes", "lblMinute", reading::Minutes},
    {Kind::Value, u"Secondes:", u"Secondes", "lblSecond", reading::Seconds},
    {Kind::Header, u"Anniversaires"},
    {Kind::Value, u"Âge exact:", u"Âge exact", "lblExactAge", reading::ExactAge},
    {Kind::Value, u"Prochain anniversaire:", u"Prochain anniversaire", "lblNextBirthday", reading::NextBirthday},
    {Kind::Value, u"Prochain cap:", u"Prochain cap", "lblNextMilestone", reading::NextMilestone},
    {Kind::Header, u"Astrologie occidentale"},
    {Kind::Value, u"Signe:", u"Signe astrologique", "lblSign", reading::Sign},
    {Kind::Value, u"Élément:", u"Élément astrologique", "lblElement", reading::Element},
    {Kind::Icon, u"Symbole:", u"Symbole astrologique", "imgSymbol"},
    {Kind::Header, u"Astrologie chinoise"},
    {Kind::Value, u"Signe:", u"Signe chinois", "lblChineseSign", reading::ChineseSignField},
    {Kind::Value, u"Élément:", u"Élément chinois", "lblChineseElement", reading::ChineseElement},
    {Kind::Value, u"Date lunaire:", u"Date lunaire", "lblLunarDate", reading::LunarDateField},
    {Kind::Value, u"Anniversaire lunaire:", u"Anniversaire lunaire", "lblLunarBirthday", reading::LunarBirthday},
    {Kind::Header, u"Signe amérindien"},
    {Kind::Value, nullptr, u"Signe amérindien", "lblIndian", reading::Indian},
    {Kind::Header, u"Pierre de naissance"},
    {Kind::Value, nullptr, u"Pierre de naissance", "lblStone", reading::Stone},
    {Kind::Header, u"Numérologie"},
    {Kind::Value, u"Chemin de vie:", u"Chemin de vie", "lblLifePath", reading::LifePath},
    {Kind::Value, u"Année perso:", u"Année perso", "lblPersonnalYear", reading::PersonalYear},
};

} // namespace rows
