// The window under several locales: status text and date input follow the
// locale; result numbers stay in ASCII digits.
#include "helpers.h"

#include <QLabel>
#include <QTimeZone>

class TestLocales : public QObject {
    Q_OBJECT
private slots:
    void followsLocale_data();
    void followsLocale();
};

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
    auto form = makeForm(std::make_shared<moments::TDateTime>(moment(now)));
    child<QDateEdit>(form.get(), "Datepiker")->setDate(QDate(1990, 7, 15));
    QLocale::setDefault(QLocale::c());

    const QString status = child<QLabel>(form.get(), "lblStatusText")->text();
    QVERIFY2(status.startsWith(loc.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')), qPrintable(status));
    // The time part reads back with the locale's own long form minus the zone.
    const QString timePart = status.mid(loc.toString(now.date(), QLocale::ShortFormat).size() + 1);
    QString format = loc.timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    QCOMPARE(loc.toTime(timePart, format.trimmed()).toString(QStringLiteral("HH:mm:ss")), QStringLiteral("14:30:10"));
    for (const QString &zone : {QStringLiteral("UTC"), QStringLiteral("GMT"),
                                QTimeZone::systemTimeZone().abbreviation(QDateTime::currentDateTime())})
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

QTEST_MAIN(TestLocales)
#include "tst_locales.moc"
