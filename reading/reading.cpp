// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "reading.h"
#include "dateformat.h"
#include "anniversaries.h"
#include "calculators.h"

#include <QLocale>

#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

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

// The rows that change with the day, as one reading works them out together.
struct DayRows {
    QString age;
    QString next;
    Tip nextTip;
    QString lunar, lunarNext;
    Tip lunarTip, lunarNextTip;
};
// The next round figure, and until when its row's text holds.
struct RoundFigure {
    QString text;
    Tip tip;
    Moment until;
};

// What the steps of one reading see: the birth, now, and the lookups that
// more than one step needs, each made once, when first asked for.
class Birth {
public:
    Birth(Moment born, Moment now, const ChineseLookup &chinese)
        : born(born), now(now), date(born.date()), today(now.date()), m_chinese(chinese)
    {
    }
    const Moment born, now;
    const CivilDate date, today; // of the birth, of now

    const DayRows &days() const;
    const RoundFigure &roundFigure() const;
    const ChineseLookup &lookup() const { return m_chinese; }

    const Zodiac &zodiac() const
    {
        if (!m_zodiac)
            m_zodiac = GetZodiacSign(date.month, date.day);
        return *m_zodiac;
    }
    const ChineseSign &chinese() const
    {
        if (!m_sign)
            m_sign = m_chinese.signOf ? m_chinese.signOf(date) : ChineseSign{};
        return *m_sign;
    }

private:
    const ChineseLookup &m_chinese;
    mutable std::optional<Zodiac> m_zodiac;
    mutable std::optional<ChineseSign> m_sign;
    mutable std::optional<DayRows> m_days;
    mutable std::optional<RoundFigure> m_figure;
};

using anniversaries::countdown;
using anniversaries::countdownInFull;
using anniversaries::longDate;
using anniversaries::shortDate;
using anniversaries::yearsText;

QString capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString ordinal(int n)
{
    return QString::number(n) + (n == 1 ? u"er"_s : u"e"_s);
}

QString lunarText(const LunarDay &d)
{
    return ordinal(d.day) + u" jour du "_s + ordinal(d.month) + u" mois"_s + (d.leap ? u" intercalaire"_s : QString());
}

// What a row shows where its date would fall after the last one written.
QString pastLastDate()
{
    return u"après le 31/12/9999"_s;
}

std::int64_t daysBetween(const CivilDate &from, const CivilDate &to)
{
    return DaysFromCivil(to) - DaysFromCivil(from);
}

// The next birthday: the birth date itself while it is today or to come.
void nextBirthday(const Birth &b, QString &text, Tip &tip)
{
    if (b.date >= b.today) {
        const std::int64_t days = daysBetween(b.today, b.date);
        text = days == 0 ? u"aujourd'hui, naissance"_s
                         : QString(shortDate(b.date) + u", naissance, "_s + countdown(days));
        tip = {u"Naissance le "_s + longDate(b.date) + u", "_s + countdownInFull(days), TipHeard::InPlaceOfText};
        return;
    }
    const std::optional<CivilDate> next = anniversaries::nextBirthday(b.date, b.today);
    if (!next) {
        text = pastLastDate();
        tip = {u"Le prochain anniversaire tombe après le 31/12/9999, la dernière date que le programme sait écrire."_s};
        return;
    }
    const std::int64_t days = daysBetween(b.today, *next);
    const QString age = yearsText(next->year - b.date.year);
    text = days == 0 ? QString(u"aujourd'hui, "_s + age)
                     : QString(shortDate(*next) + u", "_s + age + u", "_s + countdown(days));
    tip = {capitalized(longDate(*next)) + u" : "_s + age + u", "_s + countdownInFull(days), TipHeard::InPlaceOfText};
}

// The lunar birth date and its next return: the birth itself while it is
// today or to come.
void lunarRows(const Birth &b, DayRows &rows)
{
    const ChineseLookup &c = b.lookup();
    const std::optional<LunarDay> born = c.lunarDayOf ? c.lunarDayOf(b.date) : std::nullopt;
    if (!born) {
        rows.lunar = rows.lunarNext = c.lunarOutside;
        rows.lunarTip = rows.lunarNextTip = {c.lunarRange};
        return;
    }
    rows.lunar = lunarText(*born);
    const std::optional<CivilDate> next = b.date >= b.today ? std::optional<CivilDate>(b.date)
        : c.lunarAnniversary                                ? c.lunarAnniversary(*born, b.today)
                                                            : std::nullopt;
    if (!next) {
        rows.lunarNext = c.lunarOutside;
        rows.lunarNextTip = {c.lunarRange};
        return;
    }
    const std::int64_t days = daysBetween(b.today, *next);
    rows.lunarNext = days == 0 ? countdown(0) : QString(shortDate(*next) + u", "_s + countdown(days));
    rows.lunarNextTip = {capitalized(longDate(*next)) + u", "_s + countdownInFull(days), TipHeard::InPlaceOfText};
}

const DayRows &Birth::days() const
{
    if (m_days)
        return *m_days;
    DayRows &rows = m_days.emplace();
    const bool ahead = born > now;
    rows.age = anniversaries::spanText(
        ahead ? anniversaries::calendarSpan(now, born) : anniversaries::calendarSpan(born, now), ahead);
    nextBirthday(*this, rows.next, rows.nextTip);
    lunarRows(*this, rows);
    return rows;
}

// " à 10:16:40"
QString atClock(Moment at)
{
    const moments::TimeFields t = at.time();
    return QString::asprintf(" à %02d:%02d:%02d", t.hour, t.minute, t.second);
}

QString whenText(Moment at)
{
    return shortDate(at.date()) + atClock(at);
}

// When a round figure falls, as its row says it: within the next day by
// its time ("aujourd'hui à 22:13:20", "demain à 01:00:00"), else by its
// date. `until` is when that wording next changes.
QString milestoneWhen(Moment due, Moment at, Moment &until)
{
    constexpr std::int64_t day = MillisecondsPerDay;
    if (due - at >= day) {
        until = due + (1 - day); // from then on, within the next day
        return shortDate(due.date());
    }
    if (due.day() == at.day()) {
        until = due;
        return u"aujourd'hui"_s + atClock(due);
    }
    // Tomorrow: "aujourd'hui" from midnight on.
    until = std::min(due, at + (day - at.msOfDay()));
    return u"demain"_s + atClock(due);
}

const RoundFigure &Birth::roundFigure() const
{
    if (m_figure)
        return *m_figure;
    RoundFigure &m = m_figure.emplace();
    if (born > now) {
        m.text = u"aucun avant la naissance"_s;
        m.tip = {u"Les caps se comptent à partir de la naissance : d'ici là, les comptes donnent le temps qui reste."_s};
        m.until = born;
        return m;
    }
    const auto all = anniversaries::nextMilestones(born, now);
    const anniversaries::Milestone *soonest = nullptr;
    QStringList lines;
    for (const anniversaries::Milestone &next : all) {
        if (next.at && (!soonest || *next.at < *soonest->at))
            soonest = &next;
        lines << anniversaries::figureText(next) + u" : "_s + (next.at ? whenText(*next.at) : pastLastDate());
    }
    m.tip = {lines.join(u'\n'), TipHeard::Not};
    if (!soonest) {
        m.text = pastLastDate();
        m.until = Moment(std::numeric_limits<std::int64_t>::max());
        return m;
    }
    m.text = anniversaries::figureText(*soonest) + u", "_s + milestoneWhen(*soonest->at, now, m.until);
    // Heard in full words, as the birthday is: the date by its names, not
    // "jeu. 23/03/2028" (which a speech synthesiser reads as "jeu" and a
    // row of numbers).
    const QString when = m.text.mid(anniversaries::figureText(*soonest).size() + 2);
    m.tip.inWords = anniversaries::figureText(*soonest) + u", "_s
        + (when.startsWith(u"aujourd'hui"_s) || when.startsWith(u"demain"_s) ? when : longDate(soonest->at->date()));
    return m;
}

// One result: its field, its text for a birth at a moment, and every text
// it can show (for sizing).
struct Result {
    Field field;
    QString (*text)(const Birth &);
    QStringList (*texts)(const ChineseLookup &);
    Change change = Change::EachDay;
    Tip (*tip)(const Birth &) = nullptr;
    // For a field that changes at a moment: the moment its text holds until.
    Moment (*until)(const Birth &) = nullptr;
};

// Each day of a leap year once; names run in spans of days, so most days
// repeat the one before.
template <QString (*Name)(int month, int day)>
QStringList everyDay(const ChineseLookup &)
{
    QStringList texts;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1, last = DaysInMonth(2024, month); day <= last; ++day) {
            QString t = Name(month, day);
            if ((texts.isEmpty() || texts.constLast() != t) && !texts.contains(t))
                texts << std::move(t);
        }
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
template <typename Count, Count (*Span)(Moment now, Moment then)>
constexpr Result count(Field field)
{
    return {field, [](const Birth &b) { return QString::number(Span(b.now, b.born)); },
            [](const ChineseLookup &) { return QStringList{QString::number(Span(LastMoment, FirstMoment))}; },
            Change::EachSecond};
}
// The widest texts of the day-level results. The window measures a text
// as the sum of its letters' advances, every digit as the widest one, so a
// text whose letters are among another's (digits counted as digits) is
// never the wider: only the texts that no other covers are listed.
QStringList everyWeekday(const QString &before, const QString &after)
{
    static const QStringList dates = [] {
        QStringList list;
        for (int day = 0; day < 7; ++day)
            list << shortDate(CivilDate{9999, 12, 25 + day});
        return list;
    }();
    QStringList texts;
    for (const QString &date : dates)
        texts << before + date + after;
    return texts;
}

QStringList exactAgeTexts(const ChineseLookup &)
{
    return {u"dans 9998 ans, 11 mois, 30 jours"_s};
}

QStringList birthdayTexts(const ChineseLookup &)
{
    // A birth to come may be 3 652 058 days ahead; a birthday, 365.
    return everyWeekday({}, u", 9999 ans, J-365"_s) + everyWeekday({}, u", 9999 ans, demain"_s)
        + everyWeekday({}, u", naissance, J-3652058"_s) + everyWeekday({}, u", naissance, demain"_s)
        + QStringList{u"aujourd'hui, 9999 ans"_s, u"aujourd'hui, naissance"_s, pastLastDate()};
}

QStringList milestoneTexts(const ChineseLookup &)
{
    QStringList texts{u"aucun avant la naissance"_s, pastLastDate()};
    const std::int64_t longest = LastMoment - FirstMoment;
    for (int u = 0; u < anniversaries::UnitCount; ++u) {
        const auto unit = static_cast<anniversaries::Unit>(u);
        const QString figure =
            anniversaries::figureText({unit, longest / anniversaries::unitMilliseconds(unit), {}}) + u", "_s;
        texts << everyWeekday(figure, {}) << figure + u"aujourd'hui à 00:00:00"_s << figure + u"demain à 00:00:00"_s;
    }
    return texts;
}

QStringList lunarDateTexts(const ChineseLookup &c)
{
    // "1er" beside "30e": neither covers the other.
    QStringList texts{c.lunarOutside};
    for (const LunarDay &d : {LunarDay{0, 12, true, 30}, LunarDay{0, 12, true, 1}, LunarDay{0, 1, true, 30}})
        texts << lunarText(d);
    return texts;
}

QStringList lunarBirthdayTexts(const ChineseLookup &c)
{
    return everyWeekday({}, u", J-999999"_s) + everyWeekday({}, u", demain"_s) + QStringList{c.lunarOutside};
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
    {Indian, [](const Birth &b) { return calc::indianSign(b.date.month, b.date.day); }, // GetIndianSign
     everyDay<calc::indianSign>},
    {Stone, [](const Birth &b) { return calc::birthStone(b.date.month); }, // GetBirthStone
     [](const ChineseLookup &) {
         QStringList texts;
         for (int month = 1; month <= 12; ++month)
             texts << calc::birthStone(month);
         return texts;
     }},
    {LifePath,
     [](const Birth &b) { return QString::number(calc::numerologyNumber(b.date.year, b.date.month, b.date.day)); },
     digits},
    {PersonalYear,
     [](const Birth &b) {
         return QString::number(calc::numerologyNumber(b.today.year, b.date.month, b.date.day));
     },
     digits},
    count<std::int32_t, SpanInYears>(Years),
    count<std::int32_t, SpanInMonths>(Months),
    count<std::int32_t, SpanInWeeks>(Weeks),
    count<std::int32_t, SpanInDays>(Days),
    count<std::int64_t, SpanInHours>(Hours),
    count<std::int64_t, SpanInMinutes>(Minutes),
    count<std::int64_t, SpanInSeconds>(Seconds),
    {ExactAge, [](const Birth &b) { return b.days().age; }, exactAgeTexts},
    {NextBirthday, [](const Birth &b) { return b.days().next; }, birthdayTexts, Change::EachDay,
     [](const Birth &b) { return b.days().nextTip; }},
    {NextMilestone, [](const Birth &b) { return b.roundFigure().text; }, milestoneTexts, Change::AtMoment,
     [](const Birth &b) { return b.roundFigure().tip; }, [](const Birth &b) { return b.roundFigure().until; }},
    {LunarDateField, [](const Birth &b) { return b.days().lunar; }, lunarDateTexts, Change::EachDay,
     [](const Birth &b) { return b.days().lunarTip; }},
    {LunarBirthday, [](const Birth &b) { return b.days().lunarNext; }, lunarBirthdayTexts, Change::EachDay,
     [](const Birth &b) { return b.days().lunarNextTip; }},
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

Reader::Reader(ChineseLookup chinese)
    : m_chinese(std::move(chinese))
{
}

bool Reader::holds(const Kept &kept, Change change, const DayKey &key, Moment now) const
{
    switch (change) {
    case Change::EachDay: return kept.day == key;
    case Change::AtMoment: return kept.birth == key.birth && kept.from <= now && now < kept.until;
    case Change::EachSecond: break;
    }
    return false;
}

void Reader::read(Reading &out, Moment born, Moment now)
{
    out.filled = 0;
    const Birth birth(born, now, m_chinese);
    const bool ahead = born > now;
    const std::int64_t birthTime = born.msOfDay(), nowTime = now.msOfDay();
    const DayKey key{born, now.day(), ahead, ahead ? nowTime > birthTime : nowTime >= birthTime};
    for (const Result &result : Results) {
        const auto i = static_cast<std::size_t>(result.field);
        Kept &kept = m_kept[i];
        if (!holds(kept, result.change, key, now)) {
            kept = {};
            kept.text = result.text(birth);
            kept.tip = result.tip ? result.tip(birth) : Tip();
            if (result.change == Change::EachDay)
                kept.day = key;
            if (result.until)
                kept = {std::nullopt, born, now, result.until(birth), kept.text, kept.tip};
            if (result.field == Sign)
                m_signNumber = birth.zodiac().number;
        }
        out.text[i] = kept.text;
        out.tip[i] = kept.tip.text;
        out.tipHeard[i] = kept.tip.heard;
        out.inWords[i] = kept.tip.inWords;
        ++out.filled;
        if (result.field == Sign)
            out.signNumber = m_signNumber;
    }
}

void readInto(Reading &out, Moment birth, Moment now, const ChineseLookup &chinese)
{
    Reader(chinese).read(out, birth, now);
}

Separators separatorsOf(const QLocale &loc)
{
    // The first character written between two parts, read as Qt reads
    // the format's letters.
    const auto firstSeparator = [](const QString &format, const QString &fallback) {
        bool seenPart = false;
        for (const entry::FormatField &field : entry::formatFields(format)) {
            if (field.isPart())
                seenPart = true;
            else if (seenPart && !field.literal().isEmpty())
                return field.literal().left(1);
        }
        return fallback;
    };
    Separators s;
    s.date = firstSeparator(loc.dateFormat(QLocale::ShortFormat), QStringLiteral("-")).toStdString();
    s.time = firstSeparator(loc.timeFormat(QLocale::LongFormat), QStringLiteral(":")).toStdString();
    s.decimal = loc.decimalPoint().toStdString();
    return s;
}

const Separators &localeSeparators()
{
    static const Separators seps = separatorsOf(QLocale());
    return seps;
}

Moment momentOf(const QDate &date, const QTime &time)
{
    return MomentAt(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), time.msec(),
                    localeSeparators());
}

Moment momentOf(const QDateTime &local)
{
    return momentOf(local.date(), local.time());
}

Moment localNow()
{
    return momentOf(QDateTime::currentDateTime());
}

} // namespace reading
