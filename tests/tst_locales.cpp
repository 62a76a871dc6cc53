// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The window under several locales: status text and date input follow the
// locale; result numbers stay in ASCII digits.
#include "helpers.h"
#include "dateformat.h"
#include "statustext.h"

#include <QLabel>
#include <QTimeZone>

class TestLocales : public QObject {
    Q_OBJECT
private slots:
    void followsLocale_data();
    void followsLocale();
    void statusTextInEveryLocale();
    void formats_data();
    void formats();
};

namespace {

// Whether `format` holds CLDR's day period "B" outside quotes; Qt 6.4
// cannot write it and would show the letter.
bool hasDayPeriodB(const QString &format)
{
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && c == u'B')
            return true;
    }
    return false;
}

} // namespace

void TestLocales::followsLocale_data()
{
    QTest::addColumn<QString>("name");
    for (const char *n : {"fr_CA", "fr_FR", "en_US", "de_DE", "ja_JP", "ar_EG"})
        QTest::newRow(n) << QString::fromLatin1(n);
}

void TestLocales::followsLocale()
{
    QFETCH(QString, name);
    const QLocale loc(name);
    QLocale::setDefault(loc);
    const QDateTime now(QDate(2026, 12, 15), QTime(14, 30, 10, 250));
    auto form = makeForm(std::make_shared<moments::Moment>(moment(now)));
    child<QDateEdit>(form.get(), "Datepiker")->setDate(QDate(1990, 7, 15));
    QLocale::setDefault(QLocale::c());

    const QString status = child<QLabel>(form.get(), "lblStatusText")->text();
    QVERIFY2(status.startsWith(loc.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')), qPrintable(status));
    const QString timePart = status.mid(loc.toString(now.date(), QLocale::ShortFormat).size() + 1);
    QCOMPARE(loc.toTime(timePart, statustext::timeFormat(loc)).toString(QStringLiteral("HH:mm:ss")),
             QStringLiteral("14:30:10"));
    for (const QString &zone : {QStringLiteral("UTC"), QStringLiteral("GMT"),
                                QTimeZone::systemTimeZone().abbreviation(now)})
        QVERIFY2(!status.contains(zone), qPrintable(status));

    auto *date = child<QDateEdit>(form.get(), "Datepiker");
    QCOMPARE(date->displayFormat(), loc.dateFormat(QLocale::LongFormat));
    QCOMPARE(date->text(), loc.toString(QDate(1990, 7, 15), QLocale::LongFormat));

    static const QRegularExpression ascii(QStringLiteral("^[0-9]+$"));
    for (const char *f : {"lblYear", "lblMonth", "lblWeek", "lblDay", "lblHour", "lblMinute", "lblSecond",
                          "lblLifePath", "lblPersonnalYear"})
        QVERIFY2(ascii.match(field(form.get(), f)).hasMatch(), f);
    const QString diff = checkFields(form.get(), now);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

namespace {

// The zone of `at` as Qt writes it in `loc`, in any of its forms (a name,
// an offset, a long name, which Qt 6.11 translates), with the blanks,
// comma and brackets that may frame it.
QRegularExpression zoneIn(const QDateTime &at, const QLocale &loc)
{
    QStringList forms;
    for (const char *letters : {"tttt", "ttt", "tt", "t"})
        forms << QRegularExpression::escape(loc.toString(at, QLatin1String(letters)));
    return QRegularExpression(QStringLiteral("[\\s,]*[(\\[]?(") + forms.join(u'|') + QStringLiteral(")[)\\]]?"));
}

} // namespace

void TestLocales::statusTextInEveryLocale()
{
    const QDate date(2026, 12, 15);
    const QTime time(14, 30, 10);
    const moments::Moment at = moments::MomentAt(2026, 12, 15, 14, 30, 10, 0);
    const QDateTime utc(date, time, QTimeZone::utc());
    static const QRegularExpression stray(QStringLiteral("\\(\\s*\\)|\\[\\s*\\]|\\s\\s|[,;]$|^\\s|\\s$"));
    int checked = 0;
    QStringList unreadable;
    for (const QLocale &loc : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const QString name = loc.name() + QLatin1Char(' ') + loc.timeFormat(QLocale::LongFormat);
        // Expected, built apart from the program: the whole long form of a
        // UTC moment, its zone and frame cut out of the text.
        const QString full = loc.toString(utc, loc.timeFormat(QLocale::LongFormat));
        const QRegularExpression zone = zoneIn(utc, loc);
        // A long form without its zone (Windows' own, as Qt 6.8 reads the
        // system's) has none to cut.
        const QList<entry::FormatField> fields = entry::formatFields(loc.timeFormat(QLocale::LongFormat));
        if (std::any_of(fields.cbegin(), fields.cend(), [](const entry::FormatField &f) { return f.isZone(); }))
            QVERIFY2(full.contains(zone), qPrintable(name + QLatin1String(": ") + full));
        const QString expectedTime = QString(full).remove(zone).trimmed();
        const QString expected = loc.toString(date, QLocale::ShortFormat) + QLatin1Char(' ') + expectedTime;

        const QString shown = statustext::text(at, loc);
        if (hasDayPeriodB(loc.timeFormat(QLocale::LongFormat))) {
            // Qt's own text holds a literal "B" here: see formats().
            QVERIFY2(!shown.contains(u'B'), qPrintable(name + QLatin1String(": ") + shown));
        } else {
            QCOMPARE(shown, expected);
        }
        const QString timePart = shown.mid(loc.toString(date, QLocale::ShortFormat).size() + 1);
        QVERIFY2(!stray.match(timePart).hasMatch(), qPrintable(name + QLatin1String(": ") + shown));
        QVERIFY2(!timePart.contains(zone), qPrintable(name + QLatin1String(": ") + timePart));
        // Where Qt reads back its own short time form (no zone; reading a
        // zone name overflows a buffer in Qt 6.4 for some locales), it reads
        // ours back too. Some locales' AM/PM words it cannot read at all.
        const QString shortFormat = loc.timeFormat(QLocale::ShortFormat);
        const QTime minute(14, 30);
        const bool qtReadsOwn = loc.toTime(loc.toString(minute, shortFormat), shortFormat) == minute;
        if (qtReadsOwn) {
            QVERIFY2(loc.toTime(timePart, statustext::timeFormat(loc)) == time,
                     qPrintable(name + QLatin1String(": ") + timePart + QLatin1String(" / ")
                                + statustext::timeFormat(loc)));
        } else {
            unreadable << loc.name();
        }
        ++checked;
    }
    QVERIFY(checked > 600);
    qInfo("Qt cannot read back its own short time form in %lld locales: %s", qlonglong(unreadable.size()),
          qPrintable(unreadable.join(QLatin1Char(' '))));
}

// Formats written by hand from Qt's format rules: each field as Qt reads
// it, the zone ("t") and the blanks or brackets that framed it gone.
void TestLocales::formats_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("expected");
    const QTime afternoon(17, 0, 9), early(5, 36, 13);
    QTest::newRow("zh_TW day period, morning") << "zh_TW" << "Bh:mm:ss [t]" << early << "上午5:36:13";
    QTest::newRow("zh_TW day period, afternoon") << "zh_TW" << "Bh:mm:ss [t]" << afternoon << "下午5:00:09";
    QTest::newRow("B with no AM/PM of its own") << "en_US" << "h:mm B" << afternoon << "5:00 PM";
    QTest::newRow("B beside an AM/PM") << "en_US" << "h:mm a B" << afternoon << "5:00 pm";
    QTest::newRow("B quoted stays") << "en_US" << "HH 'B'" << afternoon << "17 B";
    QTest::newRow("quoted apostrophe") << "en_US" << "m 'h' m 'min' ss''s  t" << afternoon << "0 h 0 min 09'9";
    QTest::newRow("apostrophe in quotes") << "en_US" << "HH'''h'''" << afternoon << "17'h'";
    QTest::newRow("zone between equal fields") << "en_US" << "HtH" << QTime(13, 0) << "1313";
    QTest::newRow("a then ap") << "en_US" << "aap" << afternoon << "pmpm";
    QTest::newRow("three h") << "en_US" << "hhh" << afternoon << "1717";
    QTest::newRow("12-hour with ap") << "en_US" << "h:mm ap" << QTime(0, 5) << "12:05 am";
    QTest::newRow("zone in brackets") << "fr_FR" << "HH:mm:ss (t)" << afternoon << "17:00:09";
    QTest::newRow("zone first") << "en_US" << "t HH:mm" << afternoon << "17:00";
    // tok_001's long form from Qt 6.8 on ("tttt 'la' HH:mm:ss").
    QTest::newRow("zone before a word") << "en_US" << "t 'la' HH:mm:ss" << afternoon << "la 17:00:09";
}

void TestLocales::formats()
{
    QFETCH(QString, locale);
    QFETCH(QString, format);
    QFETCH(QTime, time);
    QFETCH(QString, expected);
    QCOMPARE(statustext::timeText(time, format, QLocale(locale)), expected);
}

QTEST_MAIN(TestLocales)
#include "tst_locales.moc"
