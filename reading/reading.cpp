// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "reading.h"
#include "calculators.h"

#include <QLocale>

#include <iterator>
#include <optional>
#include <stdexcept>

namespace reading {

using namespace moments;

Zodiac GetZodiacSign(int month, int day)
{
    const int number = calc::zodiacSignNumber(month, day);
    if (number == 0)
        throw std::runtime_error("Signe astrologique manquant");
    return {number, calc::zodiacSignName(number - 1), calc::zodiacElementName((number - 1) % 4)};
}

namespace {

// What the steps of one reading see: the birth, now, and the two lookups
// that more than one step needs, each made once, when first asked for.
class Birth {
public:
    Birth(int year, int month, int day, TDateTime moment, TDateTime now, const ChineseLookup &chinese)
        : year(year), month(month), day(day), moment(moment), now(now), m_chinese(chinese)
    {
    }
    const int year, month, day;
    const TDateTime moment, now;

    const Zodiac &zodiac() const
    {
        if (!m_zodiac)
            m_zodiac = GetZodiacSign(month, day);
        return *m_zodiac;
    }
    const ChineseSign &chinese() const
    {
        if (!m_sign)
            m_sign = m_chinese.signOf ? m_chinese.signOf(year, month, day) : ChineseSign{};
        return *m_sign;
    }

private:
    const ChineseLookup &m_chinese;
    mutable std::optional<Zodiac> m_zodiac;
    mutable std::optional<ChineseSign> m_sign;
};

// One result: its field, its text for a birth at a moment, and every text
// it can show (for sizing).
struct Result {
    Field field;
    QString (*text)(const Birth &);
    QStringList (*texts)(const ChineseLookup &);
};

// Each day of a leap year once.
template <QString (*Name)(int month, int day)>
QStringList everyDay(const ChineseLookup &)
{
    QStringList texts;
    for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1)) {
        const QString t = Name(d.month(), d.day());
        if (!texts.contains(t))
            texts << t;
    }
    return texts;
}

QStringList digits(const ChineseLookup &)
{
    QStringList texts;
    for (int n = 1; n <= 9; ++n)
        texts << QString::number(n);
    return texts;
}

QStringList listOf(const std::function<QStringList()> &names)
{
    return names ? names() : QStringList{};
}

// A count of whole units between the birth and now (either way round); its
// widest text is the longest span there is, the first moment of the
// calendar to its last.
template <auto Span>
constexpr Result count(Field field)
{
    return {field, [](const Birth &b) { return QString::number(Span(b.now, b.moment)); },
            [](const ChineseLookup &) {
                return QStringList{QString::number(Span(EncodeMoment(9999, 12, 31, 23, 59, 59, 999),
                                                        EncodeMoment(1, 1, 1, 0, 0, 0, 0)))};
            }};
}
// Every result, in the order the refresh fills them. A new result is one
// line here, one name in `Field` and one row in the window's table.
constexpr Result Results[] = {
    {Sign, [](const Birth &b) { return b.zodiac().name; },
     [](const ChineseLookup &) {
         QStringList texts;
         for (int slot = 0; slot < 12; ++slot)
             texts << calc::zodiacSignName(slot);
         return texts;
     }},
    {Element, [](const Birth &b) { return b.zodiac().element; },
     [](const ChineseLookup &) {
         QStringList texts;
         for (int slot = 0; slot < 4; ++slot)
             texts << calc::zodiacElementName(slot);
         return texts;
     }},
    {ChineseSignField, [](const Birth &b) { return b.chinese().sign; },
     [](const ChineseLookup &c) { return listOf(c.signNames); }},
    {ChineseElement, [](const Birth &b) { return b.chinese().element; },
     [](const ChineseLookup &c) { return listOf(c.elementNames); }},
    {Indian, [](const Birth &b) { return calc::indianSign(b.month, b.day); }, // GetIndianSign
     everyDay<calc::indianSign>},
    {Stone, [](const Birth &b) { return calc::birthStone(b.month); }, // GetBirthStone
     [](const ChineseLookup &) {
         QStringList texts;
         for (int month = 1; month <= 12; ++month)
             texts << calc::birthStone(month);
         return texts;
     }},
    {LifePath, [](const Birth &b) { return QString::number(calc::numerologyNumber(b.year, b.month, b.day)); },
     digits},
    {PersonalYear,
     [](const Birth &b) {
         return QString::number(calc::numerologyNumber(DecodeMomentDate(b.now).year, b.month, b.day));
     },
     digits},
    count<SpanInYears>(Years),
    count<SpanInMonths>(Months),
    count<SpanInWeeks>(Weeks),
    count<SpanInDays>(Days),
    count<SpanInHours>(Hours),
    count<SpanInMinutes>(Minutes),
    count<SpanInSeconds>(Seconds),
};

constexpr bool inFieldOrder()
{
    for (std::size_t i = 0; i < std::size(Results); ++i) {
        if (Results[i].field != static_cast<Field>(i))
            return false;
    }
    return std::size(Results) == FieldCount;
}
static_assert(inFieldOrder(), "one result per field, in the order of Field");

} // namespace

QStringList possibleTexts(Field field, const ChineseLookup &chinese)
{
    if (field < 0 || field >= FieldCount)
        return {};
    return Results[field].texts(chinese);
}

void readInto(Reading &out, const QDate &birthDate, const QTime &birthTime, TDateTime now,
              const ChineseLookup &chinese, const Separators &seps)
{
    out.filled = 0;
    const int year = birthDate.year(), month = birthDate.month(), day = birthDate.day();
    const Birth birth(year, month, day,
                      EncodeMoment(year, month, day, birthTime.hour(), birthTime.minute(), birthTime.second(),
                                   birthTime.msec(), seps),
                      now, chinese);
    for (const Result &result : Results) {
        out.text[static_cast<std::size_t>(result.field)] = result.text(birth);
        ++out.filled;
        if (result.field == Sign)
            out.signNumber = birth.zodiac().number;
    }
}

namespace {

Separators readLocaleSeparators()
{
    const QLocale loc;
    const auto firstSeparator = [](const QString &format, const QString &fallback) {
        bool seenField = false;
        for (QChar c : format) {
            if (c.isLetter() && c.unicode() < 128) {
                seenField = true;
            } else if (seenField && c != QLatin1Char('\'')) {
                return QString(c);
            }
        }
        return fallback;
    };
    Separators s;
    s.date = firstSeparator(loc.dateFormat(QLocale::ShortFormat), QStringLiteral("-")).toStdString();
    s.time = firstSeparator(loc.timeFormat(QLocale::LongFormat), QStringLiteral(":")).toStdString();
    s.decimal = loc.decimalPoint().toStdString();
    return s;
}

} // namespace

const Separators &localeSeparators()
{
    static const Separators seps = readLocaleSeparators();
    return seps;
}

TDateTime momentOf(const QDateTime &local)
{
    const QDate d = local.date();
    const QTime t = local.time();
    return EncodeMoment(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec(),
                        localeSeparators());
}

TDateTime localNow()
{
    return momentOf(QDateTime::currentDateTime());
}

} // namespace reading
