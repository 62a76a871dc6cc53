// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// What people type into a date or a time, read as text: the keys since the
// input took the focus (or since the part they began in), read into the
// parts by the input's order with the rules of a paste. A widget hands its
// keys over and shows what is read, part by part.
#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>

namespace entry {

enum class PartKind { Day, Month, Year, Hour, Minute, Second };

class TypedReader {
public:
    // The parts that typing fills in Qt's date or time `format` (the
    // weekday follows the date and takes none), named as `locale` names
    // the months.
    TypedReader(const QString &format, const QLocale &locale);

    int partCount() const { return static_cast<int>(m_parts.size()); }
    PartKind kind(int part) const { return m_parts[part].kind; }
    // The typed part that is the editor's section `section`, or -1 where
    // that section takes no typing.
    int partOfSection(int section) const;
    int sectionOfPart(int part) const { return m_parts[part].section; }

    struct Read {
        QDate date;   // the date with the parts read so far, the others as they were
        QTime time;   // the same for a time; the parts after the first typed, not yet typed, are 0
        int part = 0; // the part the next key goes to
    };
    // `typed` (a tab in it: a move to the next part) from part `start`
    // of a value that was `date` and `time`
    // when typing began. Nothing where the last key cannot belong there:
    // a key no part takes, a letter that no month's name goes on with, a
    // date that cannot be (31 février).
    //
    // Each part takes digits (any script, with or without a leading zero)
    // and moves on when no further digit can follow it; a digit past the
    // part's largest starts it anew. A separator (space, "/", ".", "-", ","
    // or one of the format's own; in a time ":" and "h" too) ends the part
    // it follows, and right after a part ended is no more than a blank.
    // The month takes the start of its name in the locale, else in English,
    // without case or accents counting; a digit or a separator after the
    // letters ends it with the first month they fit that has the day
    // typed; one letter that no name goes on with moves on. The day takes
    // "er" after 1, as in "1er". A letter after a day or a month in digits
    // ends it and goes to the next part: "1m1990" is 1 mars 1990. Zeros
    // before the year count for nothing; it is complete at four digits.
    std::optional<Read> read(const QString &typed, int start, const QDate &date, const QTime &time) const;

private:
    struct Part {
        PartKind kind;
        int section;
    };
    struct Name {
        int month;
        QString folded;
    };
    QList<Part> m_parts;
    QList<Name> m_names, m_english; // every name of each month, folded
    QString m_separators;

    friend class PartsRead;
};

// The keys typed into one input, read by a TypedReader: typing starts
// afresh where the part or the value changed another way since the last
// key (a click, an arrow, the calendar, a paste), or after reset().
class KeysTyped {
public:
    // `key` typed at `part` of a value now `date` and `time`: what the
    // keys read, or nothing where `key` is refused (the keys before it
    // stand).
    std::optional<TypedReader::Read> type(const TypedReader &reader, int part, const QString &key, const QDate &date,
                                          const QTime &time);
    // Tab moved the cursor on to the next part: the keys go on from there
    // ("31", Tab, "02" is still 31 février, refused).
    void tab(const TypedReader &reader);
    // The keys typed so far and a refused one after them, as the refusal shows them.
    QString withRefused(const QString &key) const;
    void reset() { m_start = -1; }

private:
    QString m_typed;
    int m_start = -1, m_next = -1;
    QDate m_date, m_shownDate;
    QTime m_time, m_shownTime;
};

} // namespace entry
