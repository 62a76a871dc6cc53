// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// What people type and paste into the date and time inputs, read by the
// one reader alone: no window.
#include "dateformat.h"
#include "reader.h"
#include "typing.h"

#include <QTimeZone>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestEntry : public QObject {
    Q_OBJECT
private slots:
    void typed_data();
    void typed();
    void typedFromLaterPart_data();
    void typedFromLaterPart();
    void typedTimes_data();
    void typedTimes();
    void typedDayOutlivesShortMonths();
    void typedGeneratedDates_data();
    void typedGeneratedDates();
    void typedPerturbations_data();
    void typedPerturbations();
    void typedGeneratedTimes();
    void typedTimePerturbations();
    void pastedDates_data();
    void pastedDates();
    void pastedWithTime_data();
    void pastedWithTime();
    void pastedTimes_data();
    void pastedTimes();
    void formatsWithoutWeekday_data();
    void formatsWithoutWeekday();
    void fieldsAsQtWritesThem_data();
    void fieldsAsQtWritesThem();
};

namespace {

// What an input shows after the keys.
struct Typed {
    QDate date;
    QTime time;
    int part = 0;         // the part under the cursor
    QString refused;      // the keys refused where they were typed
    bool refusal = false; // a refusal stands at the end
    bool left = false;    // a Tab left the input
    QTime timeSent;       // the time typed after a date
};

const QDate today(2026, 12, 15);

// Keys typed one by one into `format` of `locale` from part `start`, as an
// input hands them over: "\t" is Tab, "\b" Backspace.
Typed typeKeys(const QString &locale, const QString &format, const QString &keys, QDate date, QTime time = QTime(0, 0),
               int start = 0)
{
    const entry::Reader reader(format, QLocale(locale));
    entry::Typing typing;
    Typed out{date, time, start, {}, false, false, {}};
    const bool dates = reader.kind(0) == entry::PartKind::Day || reader.kind(0) == entry::PartKind::Month
        || reader.kind(0) == entry::PartKind::Year;
    for (const QChar key : keys) {
        if (out.left) {
            out.refused += key; // nothing more reaches this input
            continue;
        }
        entry::Typing::Step step;
        if (key == u'\t') {
            switch (typing.tab(reader, today, &step)) {
            case entry::Typing::TabMove::Stay: break;
            case entry::Typing::TabMove::Leave: out.left = true; break;
            case entry::Typing::TabMove::Refused: out.refused += key; break;
            case entry::Typing::TabMove::Plain:
                // The editor's own move: to the next part, or out after the last.
                out.left = out.part + 1 >= reader.partCount();
                out.part = std::min(out.part + 1, reader.partCount() - 1);
                break;
            }
        } else if (key == u'\b') {
            step = typing.takeBack(reader, today);
        } else {
            step = typing.type(reader, out.part, QString(key), out.date, out.time, today);
            if (step.outcome == entry::Typing::Outcome::Refused)
                out.refused += key;
        }
        if (step.outcome == entry::Typing::Outcome::Taken) {
            if (dates)
                out.date = step.reading.date;
            else
                out.time = step.reading.time;
            if (step.reading.timeAfter.isValid())
                out.timeSent = step.reading.timeAfter;
        }
        if (step.outcome == entry::Typing::Outcome::Taken)
            out.part = step.reading.next; // unread keys leave the cursor where it was
        out.refusal = typing.refusing();
    }
    return out;
}

Typed typeDate(const QString &locale, const QString &keys, QDate date = QDate(2026, 6, 30), int start = 0)
{
    return typeKeys(locale, QLocale(locale).dateFormat(QLocale::LongFormat), keys, date, QTime(0, 0), start);
}

Typed typeTime(const QString &keys, QTime time = QTime(13, 14, 15), int start = 0)
{
    return typeKeys(u"fr_FR"_s, u"HH:mm:ss"_s, keys, QDate(2000, 1, 1), time, start);
}

QString describe(const Typed &t)
{
    return t.date.toString(Qt::ISODate) + u' ' + t.time.toString(u"HH:mm:ss"_s)
        + (t.refused.isEmpty() ? QString() : u", refused « "_s + t.refused + u" »"_s)
        + (t.refusal ? u", refusal standing"_s : QString());
}

} // namespace

// Typed from the first part over mardi 30 juin 2026: the date shown, the
// part the next key goes to, the keys refused and whether a refusal stands.
void TestEntry::typed_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QDate>("expected");
    QTest::addColumn<int>("part"); // 0 day, 1 month, 2 year in fr_FR
    QTest::addColumn<QString>("refused");
    QTest::addColumn<bool>("refusal");
    const auto row = [](const char *name, const char *locale, const QString &keys, QDate expected, int part,
                        const QString &refused = {}, bool refusal = false) {
        // A refused key taken back ends its refusal.
        QTest::newRow(name) << QString::fromLatin1(locale) << keys << expected << part << refused
                            << (refusal || (!refused.isEmpty() && !keys.contains(u'\b')));
    };
    // Straight through: a part of two digits (four for the year) moves on.
    row("two-digit parts", "fr_FR", u"23041988"_s, QDate(1988, 4, 23), 2);
    row("a day that could go on waits", "fr_FR", u"3"_s, QDate(2026, 6, 3), 0);
    row("a digit no second can follow waits too", "fr_FR", u"4"_s, QDate(2026, 6, 4), 0);
    row("a month that could go on waits", "fr_FR", u"141"_s, QDate(2026, 1, 14), 1);
    row("one-digit parts with separators", "fr_FR", u"4/5/1990"_s, QDate(1990, 5, 4), 2);
    row("29fév2000", "fr_FR", u"29fév2000"_s, QDate(2000, 2, 29), 2);
    row("en_US month first", "en_US", u"07041976"_s, QDate(1976, 7, 4), 2);
    row("en_US month by name", "en_US", u"jul 4 1976"_s, QDate(1976, 7, 4), 2);
    row("de_DE", "de_DE", u"02mär1988"_s, QDate(1988, 3, 2), 2);
    row("Arabic digits", "ar_EG", u"٢٣٠٤١٩٨٨"_s, QDate(1988, 4, 23), 2);
    row("ISO 8601 from the day", "fr_FR", u"1990-07-14"_s, QDate(1990, 7, 14), 0);
    row("en_US day first with a name", "en_US", u"14 July 1990"_s, QDate(1990, 7, 14), 2);
    // Month letters: the cursor stays while more of the name may come; the
    // first month they fit that has the day is shown meanwhile.
    row("JUIL in capitals", "fr_FR", u"14JUIL1990"_s, QDate(1990, 7, 14), 2);
    row("MAI in capitals", "fr_FR", u"14MAI1990"_s, QDate(1990, 5, 14), 2);
    row("AOU in capitals", "fr_FR", u"14AOU1990"_s, QDate(1990, 8, 14), 2);
    row("DÉC with its accent", "fr_FR", u"14DÉC"_s, QDate(2026, 12, 14), 1);
    row("fev without its accent", "fr_FR", u"14fev"_s, QDate(2026, 2, 14), 1);
    row("jul, the English short form", "fr_FR", u"14jul"_s, QDate(2026, 7, 14), 1);
    row("ju shows juin meanwhile", "fr_FR", u"14ju"_s, QDate(2026, 6, 14), 1);
    row("the whole name moves on", "fr_FR", u"14mars"_s, QDate(2026, 3, 14), 2);
    row("31, ju then the year is juillet", "fr_FR", u"31ju1990"_s, QDate(1990, 7, 31), 2);
    row("1d1999: d is décembre alone", "fr_FR", u"1d1999"_s, QDate(1999, 12, 1), 2);
    row("1er juillet 1990", "fr_FR", u"1er juillet 1990"_s, QDate(1990, 7, 1), 2);
    row("14 juillet 1990", "fr_FR", u"14 juillet 1990"_s, QDate(1990, 7, 14), 2);
    row("14 juil. 1990", "fr_FR", u"14 juil. 1990"_s, QDate(1990, 7, 14), 2);
    row("3/3/1985", "fr_FR", u"3/3/1985"_s, QDate(1985, 3, 3), 2);
    row("2.3.1988", "fr_FR", u"2.3.1988"_s, QDate(1988, 3, 2), 2);
    row("de_DE 14. Juli 1990", "de_DE", u"14. Juli 1990"_s, QDate(1990, 7, 14), 2);
    row("en_US July 14, 1990", "en_US", u"July 14, 1990"_s, QDate(1990, 7, 14), 2);
    row("a weekday that agrees", "fr_FR", u"samedi 14 juillet 1990"_s, QDate(1990, 7, 14), 2);
    // Tab between the parts as in a form; after a separator it moves past a part.
    row("14, Tab, 07, Tab, 1990", "fr_FR", u"14\t07\t1990"_s, QDate(1990, 7, 14), 2);
    row("14, Tab, juillet, Tab, 1990", "fr_FR", u"14\tjuillet\t1990"_s, QDate(1990, 7, 14), 2);
    row("3, Tab, 02", "fr_FR", u"3\t02"_s, QDate(2026, 2, 3), 2);
    row("a Tab after a separator keeps the month", "fr_FR", u"14/\t1990"_s, QDate(1990, 6, 14), 2);
    // Backspace takes back the last key, whichever part the cursor is in.
    row("14/08, Backspace, 7/1990", "fr_FR", u"14/08\b7/1990"_s, QDate(1990, 7, 14), 2);
    row("a refused key taken back", "fr_FR", u"31f\bm"_s, QDate(2026, 3, 31), 1, u"f"_s);
    // The date with its time after it.
    row("a blank after the year: the time may follow", "fr_FR", u"14/07/1990 0"_s, QDate(1990, 7, 14), 2);
    // A two-digit year is the year of those digits; "00" is none.
    row("a short year", "fr_FR", u"15/7/90"_s, QDate(90, 7, 15), 2);
    row("the year 1", "fr_FR", u"1/1/1"_s, QDate(1, 1, 1), 2);
    row("a lone zero changes nothing", "fr_FR", u"0"_s, QDate(2026, 6, 30), 0);
    row("00 is no year", "fr_FR", u"1/1/00"_s, QDate(2026, 1, 1), 2, {}, true);
    row("0001 is the year 1", "fr_FR", u"1/1/0001"_s, QDate(1, 1, 1), 2);
    // Refused where typed, and every key after it: the value stays.
    // "32" may begin an ISO 8601 year ("3207-01-02"): the keys show nothing,
    // the separator after them is refused.
    row("day 32", "fr_FR", u"32/07/1990"_s, QDate(2026, 6, 3), 0, u"/07/1990"_s);
    row("35131990", "fr_FR", u"35131990"_s, QDate(2026, 6, 3), 0, u"1990"_s);
    row("a second digit that no day has", "fr_FR", u"45"_s, QDate(2026, 6, 4), 0, {}, true);
    row("month 13", "fr_FR", u"14/13/1990"_s, QDate(2026, 1, 14), 1, u"3/1990"_s);
    row("month-first in fr_FR", "fr_FR", u"07/14/1990"_s, QDate(2026, 1, 7), 1, u"4/1990"_s);
    row("a fifth year digit", "fr_FR", u"14/07/19900"_s, QDate(1990, 7, 14), 2, u"0"_s);
    row("a complete year typed again", "fr_FR", u"15/7/19901985"_s, QDate(1990, 7, 15), 2, u"1985"_s);
    row("31 juin", "fr_FR", u"31 juin 1990"_s, QDate(2026, 7, 31), 1, u"n 1990"_s);
    row("31 avril", "fr_FR", u"31 avril 1990"_s, QDate(2026, 8, 31), 1, u"vril 1990"_s);
    row("31/04", "fr_FR", u"31/04/1990"_s, QDate(2026, 7, 31), 1, u"4/1990"_s);
    row("30 fevrier", "fr_FR", u"30 fevrier 1990"_s, QDate(2026, 6, 30), 1, u"fevrier 1990"_s);
    row("30, Tab, 02 is 30 février", "fr_FR", u"30\t02"_s, QDate(2026, 6, 30), 1, u"2"_s);
    row("29 February, then a common year", "fr_FR", u"29/2/2001"_s, QDate(2028, 2, 29), 2, u"1"_s);
    row("ju, then the year: juin or juillet", "fr_FR", u"14ju1990"_s, QDate(2026, 6, 14), 1, u"1990"_s);
    row("m, then the year: mars or mai", "fr_FR", u"1m1990"_s, QDate(2026, 3, 1), 1, u"1990"_s);
    row("a letter no month takes", "fr_FR", u"14jx"_s, QDate(2026, 1, 14), 1, u"x"_s);
    row("a letter after a month in digits", "fr_FR", u"141d"_s, QDate(2026, 1, 14), 1, u"d"_s);
    row("a letter that begins no name", "fr_FR", u"x"_s, QDate(2026, 6, 30), 0, u"x"_s);
    row("a sign no date has", "fr_FR", u"14!07"_s, QDate(2026, 6, 14), 1, u"!07"_s);
    row("00 as a day", "fr_FR", u"00"_s, QDate(2026, 6, 30), 0, {}, true);
    row("00 as a day, then a separator", "fr_FR", u"00/"_s, QDate(2026, 6, 30), 0, u"/"_s);
    row("31 février", "fr_FR", u"31fév"_s, QDate(2026, 7, 31), 1, u"fév"_s);
    row("a weekday that contradicts", "fr_FR", u"lundi 14 juillet 1990"_s, QDate(199, 7, 14), 2, u"0"_s);
}

void TestEntry::typed()
{
    QFETCH(QString, locale);
    QFETCH(QString, keys);
    QFETCH(QDate, expected);
    QFETCH(int, part);
    QFETCH(QString, refused);
    QFETCH(bool, refusal);
    const Typed typed = typeDate(locale, keys);
    QCOMPARE(typed.date, expected);
    QCOMPARE(typed.part, part);
    QCOMPARE(typed.refused, refused);
    QCOMPARE(typed.refusal, refusal);
}

// Typing that begins at a later part (a click, End, Shift+Tab): what
// holds more than the parts left there is read from the first part.
void TestEntry::typedFromLaterPart_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QDate>("expected");
    const auto row = [](const char *name, const char *locale, int start, const QString &keys, QDate expected) {
        QTest::newRow(name) << QString::fromLatin1(locale) << start << keys << expected;
    };
    row("a whole date from the month", "fr_FR", 1, u"14071990"_s, QDate(1990, 7, 14));
    row("a whole date from the year", "fr_FR", 2, u"14071990"_s, QDate(1990, 7, 14));
    row("a written date from the year", "fr_FR", 2, u"14/07/1990"_s, QDate(1990, 7, 14));
    row("the year alone", "fr_FR", 2, u"1985"_s, QDate(1985, 6, 30));
    row("the month alone", "fr_FR", 1, u"7"_s, QDate(2026, 7, 30));
    row("the month by its name", "fr_FR", 1, u"juillet"_s, QDate(2026, 7, 30));
    row("the month and the year", "fr_FR", 1, u"7/1990"_s, QDate(1990, 7, 30));
    row("en_US, a whole date from the day", "en_US", 1, u"07141990"_s, QDate(1990, 7, 14));
    row("en_US, the day alone", "en_US", 1, u"14"_s, QDate(2026, 6, 14));
}

void TestEntry::typedFromLaterPart()
{
    QFETCH(QString, locale);
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(QDate, expected);
    const Typed typed = typeDate(locale, keys, QDate(2026, 6, 30), start);
    QVERIFY2(typed.date == expected && !typed.refusal, qPrintable(describe(typed)));
}

// The time input's HH:mm:ss over 13:14:15: the parts not typed after the
// first one typed are 0.
void TestEntry::typedTimes_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QTime>("expected");
    QTest::addColumn<QString>("refused");
    QTest::newRow("8:30") << 0 << "8:30" << QTime(8, 30) << "";
    QTest::newRow("08, Tab, 30") << 0 << "08\t30" << QTime(8, 30) << "";
    QTest::newRow("8:30 PM") << 0 << "8:30 PM" << QTime(20, 30) << "";
    QTest::newRow("8h30 PM") << 0 << "8h30 PM" << QTime(20, 30) << "";
    QTest::newRow("12:10 AM") << 0 << "12:10 AM" << QTime(0, 10) << "";
    QTest::newRow("24:00") << 0 << "24:00" << QTime(2, 0) << "4:00";
    QTest::newRow("12:60") << 0 << "12:60" << QTime(12, 6) << "0";
    QTest::newRow("23:59:60") << 0 << "23:59:60" << QTime(23, 59, 6) << "0";
    QTest::newRow("13:00 PM") << 0 << "13:00 PM" << QTime(13, 0) << "PM";
    QTest::newRow("a letter no time has") << 0 << "8x" << QTime(8, 0) << "x";
    QTest::newRow("a key after the last part") << 0 << "8h30:15:1" << QTime(8, 30, 15) << "1";
    QTest::newRow("minutes alone from the minutes") << 1 << "30" << QTime(13, 30) << "";
    QTest::newRow("a whole time from the minutes") << 1 << "8:30" << QTime(8, 30) << "";
    QTest::newRow("a whole time from the seconds") << 2 << "083015" << QTime(8, 30, 15) << "";
}

void TestEntry::typedTimes()
{
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(QTime, expected);
    QFETCH(QString, refused);
    const Typed typed = typeTime(keys, QTime(13, 14, 15), start);
    QCOMPARE(typed.time, expected);
    QCOMPARE(typed.refused, refused);
    QCOMPARE(typed.refusal, !refused.isEmpty());
}

// Typing starts afresh after a reset (the focus left) and where the value
// or the part changed another way since the last key (the calendar, a
// paste, the arrows, a click): that value is the one typed over.
void TestEntry::typedDayOutlivesShortMonths()
{
    const QLocale fr(u"fr_FR"_s);
    const entry::Reader reader(fr.dateFormat(QLocale::LongFormat), fr);
    entry::Typing keys;
    const auto type = [&](int part, const char *key, QDate shown) {
        return keys.type(reader, part, QString::fromLatin1(key), shown, QTime(0, 0), today);
    };
    QDate d(2026, 12, 16);
    for (const char *key : {"3", "1"})
        d = type(0, key, d).reading.date;
    QCOMPARE(d, QDate(2026, 12, 31));
    // The day typed holds while the month is typed: 31 avril is refused
    // (as an ISO year, "3104" would need its separator).
    d = type(1, "0", d).reading.date;
    QCOMPARE(d, QDate(2026, 12, 31));
    QCOMPARE(type(1, "4", d).outcome, entry::Typing::Outcome::Unreadable);
    QVERIFY(keys.refusing());
    QCOMPARE(keys.text(), u"3104"_s);
    // Typed again after a reset, the month takes the day shown, cut to its length.
    keys.reset();
    QCOMPARE(type(1, "4", d).reading.date, QDate(2026, 4, 30));
    // As the calendar would set it: its day is the one that counts.
    QCOMPARE(type(1, "3", QDate(2026, 2, 15)).reading.date, QDate(2026, 3, 15));
    // Back on the month by a click (which ends the typing): afresh.
    keys.reset();
    QCOMPARE(type(1, "2", QDate(2026, 3, 15)).reading.date, QDate(2026, 2, 15));
}

namespace {

// The name as people may write it without its accents.
QString withoutAccents(const QString &text)
{
    QString out;
    for (QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    }
    return out;
}

// The ways people write `d` in the order of `loc`'s long date: numbers with
// and without leading zeros, with each separator or none; the month's name
// whole or cut short, with or without its dot and accents, in capitals,
// between the locale's own separators, spaces, or none (a digit after the
// letters ending the month, a one-digit day ended by the letters).
QStringList writtenForms(const QLocale &loc, QDate d)
{
    const QString format = entry::withoutWeekday(loc.dateFormat(QLocale::LongFormat));
    QString order; // "dMy" in the format's order
    for (const entry::FormatField &f : entry::partFields(format))
        order += f.text.front();
    const QString day = QString::number(d.day()), day2 = day.rightJustified(2, u'0');
    const QString month = QString::number(d.month()), month2 = month.rightJustified(2, u'0');
    const QString year = QString::number(d.year()).rightJustified(4, u'0');
    const auto join = [&order](const QString &dd, const QString &mm, const QString &yy, const QString &sep) {
        QStringList parts;
        for (const QChar c : order)
            parts << (c == u'd' ? dd : c == u'M' ? mm : yy);
        return parts.join(sep);
    };
    QStringList forms{join(day2, month2, year, {})};
    QStringList separators{u" "_s, u"/"_s, u"."_s, u"-"_s};
    for (const entry::FormatField &f : entry::formatFields(format)) {
        if (!f.isPart() && !separators.contains(f.literal()))
            separators << f.literal();
    }
    for (const QString &sep : separators)
        forms << join(day, month, year, sep) << join(day2, month2, year, sep);
    const QString full = loc.monthName(d.month()), cut = loc.monthName(d.month(), QLocale::ShortFormat);
    QString cutNoDot = cut;
    cutNoDot.remove(u'.');
    for (const QString &name : {full, cut, cutNoDot, withoutAccents(full), withoutAccents(cut), full.toUpper(),
                                cut.toUpper()}) {
        // The locale's own written form, with this name.
        QString own;
        for (const entry::FormatField &f : entry::formatFields(format)) {
            const QChar c = f.text.front();
            own += !f.isPart() ? f.literal() : c == u'd' ? day : c == u'M' ? name : year;
        }
        forms << own << join(day, name, year, u" "_s);
        // No separator at all: the letters end the day, a digit the month;
        // a day before the year needs its two digits.
        forms << join(order.indexOf(u'd') < order.indexOf(u'y') && order.indexOf(u'M') < order.indexOf(u'd') ? day2 : day,
                      name, year, {});
    }
    if (loc.language() == QLocale::French && d.day() == 1)
        forms << u"1er "_s + full + u' ' + year;
    forms.removeDuplicates();
    return forms;
}

} // namespace

void TestEntry::typedGeneratedDates_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *name : {"fr_FR", "fr_CA", "en_US", "de_DE"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Dates of several years, written every way people write them, typed key
// by key from the first part: each gives that date, no key refused.
void TestEntry::typedGeneratedDates()
{
    QFETCH(QString, locale);
    const QLocale loc(locale);
    QList<QDate> dates{QDate(2000, 2, 29), QDate(2024, 2, 29), QDate(1, 1, 1), QDate(9999, 12, 31)};
    for (const int year : {1900, 1990, 2000, 2024}) {
        for (int m = 1; m <= 12; ++m)
            dates << QDate(year, m, 1) << QDate(year, m, QDate(year, m, 1).daysInMonth());
    }
    for (int day = 1; day <= 31; ++day)
        dates << QDate(1990, 7, day) << QDate(2013, 12, day);
    QStringList failures;
    int typed = 0;
    for (const QDate &d : dates) {
        for (const QString &text : writtenForms(loc, d)) {
            const Typed t = typeDate(locale, text, QDate(2026, 6, 30));
            if (t.date != d || !t.refused.isEmpty() || t.refusal)
                failures << QStringLiteral("« %1 » gave %2%3").arg(text, t.date.toString(Qt::ISODate),
                                                                  t.refused.isEmpty() ? QString() : u", refused « "_s + t.refused + u" »"_s);
            ++typed;
        }
    }
    QVERIFY(typed > 10 * dates.size()); // the generator wrote each date many ways
    QVERIFY2(failures.isEmpty(), qPrintable(QString::number(failures.size()) + u" of "_s + QString::number(typed) + u": "_s
                                            + failures.mid(0, 20).join(u"; "_s)));
}

namespace {

// A text made from a date, typed from part `start`, and what it must
// give: the date itself (`expected`), or a refusal standing at the end with
// a year that is not the one typed (and, where the refusal comes before
// the year, the year shown before the typing).
struct Perturbed {
    QString what, keys;
    int start = 0;
    QDate expected; // the date shown; invalid: any but one with the year typed
    bool refusal = false;
    bool yearKept = false;
};

QList<Perturbed> perturbations(const QLocale &loc, QDate d)
{
    const QString format = entry::withoutWeekday(loc.dateFormat(QLocale::LongFormat));
    QString order;
    for (const entry::FormatField &f : entry::partFields(format))
        order += f.text.front();
    const auto join = [&order](const QString &dd, const QString &mm, const QString &yy, const QString &sep) {
        QStringList parts;
        for (const QChar c : order)
            parts << (c == u'd' ? dd : c == u'M' ? mm : yy);
        return parts.join(sep);
    };
    const auto two = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
    const QString day = QString::number(d.day()), day2 = two(d.day()), month2 = two(d.month());
    const QString year = QString::number(d.year()).rightJustified(4, u'0');
    const QString full = loc.monthName(d.month()), cut = loc.monthName(d.month(), QLocale::ShortFormat);
    QList<Perturbed> out;
    // A part too large.
    for (const char *bad : {"32", "39"})
        out << Perturbed{u"day "_s + QLatin1String(bad), join(QLatin1String(bad), month2, year, u"/"_s), 0, {}, true,
                         true};
    // A month 13 with a day that no month-first order reads as a month.
    out << Perturbed{u"month 13"_s, join(d.day() > 12 ? day2 : u"25"_s, u"13"_s, year, u"/"_s), 0, {}, true, true};
    // A fifth year digit: refused, the date stays.
    out << Perturbed{u"fifth year digit"_s, join(day2, month2, year + u'0', u"/"_s), 0, d, true};
    // Tab between the parts, after each part that moves on by itself or not.
    out << Perturbed{u"Tab between two-digit parts"_s, join(day2, month2, year, u"\t"_s), 0, d, false};
    out << Perturbed{u"Tab between one-digit parts"_s, join(day, QString::number(d.month()), year, u"\t"_s), 0, d, false};
    for (const QString &name : {full, cut})
        out << Perturbed{u"Tab around the name "_s + name, join(day2, name, year, u"\t"_s), 0, d, false};
    // A whole date from each later part.
    for (int start = 1; start < 3; ++start) {
        out << Perturbed{u"whole date from part "_s + QString::number(start), join(day2, month2, year, {}), start, d,
                         false};
        out << Perturbed{u"written date from part "_s + QString::number(start), join(day2, month2, year, u"/"_s),
                         start, d, false};
    }
    // A refused key, then more keys.
    QStringList parts = join(day2, month2, year, u"/"_s).split(u'/');
    out << Perturbed{u"a refused key, then more"_s, parts[0] + u"x/"_s + parts[1] + u'/' + parts[2], 0, {}, true, true};
    // Backspace after a part moved on.
    const QString wrong = QString::number((month2.right(1).toInt() + 1) % 10);
    out << Perturbed{u"Backspace after the month"_s,
                     join(day2, month2.left(1) + wrong + u"\b"_s + month2.right(1), year, u"/"_s), 0, d, false};
    // An impossible day for its month, with its number, its name or its
    // name cut short; 29 February of a common year.
    const int last = QDate(d.year(), d.month(), 1).daysInMonth();
    if (last < 31) {
        for (const QString &m : {month2, full, cut}) {
            out << Perturbed{u"day "_s + QString::number(last + 1) + u" with "_s + m,
                             join(QString::number(last + 1), m, year, u" "_s), 0, {}, true,
                             last + 1 != 29}; // 29 February is refused at the year's last digit
        }
    }
    return out;
}

} // namespace

void TestEntry::typedPerturbations_data()
{
    typedGeneratedDates_data();
}

// The same dates made wrong or typed otherwise: each gives the date meant,
// or a refusal standing at the end, never another date.
void TestEntry::typedPerturbations()
{
    QFETCH(QString, locale);
    const QLocale loc(locale);
    const QDate given(2026, 6, 30);
    QList<QDate> dates{QDate(2000, 2, 29), QDate(2023, 2, 28)};
    for (const int year : {1990, 2024}) {
        for (int m = 1; m <= 12; ++m)
            dates << QDate(year, m, 1) << QDate(year, m, QDate(year, m, 1).daysInMonth()) << QDate(year, m, 14);
    }
    QStringList failures;
    int typed = 0;
    for (const QDate &d : dates) {
        for (const Perturbed &p : perturbations(loc, d)) {
            const Typed t = typeDate(locale, p.keys, given, p.start);
            const bool good = t.refusal == p.refusal
                && (p.expected.isValid() ? t.date == p.expected
                                         : t.date.year() != d.year() && (!p.yearKept || t.date.year() == given.year()));
            if (!good)
                failures << p.what + u": « "_s + QString(p.keys).replace(u'\t', u"⇥"_s).replace(u'\b', u"⌫"_s)
                        + u" » from part "_s + QString::number(p.start) + u" gave "_s + describe(t);
            ++typed;
        }
    }
    QVERIFY(typed > 10 * dates.size());
    QVERIFY2(failures.isEmpty(), qPrintable(QString::number(failures.size()) + u" of "_s + QString::number(typed)
                                            + u": "_s + failures.mid(0, 20).join(u"; "_s)));
}

// Times as people write them, typed key by key into the time input's
// HH:mm:ss from the hours, over a time that was 13:14:15: the parts not
// written are 0.
void TestEntry::typedGeneratedTimes()
{
    QStringList failures;
    for (const char *name : {"fr_FR", "fr_CA", "en_US", "de_DE"}) {
        const QString locale = QString::fromLatin1(name);
        for (int h = 0; h < 24; ++h) {
            for (const int m : {0, 5, 30, 59}) {
                for (const int sec : {0, 9, 45}) {
                    const QString hh = QString::number(h).rightJustified(2, u'0'), hOne = QString::number(h);
                    const QString mm = QString::number(m).rightJustified(2, u'0');
                    const QString ss = QString::number(sec).rightJustified(2, u'0');
                    QList<std::pair<QString, QTime>> forms{
                        {hh + mm + ss, QTime(h, m, sec)},
                        {hh + u':' + mm + u':' + ss, QTime(h, m, sec)},
                        {hOne + u':' + mm + u':' + ss, QTime(h, m, sec)},
                        {hOne + u':' + mm, QTime(h, m)},
                        {hh + u':' + mm, QTime(h, m)},
                        {hOne + u'h' + mm, QTime(h, m)},
                        {hh + u'h' + mm, QTime(h, m)},
                        {hOne + u" h "_s + mm, QTime(h, m)},
                        {hh + u'H' + mm, QTime(h, m)},
                        {hOne + u'.' + mm, QTime(h, m)},
                        {hOne + u'h', QTime(h, 0)},
                        {hOne + u" h"_s, QTime(h, 0)},
                    };
                    for (const auto &[text, expected] : forms) {
                        const Typed t = typeKeys(locale, u"HH:mm:ss"_s, text, QDate(2000, 1, 1), QTime(13, 14, 15));
                        if (t.time != expected || !t.refused.isEmpty())
                            failures << locale + u" « "_s + text + u" » gave "_s + t.time.toString(u"HH:mm:ss"_s)
                                    + (t.refused.isEmpty() ? QString() : u", refused « "_s + t.refused + u" »"_s);
                    }
                }
            }
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(QString::number(failures.size()) + u": "_s + failures.mid(0, 20).join(u"; "_s)));
    // Refused where typed: a letter that no time has, a second "h".
    QCOMPARE(typeKeys(u"fr_FR"_s, u"HH:mm:ss"_s, u"8x"_s, QDate(2000, 1, 1), QTime(13, 14, 15)).refused, u"x"_s);
    const Typed ended = typeKeys(u"fr_FR"_s, u"HH:mm:ss"_s, u"8h30:15:1"_s, QDate(2000, 1, 1), QTime(13, 14, 15));
    QCOMPARE(ended.time, QTime(8, 30, 15));
    QCOMPARE(ended.refused, u"1"_s); // a digit after the last part ended
}

// Times made wrong or typed otherwise, over 13:14:15: the time meant, or
// a refusal standing at the end with the parts read before it.
void TestEntry::typedTimePerturbations()
{
    struct Case {
        QString keys;
        int start;
        QTime expected; // the time shown
        bool refusal;
    };
    QList<Case> cases;
    for (int h = 0; h < 24; ++h) {
        for (const int m : {0, 7, 30, 59}) {
            const QString hh = QString::number(h).rightJustified(2, u'0'), hOne = QString::number(h);
            const QString mm = QString::number(m).rightJustified(2, u'0');
            cases << Case{hh + u'\t' + mm + u"\t45"_s, 0, QTime(h, m, 45), false}
                  << Case{hOne + u'\t' + mm, 0, QTime(h, m), false}
                  << Case{hOne + u':' + mm, 1, QTime(h, m), false}
                  << Case{hh + mm + u"45"_s, 2, QTime(h, m, 45), false}
                  << Case{hh + u":6"_s + mm.right(1), 0, QTime(h, 6), true}
                  << Case{hh + u':' + mm + u":6"_s + mm.right(1), 0, QTime(h, m, 6), true}
                  << Case{hh + u"x:"_s + mm, 0, QTime(h, 0), true}
                  << Case{hh + u":9\b"_s + mm, 0, QTime(h, m), false};
        }
    }
    for (int bad = 24; bad <= 29; ++bad)
        cases << Case{QString::number(bad) + u":00"_s, 0, QTime(2, 0), true};
    QStringList failures;
    for (const Case &c : cases) {
        const Typed t = typeTime(c.keys, QTime(13, 14, 15), c.start);
        if (t.time != c.expected || t.refusal != c.refusal)
            failures << u"« "_s + QString(c.keys).replace(u'\t', u"⇥"_s).replace(u'\b', u"⌫"_s) + u" » from part "_s
                    + QString::number(c.start) + u" gave "_s + describe(t);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(QString::number(failures.size()) + u" of "_s
                                            + QString::number(cases.size()) + u": "_s + failures.mid(0, 20).join(u"; "_s)));
}

void TestEntry::pastedDates_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QDate>("expected"); // invalid where it is refused
    const auto row = [](const char *locale, const QString &pasted, QDate expected) {
        QTest::addRow("%s: %s", locale, qPrintable(pasted)) << QString::fromLatin1(locale) << pasted << expected;
    };
    // Written forms, with and without the weekday.
    row("fr_FR", u"samedi 14 juillet 1990"_s, QDate(1990, 7, 14));
    row("fr_FR", u"14 juillet 1990"_s, QDate(1990, 7, 14));
    row("fr_FR", u"14 JUILLET 1990"_s, QDate(1990, 7, 14));
    row("fr_FR", u"lundi 14 juillet 1990"_s, QDate()); // the weekday contradicts the date
    row("en_US", u"Saturday, July 14, 1990"_s, QDate(1990, 7, 14));
    row("en_US", u"July 14, 1990"_s, QDate(1990, 7, 14));
    row("en_US", u"Jul 14, 1990"_s, QDate(1990, 7, 14));
    row("en_US", u"14 juillet 1990"_s, QDate(1990, 7, 14)); // French in every locale
    row("de_DE", u"14. Juli 1990"_s, QDate(1990, 7, 14));
    row("de_DE", u"Samstag, 14. Juli 1990"_s, QDate(1990, 7, 14));
    row("de_DE", u"samedi 14 juillet 1990"_s, QDate(1990, 7, 14));
    row("C", u"14 juillet 1990"_s, QDate(1990, 7, 14));
    // As French people write it: 1er, names cut short with or without the
    // dot and accents, a two-digit year, a weekday with a comma.
    row("fr_FR", u"1er juillet 1990"_s, QDate(1990, 7, 1));
    row("fr_FR", u"14 juil 1990"_s, QDate(1990, 7, 14));
    row("fr_FR", u"14 juil. 1990"_s, QDate(1990, 7, 14));
    row("fr_FR", u"14 sept 1990"_s, QDate(1990, 9, 14));
    row("fr_FR", u"14 aout 1990"_s, QDate(1990, 8, 14));
    row("fr_FR", u"14 aoû 1990"_s, QDate(1990, 8, 14));
    row("fr_FR", u"14 Déc. 1990"_s, QDate(1990, 12, 14));
    row("fr_FR", u"14 juillet 90"_s, QDate(1990, 7, 14));
    row("fr_FR", u"14 juillet 27"_s, QDate(1927, 7, 14)); // the latest year not after today's
    row("fr_FR", u"samedi, 14 juillet 1990"_s, QDate(1990, 7, 14));
    row("fr_FR", u"sam. 14 juil. 1990"_s, QDate(1990, 7, 14));
    row("fr_FR", u"dimanche, 14 juillet 1990"_s, QDate()); // the weekday contradicts the date
    row("fr_FR", u"14 jui 1990"_s, QDate()); // juin or juillet
    row("fr_FR", u"14 ju 1990"_s, QDate());
    row("fr_FR", u"31 juin 1990"_s, QDate());
    row("en_US", u"July 14 1990"_s, QDate(1990, 7, 14));
    row("en_US", u"14 July 1990"_s, QDate(1990, 7, 14));
    row("en_US", u"July 14th, 1990"_s, QDate(1990, 7, 14));
    row("de_DE", u"1er juillet 1990"_s, QDate(1990, 7, 1));
    row("C", u"14 sept 1990"_s, QDate(1990, 9, 14));
    // Numbers.
    row("fr_FR", u"14/07/1990"_s, QDate(1990, 7, 14));
    row("fr_FR", u"14/07/90"_s, QDate(1990, 7, 14));
    row("fr_FR", u"01/01/27"_s, QDate(1927, 1, 1)); // the latest year not after today's
    row("fr_FR", u"1/2/2003"_s, QDate(2003, 2, 1));
    row("de_DE", u"2.3.88"_s, QDate(1988, 3, 2));
    row("en_US", u"7/4/1976"_s, QDate(1976, 7, 4));
    row("ar_EG", u"١٤/٧/١٩٩٠"_s, QDate(1990, 7, 14));
    row("fr_FR", u"1990-07-14"_s, QDate(1990, 7, 14));
    row("fr_FR", u"le 14 juillet 1990"_s, QDate(1990, 7, 14));
    row("en_US", u"le 14/07/1990"_s, QDate(1990, 7, 14)); // French forms in every locale
    row("fr_FR", u"01/06/27"_s, QDate(1927, 6, 1)); // June 2027 is after today
    row("fr_FR", u"  1990-07-14  "_s, QDate(1990, 7, 14));
    // Refused.
    row("fr_FR", u"31/02/90"_s, QDate());
    row("fr_FR", u"14/07/990"_s, QDate());
    row("fr_FR", u"1990-7-14x"_s, QDate());
    row("fr_FR", u"pas une date"_s, QDate());
    row("fr_FR", QString(), QDate());
}

void TestEntry::pastedDates()
{
    QFETCH(QString, locale);
    QFETCH(QString, pasted);
    QFETCH(QDate, expected);
    const QLocale loc(locale);
    const entry::Reader reader(loc.dateFormat(QLocale::LongFormat), loc);
    QCOMPARE(reader.paste(pasted, QDate(2000, 1, 1), QTime(0, 0), today).wholeDate, expected);
    // Typed key by key, the same text gives the same date, but a two-digit
    // year, which typing keeps as the digits typed.
    const Typed typed = typeDate(locale, pasted.trimmed(), QDate(2000, 1, 1));
    if (expected.isValid() && !pasted.contains(QString::number(expected.year() % 100).rightJustified(2, u'0') + u'\0'))
        QVERIFY2(!typed.refusal && (typed.date == expected || typed.date.year() < 100), qPrintable(describe(typed)));
}

// A date with its time after it: both read.
void TestEntry::pastedWithTime_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QDate>("date"); // invalid where the text is refused
    QTest::addColumn<QTime>("time"); // invalid where no time ends the text
    const QDate july14(1990, 7, 14);
    QTest::newRow("numeric") << "fr_FR" << "14/07/1990 08:30" << july14 << QTime(8, 30);
    QTest::newRow("seconds") << "fr_FR" << "14/07/1990 08:30:15" << july14 << QTime(8, 30, 15);
    QTest::newRow("written, 10h30") << "fr_FR" << "14 juillet 1990 10h30" << july14 << QTime(10, 30);
    QTest::newRow("PM in two words") << "en_US" << "July 14, 1990 8:30 PM" << july14 << QTime(20, 30);
    // As French people write a date with its time, in every locale.
    for (const char *locale : {"fr_FR", "en_US", "de_DE"}) {
        const auto row = [locale](const char *name, const QString &pasted, QDate date, QTime time) {
            QTest::addRow("%s: %s", locale, name) << QString::fromLatin1(locale) << pasted << date << time;
        };
        row("à before the time", u"14 juillet 1990 à 08h30"_s, july14, QTime(8, 30));
        row("a before the time", u"14 juillet 1990 a 8:30"_s, july14, QTime(8, 30));
        row("a comma", u"14/07/1990, 08:30"_s, july14, QTime(8, 30));
        row("8 h 30", u"14/07/1990 8 h 30"_s, july14, QTime(8, 30));
        row("à 8 h", u"samedi 14 juillet 1990 à 8 h"_s, july14, QTime(8, 0));
        row("a dash", u"14.07.1990 - 17:45:30"_s, july14, QTime(17, 45, 30));
        row("ISO 8601", u"1990-07-14T08:30:00"_s, july14, QTime(8, 30));
        row("ISO 8601 without seconds", u"1990-07-14T08:30"_s, july14, QTime(8, 30));
        row("ISO 8601, not a time", u"1990-07-14T25:30"_s, QDate(), QTime());
        row("à alone", u"à 08:30"_s, QDate(), QTime());
    }
    QTest::newRow("no time") << "fr_FR" << "14 juillet 1990" << july14 << QTime();
    QTest::newRow("not a whole time") << "fr_FR" << "14/07/1990 25:00" << QDate() << QTime();
    QTest::newRow("an hour alone is no time") << "fr_FR" << "14/07/1990 08" << QDate() << QTime();
}

void TestEntry::pastedWithTime()
{
    QFETCH(QString, locale);
    QFETCH(QString, pasted);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    const QLocale loc(locale);
    const entry::Reader reader(loc.dateFormat(QLocale::LongFormat), loc);
    const entry::Reading read = reader.paste(pasted, QDate(2000, 1, 1), QTime(0, 0), today);
    QCOMPARE(read.wholeDate, date);
    QCOMPARE(read.timeAfter, time);
    // Typed into the date, the time goes to the time input once whole.
    if (date.isValid()) {
        const Typed typed = typeDate(locale, pasted, QDate(2000, 1, 1));
        QVERIFY2(typed.date == date && !typed.refusal, qPrintable(describe(typed)));
        QCOMPARE(typed.timeSent, time);
    }
}

void TestEntry::pastedTimes_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QTime>("expected"); // invalid where it is refused
    const auto row = [](const char *locale, const QString &pasted, QTime expected) {
        QTest::addRow("%s: %s", locale, qPrintable(pasted)) << QString::fromLatin1(locale) << pasted << expected;
    };
    row("fr_FR", u"08:30:15"_s, QTime(8, 30, 15));
    row("fr_FR", u"09:31"_s, QTime(9, 31));
    row("de_DE", u"9:05"_s, QTime(9, 5));
    row("fr_FR", u"10h30"_s, QTime(10, 30));
    row("fr_FR", u"10 h"_s, QTime(10, 0));
    row("en_US", u"8:30:15 AM"_s, QTime(8, 30, 15));
    row("en_US", u"8:30 pm"_s, QTime(20, 30));
    row("en_US", u"8:30 p.m."_s, QTime(20, 30));
    row("fr_FR", u"8:30 a.m."_s, QTime(8, 30));
    row("en_US", u"12:10 AM"_s, QTime(0, 10));
    row("fr_FR", u"12:10 PM"_s, QTime(12, 10));
    row("zh_TW", u"下午5:00:09"_s, QTime(17, 0, 9));
    row("ar_EG", u"٠٨:٣٠:١٥"_s, QTime(8, 30, 15));
    row("en_US", u"13:00 PM"_s, QTime());
    row("en_US", u"PM 8:30 PM"_s, QTime());
    row("fr_FR", u"25:00"_s, QTime());
    row("fr_FR", u"midi et quart"_s, QTime());
}

void TestEntry::pastedTimes()
{
    QFETCH(QString, locale);
    QFETCH(QString, pasted);
    QFETCH(QTime, expected);
    QCOMPARE(entry::Reader(u"HH:mm:ss"_s, QLocale(locale)).paste(pasted, QDate(), QTime(1, 2, 3), QDate()).wholeTime,
             expected);
    // Typed key by key, the same: the time, or a refusal standing.
    const Typed typed = typeKeys(locale, u"HH:mm:ss"_s, pasted, QDate(2000, 1, 1), QTime(1, 2, 3));
    if (expected.isValid())
        QVERIFY2(typed.time == expected && !typed.refusal, qPrintable(describe(typed)));
}

void TestEntry::formatsWithoutWeekday_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QList<bool>>("weekdays"); // each part of the format: the weekday?
    QTest::newRow("fr") << "dddd d MMMM yyyy" << "d MMMM yyyy" << QList<bool>{true, false, false, false};
    QTest::newRow("en_US") << "dddd, MMMM d, yyyy" << "MMMM d, yyyy" << QList<bool>{true, false, false, false};
    QTest::newRow("weekday last") << "d MMMM yyyy, dddd" << "d MMMM yyyy" << QList<bool>{false, false, false, true};
    QTest::newRow("quoted literal") << "dddd d 'de' MMMM 'de' yyyy" << "d 'de' MMMM 'de' yyyy"
                                    << QList<bool>{true, false, false, false};
    QTest::newRow("a quoted d is no part") << "'dddd' d MMM yyyy" << "'dddd' d MMM yyyy" << QList<bool>{false, false, false};
    QTest::newRow("no weekday") << "dd/MM/yyyy" << "dd/MM/yyyy" << QList<bool>{false, false, false};
    QTest::newRow("short names, three letters") << "ddd d MMM yyyy" << "d MMM yyyy"
                                                << QList<bool>{true, false, false, false};
}

void TestEntry::formatsWithoutWeekday()
{
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QFETCH(QList<bool>, weekdays);
    QCOMPARE(entry::withoutWeekday(format), expected);
    QCOMPARE(entry::weekdayParts(format), weekdays);
}

// Each format written field by field (a field alone, a literal as it
// writes) must give Qt's own text of the whole format: the fields are cut
// where the Qt in use cuts them. Every locale's date and time forms, and
// the runs whose reading changed between Qt versions.
void TestEntry::fieldsAsQtWritesThem_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("format");
    for (const char *format : {"zz", "hhzz", "zzzzz", "tt", "ttt", "tttt", "ttttt", "t tt", "ddddd", "MMMMM", "y",
                               "yyy", "yyyyy", "hhh", "AP", "ap", "aP", "Ap", "apa", "''", "'it''s' h", "'open",
                               "h 'o''clock'", "'''' s"})
        QTest::addRow("C: %s", format) << QStringLiteral("C") << QString::fromLatin1(format);
    const QList<QLocale> all = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale &loc : all) {
        const QString name = loc.name();
        for (const QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat}) {
            const char *form = type == QLocale::ShortFormat ? "short" : "long";
            QTest::addRow("%s %s date", qPrintable(name), form) << name << loc.dateFormat(type);
            QTest::addRow("%s %s time", qPrintable(name), form) << name << loc.timeFormat(type);
        }
    }
}

void TestEntry::fieldsAsQtWritesThem()
{
    QFETCH(QString, locale);
    QFETCH(QString, format);
    const QLocale loc(locale);
    // An hour past noon with milliseconds whose trailing zero shows, in a
    // zone east of UTC: every field gives something of its own.
    const QDateTime at(QDate(2026, 3, 4), QTime(15, 7, 9, 120), QTimeZone(3600 + 1800));
    const QList<entry::FormatField> fields = entry::formatFields(format);
    // Beside AM/PM, Qt writes "h" on the 12-hour dial: a field alone cannot
    // know, so it is given the hour that dial shows.
    const bool twelveHour = std::any_of(fields.cbegin(), fields.cend(), [](const auto &f) { return f.isAmPm(); });
    QString byFields;
    for (const entry::FormatField &f : fields) {
        const bool dial = twelveHour && f.text.front() == u'h';
        byFields += f.isPart() ? loc.toString(dial ? at.addSecs(-12 * 3600) : at, f.text) : f.literal();
    }
    QCOMPARE(byFields, loc.toString(at, format));
}

QTEST_GUILESS_MAIN(TestEntry)
#include "tst_entry.moc"
