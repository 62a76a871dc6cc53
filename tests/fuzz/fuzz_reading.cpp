// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// libFuzzer: the reading of any birth and "now" in 0001..9999. Never a
// crash, and every count and name agrees with the plain computations it is
// made of: the age from QDateTime's millisecond arithmetic, the names from
// the calculators.
#include "calculators.h"
#include "reading.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// A moment's fields from eight bytes, within the calendar.
QDateTime momentFrom(const std::uint8_t *b)
{
    const std::uint64_t v = std::uint64_t(b[0]) | std::uint64_t(b[1]) << 8 | std::uint64_t(b[2]) << 16
        | std::uint64_t(b[3]) << 24 | std::uint64_t(b[4]) << 32 | std::uint64_t(b[5]) << 40
        | std::uint64_t(b[6]) << 48 | std::uint64_t(b[7]) << 56;
    const qint64 first = QDate(1, 1, 1).toJulianDay(), last = QDate(9999, 12, 31).toJulianDay();
    const QDate day = QDate::fromJulianDay(first + static_cast<qint64>(v % std::uint64_t(last - first + 1)));
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>((v >> 32) % 86'400'000u));
    return QDateTime(day, time, QTimeZone::utc());
}

[[noreturn]] void wrong(const char *what, const QDateTime &birth, const QDateTime &now, const QString &shown,
                        const QString &expected)
{
    std::fprintf(stderr, "%s: birth %s, now %s: %s, expected %s\n", what, qPrintable(birth.toString(Qt::ISODateWithMs)),
                 qPrintable(now.toString(Qt::ISODateWithMs)), qPrintable(shown), qPrintable(expected));
    std::abort();
}

// The exact age read back: its months after the birth (QDateTime clamps a
// day past the month's end to its last day) and its days after that reach
// `now`, and one day or one month more would pass it. A birth to come
// counts from now to the birth.
void checkExactAge(const QString &text, const QDateTime &birth, const QDateTime &now)
{
    static const QRegularExpression form(
        QStringLiteral("^(dans )?(?:(\\d+) ans?, )?(?:(\\d+) mois, )?(\\d+) jours?$"));
    const auto m = form.match(text);
    const bool ahead = birth > now;
    if (!m.hasMatch() || m.hasCaptured(1) != ahead)
        wrong("exact age", birth, now, text, QStringLiteral("a calendar age"));
    const QDateTime &from = ahead ? now : birth, &to = ahead ? birth : now;
    const int months = m.captured(2).toInt() * 12 + m.captured(3).toInt();
    const QDateTime anniversary = from.addMonths(months);
    const QDateTime reached = anniversary.addDays(m.captured(4).toInt());
    if (reached > to || reached.addDays(1) <= to || from.addMonths(months + 1) <= to)
        wrong("exact age", birth, now, text, QStringLiteral("one that reaches now"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 16)
        return 0;
    const QDateTime birth = momentFrom(data), now = momentFrom(data + 8);
    const QDate b = birth.date();
    reading::ChineseLookup chinese;
    chinese.signOf = [](const reading::CivilDate &) {
        return reading::ChineseSign{QStringLiteral("Rat"), QStringLiteral("Métal")};
    };
    reading::Reading r;
    reading::readInto(r, reading::momentOf(birth), reading::momentOf(now), chinese);
    if (r.filled != reading::FieldCount)
        wrong("fields filled", birth, now, QString::number(r.filled), QString::number(reading::FieldCount));

    const qint64 ms = std::abs(birth.msecsTo(now));
    const int sign = calc::zodiacSignNumber(b.month(), b.day());
    const std::pair<reading::Field, QString> expected[] = {
        {reading::Sign, calc::zodiacSignName(sign - 1)},
        {reading::Element, calc::zodiacElementName((sign - 1) % 4)},
        {reading::Indian, calc::indianSign(b.month(), b.day())},
        {reading::Stone, calc::birthStone(b.month())},
        {reading::LifePath, QString::number(calc::numerologyNumber(b.year(), b.month(), b.day()))},
        {reading::PersonalYear, QString::number(calc::numerologyNumber(now.date().year(), b.month(), b.day()))},
        {reading::Years, QString::number(ms / 31'557'600'000LL)},
        {reading::Months, QString::number(ms / 2'629'800'000LL)},
        {reading::Weeks, QString::number(ms / 604'800'000LL)},
        {reading::Days, QString::number(ms / 86'400'000LL)},
        {reading::Hours, QString::number(ms / 3'600'000LL)},
        {reading::Minutes, QString::number(ms / 60'000LL)},
        {reading::Seconds, QString::number(ms / 1000)},
    };
    for (const auto &[field, text] : expected) {
        if (r.text[static_cast<std::size_t>(field)] != text)
            wrong("field", birth, now, r.text[static_cast<std::size_t>(field)], text);
    }
    if (r.signNumber != sign || sign < 1 || sign > 12)
        wrong("sign number", birth, now, QString::number(r.signNumber), QString::number(sign));
    checkExactAge(r.text[reading::ExactAge], birth, now);
    return 0;
}
