// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// libFuzzer: the one reader of what is pasted and typed into the inputs,
// on a text in the locale that its first two bytes choose. Never a crash;
// a date read is valid and within 0001-01-01 .. 9999-12-31, a time read is
// valid; and the text typed key by key agrees with its paste: where the
// paste reads a date (a time), typing takes every key and shows it (a
// two-digit year aside, which typing keeps as typed), and where typing
// refuses a key, the paste reads nothing.
#include "reader.h"
#include "typing.h"

#include <QHash>
#include <QLocale>

#include <cstdint>
#include <cstdlib>

namespace {

const QList<QLocale> &locales()
{
    static const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    return all;
}

void check(bool good)
{
    if (!good)
        std::abort();
}

// The reader of each locale's date and of a time, made once: an input
// keeps its own.
const entry::Reader &readerFor(int locale, bool time)
{
    static QHash<int, entry::Reader> made;
    const int key = locale * 2 + (time ? 1 : 0);
    auto it = made.find(key);
    if (it == made.end()) {
        const QLocale &loc = locales()[locale];
        it = made.insert(key, entry::Reader(time ? QStringLiteral("HH:mm:ss") : loc.dateFormat(QLocale::LongFormat), loc));
    }
    return *it;
}

// `text` pasted into, then typed key by key into, an input.
void pasteAndType(const QString &text, const entry::Reader &reader)
{
    if (reader.partCount() == 0)
        return;
    const bool dates = reader.kind(0) != entry::PartKind::Hour;
    const QDate given(2000, 2, 29), today(2026, 12, 15);
    const QTime givenTime(23, 59, 59);
    const entry::Reading pasted = reader.paste(text, given, givenTime, today);
    const QDate d = pasted.wholeDate;
    check(!d.isValid() || (d >= QDate(1, 1, 1) && d <= QDate(9999, 12, 31)));
    check(pasted.wholeTime.isNull() || pasted.wholeTime.isValid());
    check(pasted.timeAfter.isNull() || pasted.timeAfter.isValid());
    // A date that moves with the day a two-digit year is placed by: four
    // centuries on, as a leap day keeps its leap years.
    const bool twoDigitYear = d.isValid() && reader.paste(text, given, givenTime, today.addYears(400)).wholeDate != d;

    // Typed as a paste is read: the text with its blanks folded.
    const QString typed = text.simplified();
    if (typed.size() > 64)
        return;
    entry::Typing typing;
    QDate date = given;
    QTime time = givenTime;
    int part = 0;
    bool refused = false;
    for (const QChar c : typed) {
        const entry::Typing::Step step = typing.type(reader, part, QString(c), date, time, today);
        refused = refused || step.outcome == entry::Typing::Outcome::Refused;
        if (step.outcome != entry::Typing::Outcome::Taken)
            continue;
        if (dates)
            date = step.reading.date;
        else
            time = step.reading.time;
        part = step.reading.next;
        check(date.isValid() && date >= QDate(1, 1, 1) && date <= QDate(9999, 12, 31) && time.isValid());
        check(part >= 0 && part < reader.partCount());
    }
    const bool whole = dates ? d.isValid() : pasted.wholeTime.isValid();
    if (refused)
        check(!whole);
    if (whole && !twoDigitYear)
        check(!typing.refusing() && (dates ? date == d : time == pasted.wholeTime));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int locale = (data[0] | data[1] << 8) % static_cast<int>(locales().size());
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 2), static_cast<qsizetype>(size - 2));
    pasteAndType(text, readerFor(locale, false));
    pasteAndType(text, readerFor(locale, true));
    return 0;
}
