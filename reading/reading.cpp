#include "reading.h"
#include "calculators.h"

#include <QLocale>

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

QStringList possibleTexts(Field field)
{
    using namespace moments;
    QStringList texts;
    const auto everyDay = [&texts](auto name) {
        for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1)) {
            const QString t = name(d.month(), d.day());
            if (!texts.contains(t))
                texts << t;
        }
    };
    // The longest span there is: the first moment of the calendar to its last.
    const TDateTime first = EncodeMoment(1, 1, 1, 0, 0, 0, 0);
    const TDateTime last = EncodeMoment(9999, 12, 31, 23, 59, 59, 999);
    switch (field) {
    case Sign:
        for (int slot = 0; slot < 12; ++slot)
            texts << calc::zodiacSignName(slot);
        break;
    case Element:
        for (int slot = 0; slot < 4; ++slot)
            texts << calc::zodiacElementName(slot);
        break;
    case Indian:
        everyDay([](int m, int d) { return calc::indianSign(m, d); });
        break;
    case Stone:
        for (int month = 1; month <= 12; ++month)
            texts << calc::birthStone(month);
        break;
    case LifePath:
    case PersonalYear:
        for (int n = 1; n <= 9; ++n)
            texts << QString::number(n);
        break;
    case Years: texts << QString::number(SpanInYears(last, first)); break;
    case Months: texts << QString::number(SpanInMonths(last, first)); break;
    case Weeks: texts << QString::number(SpanInWeeks(last, first)); break;
    case Days: texts << QString::number(SpanInDays(last, first)); break;
    case Hours: texts << QString::number(SpanInHours(last, first)); break;
    case Minutes: texts << QString::number(SpanInMinutes(last, first)); break;
    case Seconds: texts << QString::number(SpanInSeconds(last, first)); break;
    case ChineseSignField:
    case ChineseElement:
    case FieldCount:
        break;
    }
    return texts;
}

void readInto(Reading &out, const QDate &birthDate, const QTime &birthTime, moments::TDateTime now,
              const ChineseLookup &chinese, const moments::Separators &seps)
{
    using namespace moments;
    out.filled = 0;
    const int year = birthDate.year(), month = birthDate.month(), day = birthDate.day();
    const TDateTime birth = EncodeMoment(year, month, day, birthTime.hour(), birthTime.minute(),
                                         birthTime.second(), birthTime.msec(), seps);
    const auto put = [&out](QString text) { out.text[static_cast<std::size_t>(out.filled++)] = std::move(text); };

    const Zodiac zodiac = GetZodiacSign(month, day);
    out.signNumber = zodiac.number;
    put(zodiac.name);
    put(zodiac.element);
    ChineseSign cs = chinese ? chinese(year, month, day) : ChineseSign{};
    put(std::move(cs.sign));
    put(std::move(cs.element));
    put(calc::indianSign(month, day));                                       // GetIndianSign
    put(calc::birthStone(month));                                            // GetBirthStone
    put(QString::number(calc::numerologyNumber(year, month, day)));          // GetNumerologyNumber
    put(QString::number(calc::numerologyNumber(DecodeMomentDate(now).year, month, day)));
    put(QString::number(SpanInYears(now, birth)));
    put(QString::number(SpanInMonths(now, birth)));
    put(QString::number(SpanInWeeks(now, birth)));
    put(QString::number(SpanInDays(now, birth)));
    put(QString::number(SpanInHours(now, birth)));
    put(QString::number(SpanInMinutes(now, birth)));
    put(QString::number(SpanInSeconds(now, birth)));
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
