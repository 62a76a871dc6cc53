// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// Small helpers shared by the window tests.
#pragma once

#include "application.h"
#include "chinese_rows.h"
#include "expected_names.h"
#include "errorbox.h"
#include "mainform.h"
#include "moments.h"
#include "resultfield.h"
#include "rows.h"

#include <QDateTime>
#include <QDateEdit>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimeEdit>
#include <QtTest>
#include <QTimeZone>

#include <algorithm>
#include <iterator>
#include <memory>

template <class T>
T *child(QObject *parent, const char *name)
{
    T *c = parent->findChild<T *>(QLatin1String(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}

inline moments::Moment moment(const QDateTime &x)
{
    return moments::MomentAt(x.date().year(), x.date().month(), x.date().day(), x.time().hour(),
                                 x.time().minute(), x.time().second(), x.time().msec());
}

// A result field's value, as the program gives it (the field draws a blank
// its font lacks as one it has).
inline QString field(QObject *form, const char *name)
{
    return child<TStyledCustomEdit>(form, name)->value();
}

// The seven age counts as shown, years first.
inline QStringList ageCounts(QObject *form)
{
    QStringList counts;
    for (const char *name : {"lblYear", "lblMonth", "lblWeek", "lblDay", "lblHour", "lblMinute", "lblSecond"})
        counts << field(form, name);
    return counts;
}

// The window's table of rows, as the tests read it: the controls' names in
// Tab order (with `atMoment`, the check box's inputs too), and the rows.
inline QStringList tabStopNames(bool atMoment)
{
    QStringList names;
    for (const TResultList::Row &row : rows::List) {
        const bool control = row.kind != TResultList::Kind::Label && row.kind != TResultList::Kind::Header
            && row.kind != TResultList::Kind::Spacer && row.kind != TResultList::Kind::Icon;
        const bool atInput = (row.kind == TResultList::Kind::DateInput || row.kind == TResultList::Kind::TimeInput)
            && row.field == TResultList::At;
        if (control && (atMoment || !atInput))
            names << QString::fromLatin1(row.name);
    }
    return names;
}
inline int rowCount()
{
    return static_cast<int>(std::count_if(std::begin(rows::List), std::end(rows::List),
                                          [](const TResultList::Row &row) { return !row.sameLine; }));
}

// A window whose clock reads `*now`; the tests move the clock by writing it.
inline std::unique_ptr<TMainForm> makeForm(std::shared_ptr<moments::Moment> now,
                                           Platform platform = Platform::Linux)
{
    TMainForm::Environment env;
    env.platform = platform;
    env.now = [now] { return *now; };
    return std::make_unique<TMainForm>(env);
}

// Every field of the window against a computation from the inputs' values
// and `now`; returns the first difference, or an empty text.
inline QString checkFields(QObject *form, const QDateTime &now)
{
    const QDate b = child<QDateEdit>(form, "Datepiker")->date();
    const QTime t = child<QTimeEdit>(form, "TimePicker")->time();
    const QDateTime birth(b, t, QTimeZone::utc());
    // The counts are read at the second the status bar shows.
    const QTime shown(now.time().hour(), now.time().minute(), now.time().second());
    const qint64 ms = std::abs(birth.msecsTo(QDateTime(now.date(), shown, QTimeZone::utc())));
    const int sign = expected::signNumber(b);
    const auto chineseSign = expectedChinese(b);
    const QList<QPair<const char *, QString>> expected{
        {"lblYear", QString::number(ms / 31'557'600'000LL)},
        {"lblMonth", QString::number(ms / 2'629'800'000LL)},
        {"lblWeek", QString::number(ms / 604'800'000LL)},
        {"lblDay", QString::number(ms / 86'400'000LL)},
        {"lblHour", QString::number(ms / 3'600'000LL)},
        {"lblMinute", QString::number(ms / 60'000LL)},
        {"lblSecond", QString::number(ms / 1000)},
        {"lblSign", QString::fromUtf8(expected::signOrder[sign - 1])},
        {"lblElement", QString::fromUtf8(expected::elementOrder[(sign - 1) % 4])},
        {"lblChineseSign", chineseSign.first},
        {"lblChineseElement", chineseSign.second},
        {"lblIndian", expected::lookUp(expected::nativeStarts, b)},
        {"lblStone", QString::fromUtf8(expected::stones[b.month() - 1])},
        {"lblLifePath", QString::number(expected::digitSum(b.year(), b.month(), b.day()))},
        {"lblPersonnalYear", QString::number(expected::digitSum(now.date().year(), b.month(), b.day()))},
    };
    for (const auto &[name, value] : expected) {
        auto *f = child<QLineEdit>(form, name);
        if (!f->isReadOnly())
            return QStringLiteral("%1 became editable").arg(QLatin1String(name));
        if (f->text() != value)
            return QStringLiteral("%1 shows %2, expected %3 (birth %4 %5, now %6)")
                .arg(QLatin1String(name), f->text(), value, b.toString(Qt::ISODate),
                     t.toString(QStringLiteral("HH:mm:ss.zzz")), now.toString(Qt::ISODateWithMs));
    }
    return {};
}

// A window test's main: the program's application object, so that a
// failure in an event is reported as the program reports it; but a report
// fails the test at once with its text, where the program's box would wait
// for a click that no test gives. Tests that expect reports set their own
// handler.
template <class Test>
int windowTestMain(int argc, char **argv)
{
    TApplication app(argc, argv);
    errorbox::setHandler([](const QString &text) { qFatal("failure reported: %s", qUtf8Printable(text)); });
    Test test;
    return QTest::qExec(&test, argc, argv);
}
