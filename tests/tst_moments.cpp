// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// Moments against Qt's own calendar, and the worked span examples.
#include "moments.h"

#include <QDate>
#include <QRandomGenerator>
#include <QTimeZone>
#include <QtTest>

using namespace moments;

// Checks the moments library against Qt's calendar, walked day by day or sampled at random over
// years 1 to 9999, and against counts written out by hand. Fields go in through MomentAt and are
// read back through date(), time(), ms() and msOfDay(). Slots ending in _data fill the table that
// Qt Test runs the slot of the same base name over, row by row. The helper momentOf carries a
// row's QDateTime into a Moment by its fields, so that both sides start from the same date and
// time. The slots share no state and can run in any order.
class TestMoments : public QObject {
    Q_OBJECT
private slots:
    void everyDayAgreesWithQDate();
    void timeOfDayRoundTrips();
    void momentsOrderAsTheClock_data();
    void momentsOrderAsTheClock();
    void momentsOrderOverTheCalendar();
    void fixedPoints();
    void spans_data();
    void spans();
    void invalidFieldsRaise_data();
    void invalidFieldsRaise();
};

void TestMoments::everyDayAgreesWithQDate()
{
    // Day by day over the whole calendar, against Qt's own: the day number,
    // the date back from it, the weekday, each month's length and no day
    // past it, and the moment at the start of the day.
    const qint64 dayOne = QDate(1, 1, 1).toJulianDay();
    for (QDate d(1, 1, 1); d <= QDate(9999, 12, 31); d = d.addDays(1)) {
        const CivilDate c{d.year(), d.month(), d.day()};
        const std::int64_t n = DaysFromCivil(c);
        // Subtracting day one's Julian day and adding 1 gives the ordinal DaysFromCivil must
        // return: 0001-01-02 is one Julian day later, so 2. Weekdays follow Qt's numbers, Monday 1
        // to Sunday 7.
        if (n != d.toJulianDay() - dayOne + 1 || !(CivilFromDays(n) == c) || DayOfWeek(c) != d.dayOfWeek())
            QFAIL(qPrintable(QStringLiteral("day number ") + d.toString(Qt::ISODate)));
        // Days count from 1, so the first moment of the calendar stands at one whole day of
        // milliseconds, not at 0.
        const Moment start = MomentAt(d.year(), d.month(), d.day(), 0, 0, 0, 0);
        if (start.ms() != n * MillisecondsPerDay || !(start.date() == c) || start.msOfDay() != 0)
            QFAIL(qPrintable(QStringLiteral("moment ") + d.toString(Qt::ISODate)));
        if (d.day() == 1) {
            if (DaysInMonth(d.year(), d.month()) != d.daysInMonth())
                QFAIL(qPrintable(QStringLiteral("length of ") + d.toString(u"yyyy-MM")));
            bool refused = false;
            try {
                // One day too many, such as 32 January or 29 February 2023, must raise and not
                // roll over into the next month.
                MomentAt(d.year(), d.month(), d.daysInMonth() + 1, 0, 0, 0, 0);
            } catch (const EConvertError &) {
                refused = true;
            }
            if (!refused)
                QFAIL(qPrintable(QStringLiteral("a day past the end of ") + d.toString(u"yyyy-MM")));
        }
    }
}

void TestMoments::timeOfDayRoundTrips()
{
    // Every time of day, a step of 997 ms, splits back into its fields on
    // days across the calendar (day 1, 1899-12-30, 2023-03-15, the last).
    for (const CivilDate &date : {CivilDate{1, 1, 1}, CivilDate{1899, 12, 30}, CivilDate{2023, 3, 15},
                                  CivilDate{9999, 12, 31}}) {
        // 997 shares no factor with 1000, so the millisecond field takes all its values (0, 997,
        // 994, ...) while the larger fields advance; 86,660 times are tried per date.
        for (int ms = 0; ms < MillisecondsPerDay; ms += 997) {
            // For ms = 3,661,981 the divisions give hour 1, minute 61 % 60 = 1, second 3661 % 60 =
            // 1 and millisecond 981.
            const Moment m = MomentAt(date.year, date.month, date.day, ms / 3600000, ms / 60000 % 60,
                                      ms / 1000 % 60, ms % 1000);
            const TimeFields t = m.time();
            QCOMPARE(t.hour * 3600000 + t.minute * 60000 + t.second * 1000 + t.millisecond, ms);
            QCOMPARE(m.ms(), DaysFromCivil(date) * MillisecondsPerDay + ms);
            QVERIFY(m.date() == date);
        }
    }
}

void TestMoments::momentsOrderAsTheClock_data()
{
    QTest::addColumn<QDateTime>("earlier");
    QTest::addColumn<QDateTime>("later");
    // In UTC a day has 24 hours without clock changes, so msecsTo() can stand as the reference for
    // elapsed time.
    auto dt = [](int y, int mo, int d, int h, int mi = 0, int s = 0, int ms = 0) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone::utc());
    };
    // As day counts, the times of one day before 1900 order backwards.
    QTest::newRow("one day of 1850") << dt(1850, 7, 15, 1) << dt(1850, 7, 15, 23);
    // Counted in days from 1899-12-30 with the time added away from zero, 06:00 is -1.25 and 18:00
    // is -1.75: the earlier time is the larger number. A Moment must not inherit that order.
    QTest::newRow("the day before the scale's origin") << dt(1899, 12, 29, 6) << dt(1899, 12, 29, 18);
    QTest::newRow("across the origin") << dt(1899, 12, 29, 23, 59, 59, 999) << dt(1899, 12, 30, 0);
    QTest::newRow("first millisecond") << dt(1, 1, 1, 0) << dt(1, 1, 1, 0, 0, 0, 1);
    QTest::newRow("last millisecond") << dt(9999, 12, 31, 23, 59, 59, 998) << dt(9999, 12, 31, 23, 59, 59, 999);
}

// Only the fields are read, not the time zone: a local and a UTC QDateTime showing the same date
// and time give equal moments.
Moment momentOf(const QDateTime &x)
{
    return MomentAt(x.date().year(), x.date().month(), x.date().day(), x.time().hour(), x.time().minute(),
                    x.time().second(), x.time().msec());
}

void TestMoments::momentsOrderAsTheClock()
{
    QFETCH(QDateTime, earlier);
    QFETCH(QDateTime, later);
    const Moment a = momentOf(earlier), b = momentOf(later);
    QVERIFY(a < b);
    QCOMPARE(b - a, earlier.msecsTo(later));
    // The span functions take the later moment first here and drop the remainder: the row across
    // the origin is 1 ms long and gives 0 hours.
    QCOMPARE(SpanInHours(b, a), earlier.msecsTo(later) / 3'600'000);
    // Read back as the fields it was made of, and as the day count's own.
    for (const QDateTime &x : {earlier, later}) {
        const Moment m = momentOf(x);
        QVERIFY(m.date() == (CivilDate{x.date().year(), x.date().month(), x.date().day()}));
        QCOMPARE(int(m.msOfDay()), x.time().msecsSinceStartOfDay());
    }
}

void TestMoments::momentsOrderOverTheCalendar()
{
    // Random pairs over the whole calendar: a Moment orders and subtracts
    // as Qt's UTC date-times do.
    QRandomGenerator random(31);
    const qint64 first = QDate(1, 1, 1).toJulianDay(), last = QDate(9999, 12, 31).toJulianDay();
    // bounded() excludes its upper limit, so the + 1 lets the last day of 9999 be drawn, and the
    // time stays below 24 hours.
    auto any = [&] {
        return QDateTime(QDate::fromJulianDay(first + qint64(random.bounded(quint64(last - first + 1)))),
                         QTime::fromMSecsSinceStartOfDay(int(random.bounded(86'400'000))), QTimeZone::utc());
    };
    for (int i = 0; i < 200'000; ++i) {
        // Odd turns draw an unrelated y. Even turns take a neighbour one millisecond away, where a
        // rounding error would first upset the order.
        const QDateTime x = any(), y = i % 2 ? any() : x.addMSecs(random.bounded(2) ? 1 : -1);
        // A neighbour can step off the calendar, as 0001-01-01 00:00 less 1 ms does. MomentAt
        // raises for such years, so the pair is skipped.
        if (!x.isValid() || !y.isValid() || y.date().year() < 1 || y.date().year() > 9999)
            continue;
        if ((momentOf(x) < momentOf(y)) != (x < y) || momentOf(y) - momentOf(x) != x.msecsTo(y))
            QFAIL(qPrintable(x.toString(Qt::ISODateWithMs) + u' ' + y.toString(Qt::ISODateWithMs)));
    }
}

void TestMoments::fixedPoints()
{
    // Day numbers as written down (0001-01-01 is day 1, the proleptic
    // Gregorian ordinal), and the calendar's first and last moments.
    QCOMPARE(DaysFromCivil({1899, 12, 30}), std::int64_t{693'594});
    // 719,163 - 693,594 = 25,569 days lie between 1899-12-30 and 1970-01-01.
    QCOMPARE(DaysFromCivil({1970, 1, 1}), std::int64_t{719'163});
    QCOMPARE(DaysFromCivil({2000, 1, 1}), std::int64_t{730'120});
    QCOMPARE(DaysFromCivil({9999, 12, 31}), std::int64_t{3'652'059});
    QCOMPARE(MomentAt(1, 1, 1, 0, 0, 0, 0), FirstMoment);
    QCOMPARE(MomentAt(9999, 12, 31, 23, 59, 59, 999), LastMoment);
    const Moment m = MomentAt(1899, 12, 29, 18, 0, 0, 0);
    // The time is added forwards even before 1899-12-30: day 693,593 plus 64,800,000 ms for 18
    // hours.
    QCOMPARE(m.ms(), 693'593 * MillisecondsPerDay + 18 * 3'600'000);
    QVERIFY(m.date() == (CivilDate{1899, 12, 29}));
    const TimeFields t = m.time();
    QCOMPARE(t.hour, 18); QCOMPARE(t.minute, 0); QCOMPARE(t.second, 0); QCOMPARE(t.millisecond, 0);
    QCOMPARE(MomentAt(2026, 12, 15, 14, 30, 10, 250).wholeSecond(), MomentAt(2026, 12, 15, 14, 30, 10, 0));
}

void TestMoments::spans_data()
{
    // The rows fix the units: a span year is 365.25 days (31,557,600 s) and a span month a twelfth
    // of it, 30.4375 days (2,629,800 s), whatever the calendar months between the dates.
    QTest::addColumn<QDateTime>("birth");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QList<qint64>>("counts"); // years .. seconds
    auto dt = [](int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
    };
    // 365 days fall a quarter day short of a span year, and 365 / 30.4375 = 11.99 gives 11 months.
    QTest::newRow("365 days") << dt(2001, 1, 1) << dt(2002, 1, 1)
                              << QList<qint64>{0, 11, 52, 365, 8760, 525600, 31536000};
    QTest::newRow("just before a span year") << dt(2001, 1, 1) << dt(2002, 1, 1, 5, 59, 59, 999)
                                             << QList<qint64>{0, 11, 52, 365, 8765, 525959, 31557599};
    QTest::newRow("one span year") << dt(2001, 1, 1) << dt(2002, 1, 1, 6)
                                   << QList<qint64>{1, 12, 52, 365, 8766, 525960, 31557600};
    QTest::newRow("leap year") << dt(2000, 1, 1) << dt(2001, 1, 1)
                               << QList<qint64>{1, 12, 52, 366, 8784, 527040, 31622400};
    // From 31 January to 2 March 2017 are 30 days, and 10:30 more makes exactly 30.4375.
    QTest::newRow("one span month") << dt(2017, 1, 31) << dt(2017, 3, 2, 10, 30)
                                    << QList<qint64>{0, 1, 4, 30, 730, 43830, 2629800};
    QTest::newRow("a ms short of a span month") << dt(2017, 1, 31) << dt(2017, 3, 2, 10, 29, 59, 999)
                                                << QList<qint64>{0, 0, 4, 30, 730, 43829, 2629799};
    QTest::newRow("half second dropped") << dt(1990, 7, 15, 8, 30) << dt(2017, 4, 24, 12, 0, 0, 500)
                                         << QList<qint64>{26, 321, 1397, 9780, 234723, 14083410, 845004600};
    // Counts are sizes without a sign: a birth 36 hours ahead gives 36, not -36.
    QTest::newRow("birth in the future") << dt(2030, 1, 2) << dt(2029, 12, 31, 12)
                                         << QList<qint64>{0, 0, 0, 1, 36, 2160, 129600};
    QTest::newRow("birth equal to now") << dt(2017, 4, 24, 12) << dt(2017, 4, 24, 12)
                                        << QList<qint64>{0, 0, 0, 0, 0, 0, 0};
    // As day counts these are -1.75 and 0.25, two days apart, though 12 hours pass.
    QTest::newRow("across the origin") << dt(1899, 12, 29, 18) << dt(1899, 12, 30, 6)
                                       << QList<qint64>{0, 0, 0, 0, 12, 720, 43200};
    // Span years are a little longer than the Gregorian mean of 365.2425 days, so almost 9999
    // calendar years hold 9998 of them.
    QTest::newRow("whole calendar") << dt(1, 1, 1) << dt(9999, 12, 31, 23, 59, 59, 999)
                                    << QList<qint64>{9998, 119985, 521722, 3652058, 87649415,
                                                     5258964959LL, 315537897599LL};
}

void TestMoments::spans()
{
    QFETCH(QDateTime, birth);
    QFETCH(QDateTime, now);
    QFETCH(QList<qint64>, counts);
    const Moment b = momentOf(birth), n = momentOf(now);
    const QList<qint64> got{SpanInYears(n, b), SpanInMonths(n, b), SpanInWeeks(n, b), SpanInDays(n, b),
                            SpanInHours(n, b), SpanInMinutes(n, b), SpanInSeconds(n, b)};
    QCOMPARE(got, counts);
    // Swapping the two moments must leave the counts as they are.
    const QList<qint64> swapped{SpanInYears(b, n), SpanInMonths(b, n), SpanInWeeks(b, n), SpanInDays(b, n),
                                SpanInHours(b, n), SpanInMinutes(b, n), SpanInSeconds(b, n)};
    QCOMPARE(swapped, counts);
}

void TestMoments::invalidFieldsRaise_data()
{
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QString>("message");
    QTest::newRow("all zero") << QList<int>{0, 0, 0, 0, 0, 0, 0} << "Date et heure non valides : «\u00a00/0/0 0.0.0,0\u00a0»";
    QTest::newRow("29 Feb common year") << QList<int>{2023, 2, 29, 0, 0, 0, 0} << "Date et heure non valides : «\u00a02023/2/29 0.0.0,0\u00a0»";
    QTest::newRow("year 10000") << QList<int>{10000, 1, 1, 0, 0, 0, 0} << "Date et heure non valides : «\u00a010000/1/1 0.0.0,0\u00a0»";
    QTest::newRow("hour 24") << QList<int>{2000, 1, 1, 24, 0, 0, 0} << "Date et heure non valides : «\u00a02000/1/1 24.0.0,0\u00a0»";
    QTest::newRow("year before 1, not wrapped") << QList<int>{-3, 12, 31, 23, 0, 0, 0} << "Date et heure non valides : «\u00a0-3/12/31 23.0.0,0\u00a0»";
    QTest::newRow("ms 1000") << QList<int>{2000, 1, 1, 0, 0, 0, 1000} << "Date et heure non valides : «\u00a02000/1/1 0.0.0,1000\u00a0»";
}

void TestMoments::invalidFieldsRaise()
{
    QFETCH(QList<int>, fields);
    QFETCH(QString, message);
    // Separators are passed in, so the expected messages don't depend on the machine's locale.
    const Separators seps{"/", ".", ","};
    try {
        MomentAt(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6], seps);
        // Leaves the slot as failed, so fields that are wrongly accepted can't pass quietly.
        QFAIL("no error raised");
    } catch (const EConvertError &e) {
        QCOMPARE(QString::fromUtf8(e.what()), message);
    }
}

QTEST_APPLESS_MAIN(TestMoments)
#include "tst_moments.moc"
