// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// What people type and paste into the date and time inputs, read by the
// rules alone: no window.
#include "dateformat.h"
#include "pastedtext.h"
#include "typedtext.h"

#include <QTimeZone>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestEntry : public QObject {
    Q_OBJECT
private slots:
    void typed_data();
    void typed();
    void typedDayOutlivesShortMonths();
    void typedGeneratedDates_data();
    void typedGeneratedDates();
    void typedGeneratedTimes();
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

struct Typed {
    QDate date;
    QTime time;
    int part = 0;    // the part the next key goes to
    QString refused; // the keys refused, in order
};

// Keys typed one by one into `format` of `locale` from its first part, as
// an input hands them over: a tab ("\t") moves on to the next part.
Typed typeKeys(const QString &locale, const QString &format, const QString &keys, QDate date, QTime time = {})
{
    const QLocale loc(locale);
    const entry::TypedReader reader(format, loc);
    entry::KeysTyped typed;
    Typed out{date, time, 0, {}};
    for (const QChar key : keys) {
        if (key == u'\t') {
            typed.tab(reader);
            ++out.part;
            continue;
        }
        if (const auto read = typed.type(reader, out.part, QString(key), out.date, out.time)) {
            out.date = read->date;
            out.time = read->time;
            out.part = read->part;
        } else {
            out.refused += key;
        }
    }
    return out;
}

Typed typeDate(const QString &locale, const QString &keys, QDate date)
{
    return typeKeys(locale, QLocale(locale).dateFormat(QLocale::LongFormat), keys, date);
}

} // namespace

void TestEntry::typed_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QDate>("expected");
    QTest::addColumn<int>("part");        // the part the next key goes to: 0 day, 1 month, 2 year in fr_FR
    QTest::addColumn<QString>("refused"); // the keys refused
    const auto row = [](const char *name, const char *locale, const QString &keys, QDate expected, int part,
                        const QString &refused = {}) {
        QTest::newRow(name) << QString::fromLatin1(locale) << keys << expected << part << refused;
    };
    // Straight through: each part complete by itself.
    row("two-digit parts", "fr_FR", u"23041988"_s, QDate(1988, 4, 23), 2);
    row("one digit that no second can follow", "fr_FR", u"451990"_s, QDate(1990, 5, 4), 2);
    row("a digit past the limit starts the part anew", "fr_FR", u"35131990"_s, QDate(1990, 3, 5), 2);
    row("a day that could go on waits", "fr_FR", u"3"_s, QDate(2026, 6, 3), 0);
    row("a month that could go on waits", "fr_FR", u"141"_s, QDate(2026, 1, 14), 1);
    row("29fév2000 with no tab", "fr_FR", u"29fév2000"_s, QDate(2000, 2, 29), 2);
    row("en_US month first", "en_US", u"741976"_s, QDate(1976, 7, 4), 2);
    row("en_US month by name", "en_US", u"jul41976"_s, QDate(1976, 7, 4), 2);
    row("de_DE", "de_DE", u"02mär1988"_s, QDate(1988, 3, 2), 2);
    row("Arabic digits", "ar_EG", u"٢٣٤١٩٨٨"_s, QDate(1988, 4, 23), 2);
    // Month letters: the cursor stays while more of the name may come.
    row("JUIL in capitals", "fr_FR", u"14JUIL1990"_s, QDate(1990, 7, 14), 2);
    row("MAI in capitals", "fr_FR", u"14MAI1990"_s, QDate(1990, 5, 14), 2);
    row("AOU in capitals", "fr_FR", u"14AOU1990"_s, QDate(1990, 8, 14), 2);
    row("DÉC with its accent", "fr_FR", u"14DÉC"_s, QDate(2026, 12, 14), 1);
    row("fev without its accent", "fr_FR", u"14fev"_s, QDate(2026, 2, 14), 1);
    row("jul, the English short form", "fr_FR", u"14jul"_s, QDate(2026, 7, 14), 1);
    row("ju is juin, the first that fits", "fr_FR", u"14ju"_s, QDate(2026, 6, 14), 1);
    row("ma is mars, the first that fits", "fr_FR", u"14ma"_s, QDate(2026, 3, 14), 1);
    row("the whole name moves on", "fr_FR", u"14mars"_s, QDate(2026, 3, 14), 2);
    // A digit after letters ends the month, the first that fits them and
    // has the day, and goes to the next part.
    row("ju then the year is juin", "fr_FR", u"14ju1990"_s, QDate(1990, 6, 14), 2);
    row("jui then the year is juin", "fr_FR", u"14jui1990"_s, QDate(1990, 6, 14), 2);
    row("31, ju then the year is juillet", "fr_FR", u"31ju1990"_s, QDate(1990, 7, 31), 2);
    row("ma then the year is mars", "fr_FR", u"14ma1990"_s, QDate(1990, 3, 14), 2);
    row("a then the year is avril", "fr_FR", u"14a1990"_s, QDate(1990, 4, 14), 2);
    row("j then the year is janvier", "fr_FR", u"14j1990"_s, QDate(1990, 1, 14), 2);
    row("m then the year is mars", "fr_FR", u"14m1990"_s, QDate(1990, 3, 14), 2);
    row("en_US ju then the day", "en_US", u"ju41976"_s, QDate(1976, 6, 4), 2);
    // A one-digit day ended by a letter or a separator (typed on 3 January 2027).
    row("1m1990", "fr_FR", u"1m1990"_s, QDate(1990, 3, 1), 2);
    row("1d1999", "fr_FR", u"1d1999"_s, QDate(1999, 12, 1), 2);
    row("3/3/1985", "fr_FR", u"3/3/1985"_s, QDate(1985, 3, 3), 2);
    row("2.3.1988", "fr_FR", u"2.3.1988"_s, QDate(1988, 3, 2), 2);
    row("1er juillet 1990", "fr_FR", u"1er juillet 1990"_s, QDate(1990, 7, 1), 2);
    // Separators after a part that moved on by itself are blanks.
    row("14 juillet 1990", "fr_FR", u"14 juillet 1990"_s, QDate(1990, 7, 14), 2);
    row("14 juil. 1990", "fr_FR", u"14 juil. 1990"_s, QDate(1990, 7, 14), 2);
    row("14/07/1990", "fr_FR", u"14/07/1990"_s, QDate(1990, 7, 14), 2);
    row("de_DE 14. Juli 1990", "de_DE", u"14. Juli 1990"_s, QDate(1990, 7, 14), 2);
    row("en_US July 14, 1990", "en_US", u"July 14, 1990"_s, QDate(1990, 7, 14), 2);
    // Refused where typed: the other parts stay.
    row("a letter no month takes", "fr_FR", u"14jx"_s, QDate(2026, 1, 14), 1, u"x"_s);
    row("a letter after a month in digits", "fr_FR", u"141d"_s, QDate(2026, 1, 14), 1, u"d"_s);
    row("a letter in the day", "fr_FR", u"a"_s, QDate(2026, 6, 30), 0, u"a"_s);
    row("a sign no date has", "fr_FR", u"14!07"_s, QDate(2026, 7, 14), 2, u"!"_s);
    row("00 as a day", "fr_FR", u"00"_s, QDate(2026, 6, 30), 0, u"0"_s);
    row("31 février", "fr_FR", u"31fév"_s, QDate(2026, 6, 30), 1, u"fév"_s);
    row("31/02", "fr_FR", u"3102"_s, QDate(2026, 6, 30), 1, u"2"_s);
    row("3, Tab, 02", "fr_FR", u"3\t02"_s, QDate(2026, 2, 3), 2);
    row("30, Tab (after the move on), 02", "fr_FR", u"30\t02"_s, QDate(2, 6, 30), 2);
    row("29 February, then a common year", "fr_FR", u"2922001"_s, QDate(200, 2, 28), 2, u"1"_s);
    row("a key after the year ended", "fr_FR", u"14/07/1990 0"_s, QDate(1990, 7, 14), 2, u"0"_s);
    // The year.
    row("zeros before the year", "fr_FR", u"15701990"_s, QDate(1990, 7, 15), 2);
    row("three zeros before the year", "fr_FR", u"1570001990"_s, QDate(1990, 7, 15), 2);
    row("a short year then tab", "fr_FR", u"15790\t"_s, QDate(90, 7, 15), 3);
    row("the year 1", "fr_FR", u"1\t1\t1\t"_s, QDate(1, 1, 1), 3);
    row("a lone zero changes nothing", "fr_FR", u"0"_s, QDate(2026, 6, 30), 0);
    row("a complete year typed again", "fr_FR", u"1571990""1985"_s, QDate(1985, 7, 15), 2);
    row("29 February in a leap year", "fr_FR", u"2922000"_s, QDate(2000, 2, 29), 2);
}

void TestEntry::typed()
{
    QFETCH(QString, locale);
    QFETCH(QString, keys);
    QFETCH(QDate, expected);
    QFETCH(int, part);
    QFETCH(QString, refused);
    const Typed typed = typeDate(locale, keys, QDate(2026, 6, 30));
    QCOMPARE(typed.date, expected);
    QCOMPARE(typed.part, part);
    QCOMPARE(typed.refused, refused);
}

// Typing starts afresh after a reset (the focus left) and where the value
// or the part changed another way since the last key (the calendar, a
// paste, the arrows, a click): that value is the one typed over.
void TestEntry::typedDayOutlivesShortMonths()
{
    const QLocale fr(u"fr_FR"_s);
    const entry::TypedReader reader(fr.dateFormat(QLocale::LongFormat), fr);
    entry::KeysTyped keys;
    QDate d(2026, 12, 16);
    for (const char *key : {"3", "1"})
        d = keys.type(reader, 0, QString::fromLatin1(key), d, {}).value().date;
    QCOMPARE(d, QDate(2026, 12, 31));
    // The day typed holds while the month is typed: 31 avril is refused.
    d = keys.type(reader, 1, u"0"_s, d, {}).value().date;
    QCOMPARE(d, QDate(2026, 12, 31));
    QVERIFY(!keys.type(reader, 1, u"4"_s, d, {}));
    QCOMPARE(keys.withRefused(u"4"_s), u"3104"_s);
    // Typed again after a reset, the month takes the day shown, cut to its length.
    keys.reset();
    QCOMPARE(keys.type(reader, 1, u"4"_s, d, {}).value().date, QDate(2026, 4, 30));
    // As the calendar would set it: its day is the one that counts.
    QCOMPARE(keys.type(reader, 1, u"3"_s, QDate(2026, 2, 15), {}).value().date, QDate(2026, 3, 15));
    // Back on the month by a click: afresh.
    QCOMPARE(keys.type(reader, 1, u"2"_s, QDate(2026, 3, 15), {}).value().date, QDate(2026, 2, 15));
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
            if (t.date != d || !t.refused.isEmpty())
                failures << QStringLiteral("« %1 » gave %2%3").arg(text, t.date.toString(Qt::ISODate),
                                                                  t.refused.isEmpty() ? QString() : u", refused « "_s + t.refused + u" »"_s);
            ++typed;
        }
    }
    QVERIFY(typed > 10 * dates.size()); // the generator wrote each date many ways
    QVERIFY2(failures.isEmpty(), qPrintable(QString::number(failures.size()) + u" of "_s + QString::number(typed) + u": "_s
                                            + failures.mid(0, 20).join(u"; "_s)));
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
    QCOMPARE(pasted::date(pasted, QLocale(locale), QDate(2026, 12, 15)), expected);
}

// A date with its time after it: the date's text and the time apart.
void TestEntry::pastedWithTime_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("dateText"); // empty where no time ends the text
    QTest::addColumn<QTime>("time");
    QTest::newRow("numeric") << "fr_FR" << "14/07/1990 08:30" << "14/07/1990" << QTime(8, 30);
    QTest::newRow("seconds") << "fr_FR" << "14/07/1990 08:30:15" << "14/07/1990" << QTime(8, 30, 15);
    QTest::newRow("written, 10h30") << "fr_FR" << "14 juillet 1990 10h30" << "14 juillet 1990" << QTime(10, 30);
    QTest::newRow("PM in two words") << "en_US" << "July 14, 1990 8:30 PM" << "July 14, 1990" << QTime(20, 30);
    // As French people write a date with its time, in every locale.
    for (const char *locale : {"fr_FR", "en_US", "de_DE"}) {
        const auto row = [locale](const char *name, const QString &pasted, const QString &date, QTime time) {
            QTest::addRow("%s: %s", locale, name) << QString::fromLatin1(locale) << pasted << date << time;
        };
        row("à before the time", u"14 juillet 1990 à 08h30"_s, u"14 juillet 1990"_s, QTime(8, 30));
        row("a before the time", u"14 juillet 1990 a 8:30"_s, u"14 juillet 1990"_s, QTime(8, 30));
        row("a comma", u"14/07/1990, 08:30"_s, u"14/07/1990"_s, QTime(8, 30));
        row("8 h 30", u"14/07/1990 8 h 30"_s, u"14/07/1990"_s, QTime(8, 30));
        row("à 8 h", u"samedi 14 juillet 1990 à 8 h"_s, u"samedi 14 juillet 1990"_s, QTime(8, 0));
        row("a dash", u"14.07.1990 - 17:45:30"_s, u"14.07.1990"_s, QTime(17, 45, 30));
        row("ISO 8601", u"1990-07-14T08:30:00"_s, u"1990-07-14"_s, QTime(8, 30));
        row("ISO 8601 without seconds", u"1990-07-14T08:30"_s, u"1990-07-14"_s, QTime(8, 30));
        row("ISO 8601, not a time", u"1990-07-14T25:30"_s, QString(), QTime());
        row("à alone", u"à 08:30"_s, QString(), QTime());
    }
    QTest::newRow("no time") << "fr_FR" << "14 juillet 1990" << QString() << QTime();
    QTest::newRow("not a whole time") << "fr_FR" << "14/07/1990 25:00" << QString() << QTime();
}

void TestEntry::pastedWithTime()
{
    QFETCH(QString, locale);
    QFETCH(QString, pasted);
    QFETCH(QString, dateText);
    QFETCH(QTime, time);
    const auto both = pasted::withTime(pasted, QLocale(locale));
    QCOMPARE(both.has_value(), !dateText.isEmpty());
    if (both) {
        QCOMPARE(both->date, dateText);
        QCOMPARE(both->time, time);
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
    QCOMPARE(pasted::time(pasted, u"HH:mm:ss"_s, QLocale(locale)), expected);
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
