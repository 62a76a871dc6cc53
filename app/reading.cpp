#include "reading.h"
#include "calculators.h"

#include <stdexcept>

namespace reading {

Zodiac GetZodiacSign(int month, int day)
{
    const int number = calc::zodiacSignNumber(month, day);
    if (number == 0)
        throw std::runtime_error("Signe astrologique manquant");
    return {number, calc::zodiacSignName(number - 1), calc::zodiacElementName((number - 1) % 4)};
}

QString GetIndianSign(int month, int day)
{
    return calc::indianSign(month, day);
}

QString GetBirthStone(int month)
{
    return calc::birthStone(month);
}

int GetNumerologyNumber(int year, int month, int day)
{
    return calc::numerologyNumber(year, month, day);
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
    put(GetIndianSign(month, day));
    put(GetBirthStone(month));
    put(QString::number(GetNumerologyNumber(year, month, day)));
    put(QString::number(GetNumerologyNumber(DecodeMomentDate(now).year, month, day)));
    put(QString::number(SpanInYears(now, birth)));
    put(QString::number(SpanInMonths(now, birth)));
    put(QString::number(SpanInWeeks(now, birth)));
    put(QString::number(SpanInDays(now, birth)));
    put(QString::number(SpanInHours(now, birth)));
    put(QString::number(SpanInMinutes(now, birth)));
    put(QString::number(SpanInSeconds(now, birth)));
}

Reading read(const QDate &birthDate, const QTime &birthTime, moments::TDateTime now,
             const ChineseLookup &chinese, const moments::Separators &seps)
{
    Reading r;
    readInto(r, birthDate, birthTime, now, chinese, seps);
    return r;
}

} // namespace reading
