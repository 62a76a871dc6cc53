// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// What people type and paste into the date and time inputs, read by the
// rules alone: no window.
#include "dateformat.h"
#include "pastedtext.h"
#include "typeddate.h"

#include <QTimeZone>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestEntry : public QObject {
    Q_OBJECT
private slots:
    void typed_data();
    void typed();
    void typedDayOutlivesShortMonths();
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

// Keys typed into the parts of `locale`'s long form as the date input moves
// through them: a complete part moves on to the next, a tab ("\t") moves on
// by hand. Gives the date and how many parts were left behind.
std::pair<QDate, int> typeKeys(const QString &locale, const QString &keys, QDate date)
{
    const QLocale loc(locale);
    QList<entry::DatePart> parts;
    for (const entry::FormatField &f : entry::partFields(loc.dateFormat(QLocale::LongFormat))) {
        if (!f.isWeekday())
            parts << (f.text.front() == u'd' ? entry::DatePart::Day
                      : f.text.front() == u'M' ? entry::DatePart::Month : entry::DatePart::Year);
    }
    entry::DateTyping typing;
    int at = 0;
    for (const QChar key : keys) {
        if (key == u'\t' || at >= parts.size()) {
            typing.reset();
            at += key == u'\t';
            continue;
        }
        auto step = typing.type(date, parts[at], QString(key), loc);
        if (!step)
            continue; // not a typing key: the input's own
        date = step->date;
        at += step->complete;
        if (step->passOn && at < parts.size()) {
            // The key ended the month's letters: it is the next part's.
            step = typing.type(date, parts[at], QString(key), loc);
            date = step->date;
            at += step->complete;
        }
    }
    return {date, at};
}

} // namespace

void TestEntry::typed_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QDate>("expected");
    QTest::addColumn<int>("partsLeft"); // parts the typing moved past, tabs included
    const auto row = [](const char *name, const char *locale, const QString &keys, QDate expected, int left) {
        QTest::newRow(name) << QString::fromLatin1(locale) << keys << expected << left;
    };
    // Straight through: each part complete by itself.
    row("two-digit parts", "fr_FR", u"23041988"_s, QDate(1988, 4, 23), 3);
    row("one digit that no second can follow", "fr_FR", u"451990"_s, QDate(1990, 5, 4), 3);
    row("a digit past the limit starts the part anew", "fr_FR", u"35131990"_s, QDate(1990, 3, 5), 3);
    row("a day that could go on waits", "fr_FR", u"3"_s, QDate(2026, 6, 3), 0);
    row("a month that could go on waits", "fr_FR", u"141"_s, QDate(2026, 1, 14), 1);
    row("29fév2000 with no tab", "fr_FR", u"29fév2000"_s, QDate(2000, 2, 29), 3);
    row("en_US month first", "en_US", u"741976"_s, QDate(1976, 7, 4), 3);
    row("en_US month by name", "en_US", u"jul41976"_s, QDate(1976, 7, 4), 3);
    row("de_DE", "de_DE", u"02mär1988"_s, QDate(1988, 3, 2), 3);
    row("Arabic digits", "ar_EG", u"٢٣٤١٩٨٨"_s, QDate(1988, 4, 23), 3);
    // Month letters.
    row("JUIL in capitals", "fr_FR", u"14JUIL1990"_s, QDate(1990, 7, 14), 3);
    row("MAI in capitals", "fr_FR", u"14MAI1990"_s, QDate(1990, 5, 14), 3);
    row("AOU in capitals", "fr_FR", u"14AOU1990"_s, QDate(1990, 8, 14), 3);
    row("DÉC with its accent", "fr_FR", u"14DÉC"_s, QDate(2026, 12, 14), 2);
    row("fev without its accent", "fr_FR", u"14fev"_s, QDate(2026, 2, 14), 2);
    row("jul, the English short form", "fr_FR", u"14jul"_s, QDate(2026, 7, 14), 2);
    row("ju is juin, the first that fits", "fr_FR", u"14ju"_s, QDate(2026, 6, 14), 1);
    row("ma is mars, the first that fits", "fr_FR", u"14ma"_s, QDate(2026, 3, 14), 1);
    // A digit after letters ends the month, the first that fits them, and
    // goes to the next part.
    row("ju then the year is juin", "fr_FR", u"14ju1990"_s, QDate(1990, 6, 14), 3);
    row("jui then the year is juin", "fr_FR", u"14jui1990"_s, QDate(1990, 6, 14), 3);
    row("ma then the year is mars", "fr_FR", u"14ma1990"_s, QDate(1990, 3, 14), 3);
    row("a then the year is avril", "fr_FR", u"14a1990"_s, QDate(1990, 4, 14), 3);
    row("j then the year is janvier", "fr_FR", u"14j1990"_s, QDate(1990, 1, 14), 3);
    row("m then the year is mars", "fr_FR", u"14m1990"_s, QDate(1990, 3, 14), 3);
    row("en_US ju then the day", "en_US", u"ju41976"_s, QDate(1976, 6, 4), 3);
    row("a letter no month takes is dropped", "fr_FR", u"14jx"_s, QDate(2026, 1, 14), 1);
    row("letters after digits start afresh", "fr_FR", u"141d"_s, QDate(2026, 12, 14), 2);
    row("a letter in the day is the input's", "fr_FR", u"a"_s, QDate(2026, 6, 30), 0);
    // The year.
    row("zeros before the year", "fr_FR", u"15701990"_s, QDate(1990, 7, 15), 3);
    row("three zeros before the year", "fr_FR", u"1570001990"_s, QDate(1990, 7, 15), 3);
    row("a short year then tab", "fr_FR", u"15790\t"_s, QDate(90, 7, 15), 3);
    row("the year 1", "fr_FR", u"1\t1\t1\t"_s, QDate(1, 1, 1), 3);
    row("a lone zero changes nothing", "fr_FR", u"0"_s, QDate(2026, 6, 30), 0);
    // The day typed comes back in the month that has it.
    row("31 kept through February", "fr_FR", u"3102"_s, QDate(2026, 2, 28), 2);
    row("29 February in a leap year", "fr_FR", u"2922000"_s, QDate(2000, 2, 29), 3);
    row("29 February, then a common year", "fr_FR", u"2922001"_s, QDate(2001, 2, 28), 3);
}

void TestEntry::typed()
{
    QFETCH(QString, locale);
    QFETCH(QString, keys);
    QFETCH(QDate, expected);
    QFETCH(int, partsLeft);
    const auto [date, left] = typeKeys(locale, keys, QDate(2026, 6, 30));
    QCOMPARE(date, expected);
    QCOMPARE(left, partsLeft);
}

// The day typed outlives a shorter month while the parts are typed, but
// not a date set another way in between.
void TestEntry::typedDayOutlivesShortMonths()
{
    const QLocale fr(u"fr_FR"_s);
    entry::DateTyping typing;
    QDate d(2026, 12, 16);
    for (const char *key : {"3", "1"})
        d = typing.type(d, entry::DatePart::Day, QString::fromLatin1(key), fr)->date;
    typing.reset();
    d = typing.type(d, entry::DatePart::Month, u"2"_s, fr)->date;
    QCOMPARE(d, QDate(2026, 2, 28));
    typing.reset();
    d = typing.type(d, entry::DatePart::Month, u"5"_s, fr)->date;
    QCOMPARE(d, QDate(2026, 5, 31));
    typing.reset();
    // As the calendar would set it: its day is the one that counts.
    QCOMPARE(typing.type(QDate(2026, 2, 15), entry::DatePart::Month, u"3"_s, fr)->date, QDate(2026, 3, 15));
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
