// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// 100,000 refreshes with a clock that crosses the whole calendar and back,
// with the jumps a changed system clock makes.
#include "helpers.h"
#include "errorbox.h"

#include <QRandomGenerator>
#include <QTimeZone>

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void clockAcrossTheCalendar();
};

void TestSoak::clockAcrossTheCalendar()
{
    QStringList boxes;
    errorbox::setHandler([&boxes](const QString &t) { boxes << t; });
    const QDateTime first(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc());
    const QDateTime last(QDate(9999, 12, 31), QTime(23, 59, 59, 999), QTimeZone::utc());
    const qint64 span = first.msecsTo(last);

    auto now = std::make_shared<moments::Moment>(moment(first));
    auto form = makeForm(now);
    auto *date = child<QDateEdit>(form.get(), "Datepiker");
    auto *time = child<QTimeEdit>(form.get(), "TimePicker");
    QRandomGenerator rng(7);

    constexpr int Refreshes = 100'000;
    constexpr qint64 Step = 315'537'897'599'999LL / (Refreshes / 2); // there and back
    qint64 offset = 0;
    int direction = 1;
    for (int i = 0; i < Refreshes; ++i) {
        offset += direction * (Step - rng.bounded(1000));
        if (i % 97 == 0)
            offset -= 3'600'000; // clock set back an hour
        if (i % 1009 == 0)
            offset += 31'536'000'000LL; // clock set forward a year
        if (offset >= span) {
            offset = span;
            direction = -1;
        }
        offset = qMax<qint64>(offset, 0);
        const QDateTime n = first.addMSecs(offset);
        *now = moment(n);
        if (i % 250 == 0) { // a new birth, often inside the Chinese table
            const qint64 jd = i % 500 == 0 ? rng.bounded(QDate(1899, 6, 1).toJulianDay(), QDate(2020, 6, 1).toJulianDay())
                                           : rng.bounded(QDate(1, 1, 1).toJulianDay(), QDate(9999, 12, 31).toJulianDay() + 1);
            date->setDate(QDate::fromJulianDay(jd));
            time->setTime(QTime::fromMSecsSinceStartOfDay(rng.bounded(86'400'000)));
        }
        form->onTick();
        if (i % 997 == 0 || i == Refreshes - 1) {
            const QString diff = checkFields(form.get(), n);
            if (!diff.isEmpty())
                QFAIL(qPrintable(QStringLiteral("refresh %1: %2").arg(i).arg(diff)));
        }
    }
    QVERIFY(direction == -1);
    QVERIFY(boxes.isEmpty());
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
