// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The one reader of what a date or a time input receives as text: a paste
// is read whole, and the keys typed since typing began are read by the
// same function as the start of a date (a time). One list of separators,
// one reading of month and weekday names, one part order per locale (its
// long and short forms), one rule for a two-digit year.
#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTime>

#include <memory>

namespace entry {

enum class PartKind { Day, Month, Year, Hour, Minute, Second };

struct Reading {
    // Whether a date (a time) can still begin with the text: the key that
    // makes this false is refused.
    bool possible = false;
    // What the keys so far show: the parts read, the others as they were.
    // Unreadable while the parts read give no value (the year "00").
    bool readable = false;
    QDate date;
    QTime time;
    // The part the next key goes to; and whether every part is ended, so
    // that a Tab leaves the input.
    int next = 0;
    bool ended = false;
    // The text read whole, as a paste: a date (its two-digit year placed
    // by today) or a time; invalid where the text is not one whole.
    QDate wholeDate;
    QTime wholeTime;
    // In a date, the time written after it, once it is whole.
    QTime timeAfter;
};

class Reader {
public:
    // What is given to an input that shows Qt's `format` in `locale`: the
    // date input's long date (its parts are the day, the month and the
    // year; the weekday follows the date), or the time input's HH:mm:ss.
    Reader(const QString &format, const QLocale &locale);

    int partCount() const { return static_cast<int>(m_parts.size()); }
    PartKind kind(int part) const { return m_parts[part].kind; }
    // The part that is the editor's section `section`; -1 for a section
    // that takes no typing (the weekday).
    int partOfSection(int section) const;
    int sectionOfPart(int part) const { return m_parts[part].section; }

    // `text` given from part `start` to an input that held `date` and
    // `time` when it began. Typing from a later part that writes more than
    // that part (a separator between two parts) is read from the first
    // part where that reading can be a date; a text of one part there.
    Reading read(const QString &text, int start, const QDate &date, const QTime &time, const QDate &today) const;
    // A paste: the text, its blanks folded, read from the first part.
    Reading paste(const QString &text, const QDate &date, const QTime &time, const QDate &today) const;

    struct Grammar;

private:
    struct Part {
        PartKind kind;
        int section;
    };
    QList<Part> m_parts;
    std::shared_ptr<const Grammar> m_grammar;
};

// The latest date on `month`/`day` of a year ending in `lastTwo` (0..99)
// that is not after `today`; invalid where no year 1 .. 9999 has one.
QDate latestDate(int lastTwo, int month, int day, const QDate &today);

} // namespace entry
