// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// What a birth reads as at a given moment: every text of the main window's
// result fields, computed without a window. Qt Core only.
#pragma once

#include "moments.h"
#include "tipheard.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <optional>

namespace reading {

struct ChineseSign {
    QString sign;
    QString element;
};
using moments::CivilDate;
using moments::LunarDay;
using moments::Moment;
// The Chinese tables as the reading consults them, made by chinese::lookup
// (tests make their own). Either part may be empty: no sign is then read
// ("" in both fields), no name is listed.
struct ChineseLookup {
    // The sign of a birth date (years 1..9999); may throw.
    std::function<ChineseSign(const CivilDate &)> signOf;
    // Every name a sign, or an element, can read as: for sizing.
    std::function<QStringList()> signNames, elementNames;
    // The lunisolar calendar: a date's lunar day, and the first date on or
    // after `from` when a lunar birthday comes back; nothing outside the
    // dates it is known for, which `lunarRange` words.
    std::function<std::optional<LunarDay>(const CivilDate &)> lunarDayOf;
    std::function<std::optional<CivilDate>(const LunarDay &birth, const CivilDate &from)> lunarAnniversary;
    QString lunarRange;
    // What a lunar row shows outside those dates, in a few words.
    QString lunarOutside;
};

// The fields in the order the refresh fills them: the order of the table
// of results in reading.cpp, which a compile-time check holds to it.
enum Field {
    Sign, Element, ChineseSignField, ChineseElement, Indian, Stone, LifePath, PersonalYear,
    Years, Months, Weeks, Days, Hours, Minutes, Seconds,
    ExactAge, NextBirthday, NextMilestone, LunarDateField, LunarBirthday,
    FieldCount
};

using ::TipHeard;

// A field's tooltip and how it is heard; where a screen reader hears
// neither the text nor the tooltip, the words it hears in their place
// (the round figure's, whose tooltip is a list).
struct Tip {
    Tip(QString tipText = {}, TipHeard tipHeard = TipHeard::AfterText, QString words = {})
        : text(std::move(tipText))
        , heard(tipHeard)
        , inWords(std::move(words))
    {
    }
    QString text;
    TipHeard heard;
    QString inWords;
};

struct Reading {
    std::array<QString, FieldCount> text;
    // What a field's text stands for in full, or why it is empty; mostly "".
    std::array<QString, FieldCount> tip;
    std::array<TipHeard, FieldCount> tipHeard{};
    // What a screen reader hears in place of the text and the tooltip; "" for the text.
    std::array<QString, FieldCount> inWords;
    // How many fields, from the first, hold their new text; all of them
    // unless a step threw, which leaves the later ones as they were.
    int filled = 0;
    // 1 (Bélier) .. 12 (Poissons); the sign icon is entry signNumber - 1.
    int signNumber = 0;
};

// The western sign's number, name and element; throws "Signe astrologique
// manquant" for a month outside 1..12.
struct Zodiac {
    int number;
    QString name;
    QString element;
};
Zodiac GetZodiacSign(int month, int day);

// Every text that `field` can show, for sizing it: the names it can take,
// or for a count the largest it reaches within the calendar. The Chinese
// fields list the names that `chinese` gives.
QStringList possibleTexts(Field field, const ChineseLookup &chinese = {});

// The moment of a local date and time, read once from the inputs or the
// clock; throws EConvertError, in the locale's separators, outside years
// 1..9999.
Moment momentOf(const QDate &date, const QTime &time);

// How often a field's value can change: each second; each day (or when
// the birth, or the side of the birth's time of day, changes); or at a
// moment that its reading names itself (a round figure reached).
enum class Change { EachSecond, EachDay, AtMoment };

// Reads a birth at a moment, and keeps from one reading to the next, field
// by field, what may be kept: a field that changes each day is read again
// only on another day, birth or side of the birth time; one that changes
// at a moment, only once that moment is reached (or the clock goes back
// before the reading it came from). The window reads through one reader.
class Reader {
public:
    explicit Reader(ChineseLookup chinese = {});
    // Fills `out` step by step, in the order of the fields; a throwing step
    // leaves `filled` at the fields written before it.
    void read(Reading &out, Moment birth, Moment now);
    // The same from the birth inputs' values, read into a moment first: a
    // date before 0001-01-01 throws EConvertError, before any field.
    void read(Reading &out, const QDate &birthDate, const QTime &birthTime, Moment now)
    {
        out.filled = 0;
        read(out, momentOf(birthDate, birthTime), now);
    }
    // Every text that `field` can show, the Chinese names included.
    QStringList possibleTexts(Field field) const { return reading::possibleTexts(field, m_chinese); }

private:
    struct DayKey {
        Moment birth;
        std::int64_t day = 0;
        bool ahead = false, pastBirthTime = false;
        bool operator==(const DayKey &o) const
        {
            return birth == o.birth && day == o.day && ahead == o.ahead && pastBirthTime == o.pastBirthTime;
        }
    };
    // A field's text and tip, and what they hold for.
    struct Kept {
        std::optional<DayKey> day; // each day: the day they were read for
        Moment birth, from, until; // at a moment: the reading's birth and now, and until when
        QString text;
        Tip tip;
    };
    bool holds(const Kept &kept, Change change, const DayKey &key, Moment now) const;

    ChineseLookup m_chinese;
    std::array<Kept, FieldCount> m_kept;
    int m_signNumber = 0;
};

// One reading afresh, with nothing kept.
void readInto(Reading &out, Moment birth, Moment now, const ChineseLookup &chinese);

// The date, time and decimal separators of the current locale, read once,
// for the words of a conversion error.
const moments::Separators &localeSeparators();
// The same of `locale`: the first character its short date and long time
// write between two parts.
moments::Separators separatorsOf(const QLocale &locale);

Moment momentOf(const QDateTime &local);
// The current local moment.
Moment localNow();

} // namespace reading
