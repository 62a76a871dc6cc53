// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// What a birth reads as: the western and native signs, the birthstone,
// numerology and the whole reading at a moment, without a window.
#include "anniversaries.h"
#include "calculators.h"
#include "reading.h"
#include "expected_names.h"

// Checks what a birth reads as at a given moment, from single calculators up to a whole Reading.
// Births and clocks come as QDateTime, momentOf turns them into moments, and readAt fills a
// Reading either afresh through readInto or through a Reader that keeps results between calls. The
// outcome is compared field by field in text, tip and inWords. In the slots that reuse a Reader
// the order of the readings matters, since what it kept from one clock must still suit the next.
// The declaration here lets an optional lunar day be a column of test data.
Q_DECLARE_METATYPE(std::optional<reading::LunarDay>)

#include <QDateTime>
#include <QtTest>

#include <optional>

class TestReading : public QObject {
    Q_OBJECT
private slots:
    void separatorsOfLocales_data();
    void separatorsOfLocales();
    void everyDayOfALeapYear();
    void outOfRangeMonths();
    void numerology_data();
    void numerology();
    void numerologyIdentity();
    void signBoundaries_data();
    void signBoundaries();
    void zodiacOutsideMonthsRaises();
    void whole_data();
    void whole();
    void failingStepKeepsEarlierFields();
    void sizingCoversEveryReading();
    void dayRows_data();
    void dayRows();
    void roundFigureAtItsSecond_data();
    void roundFigureAtItsSecond();
    void roundFigures_data();
    void roundFigures();
    void countdowns_data();
    void countdowns();
    void roundFigureAfterClockSetBack();
    void exactAgeAtTheBirthMoment();
    void lunarRows_data();
    void lunarRows();
    void dayRowsFollowTheClock();
    void keptEqualsFresh_data();
    void keptEqualsFresh();
    void dayRowsInEveryLocale_data();
    void dayRowsInEveryLocale();
};

using namespace expected;

namespace {

// Takes the fields as they stand, so the time zone a QDateTime carries doesn't matter. MomentAt
// raises for a date outside years 1 to 9999.
moments::Moment momentOf(const QDateTime &at)
{
    const QDate d = at.date();
    const QTime t = at.time();
    return moments::MomentAt(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec());
}

// Read afresh, or by `reader`, which keeps what it may between readings.
reading::Reading readAt(const QDateTime &birth, const QDateTime &now, const reading::ChineseLookup &chinese = {},
                        reading::Reader *reader = nullptr)
{
    reading::Reading r;
    // A reader uses the lookup it was built with, so `chinese` has no effect on this path.
    // keptEqualsFresh() therefore passes {} here and gives its table to the Reader.
    if (reader)
        reader->read(r, momentOf(birth), momentOf(now));
    else
        reading::readInto(r, momentOf(birth), momentOf(now), chinese);
    return r;
}

// Whole seconds only; slots that need milliseconds build their QDateTime themselves or add them.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

// `text` is never wider than `widest` as the window measures them (the sum
// of the letters' advances, every digit as the widest one): its letters are
// among those of `widest`, digits counted as digits and the digit groups'
// blanks as blanks of their own.
bool fitsWithin(const QString &text, const QString &widest)
{
    // Counts how many of each letter `widest` offers, with all digits pooled under 0. "J-365"
    // offers one J, one hyphen and three digits, so "J-2" and "J-211" fit, while "J-1000" needs a
    // fourth digit and doesn't.
    QHash<QChar, int> spare;
    for (QChar c : widest)
        ++spare[c.isDigit() ? QChar(u'0') : c];
    for (QChar c : text) {
        // A letter that `widest` lacks starts at 0 and drops to -1 at once, so it fails as a
        // letter used too often does. An empty text takes nothing and fits.
        if (--spare[c.isDigit() ? QChar(u'0') : c] < 0)
            return false;
    }
    return true;
}

} // namespace

void TestReading::everyDayOfALeapYear()
{
    int days = 0;
    // 2024 is a leap year, so the walk meets 29 February too.
    for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1), ++days) {
        const QString where = d.toString(Qt::ISODate);
        // Sign numbers run from 1 to 12, while the name and element functions below take an index
        // from 0, hence the sign - 1. Cancer is number 4: index 3 for its name, and 3 % 4 = 3 for
        // Eau. Lion, number 5, wraps to 0 for Feu.
        const int sign = calc::zodiacSignNumber(d.month(), d.day());
        QVERIFY2(sign >= 1 && sign <= 12, qPrintable(where));
        const QString western = lookUp(westernStarts, d);
        QCOMPARE(calc::zodiacSignName(sign - 1), western);
        QCOMPARE(QString::fromUtf8(signOrder[sign - 1]), western);
        // Elements run Feu, Terre, Air, Eau from Bélier on.
        QCOMPARE(calc::zodiacElementName((sign - 1) % 4), QString::fromUtf8(elementOrder[(sign - 1) % 4]));
        QCOMPARE(calc::indianSign(d.month(), d.day()), lookUp(nativeStarts, d));
        QCOMPARE(calc::birthStone(d.month()), QString::fromUtf8(stones[d.month() - 1]));
    }
    // Guards the loop itself: had it ended early, the checks inside would have passed on fewer
    // days.
    QCOMPARE(days, 366);
}

void TestReading::outOfRangeMonths()
{
    // At this level a month outside 1 to 12 is answered with a neutral value: 0, "Inconnu" or an
    // empty text. reading::GetZodiacSign raises for such a month instead, as
    // zodiacOutsideMonthsRaises() checks.
    for (int month : {0, 13, -1, 127}) {
        QCOMPARE(calc::zodiacSignNumber(month, 10), 0);
        QCOMPARE(calc::indianSign(month, 10), QStringLiteral("Inconnu"));
        QCOMPARE(calc::birthStone(month), QString());
    }
    // The day is checked as well: April is a valid month, but day 0 has no sign.
    QCOMPARE(calc::indianSign(4, 0), QStringLiteral("Inconnu"));
}

void TestReading::numerology_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("number");
    // The digits of the whole date are added until one is left: 1+9+9+0 + 7 + 1+5 = 32, then 3+2 =
    // 5.
    QTest::newRow("1990-07-15") << 1990 << 7 << 15 << 5;
    // A personal year puts the current year beside the birth's month and day: 2+0+1+7 + 7 + 1+5 =
    // 23, then 5.
    QTest::newRow("personal 2017") << 2017 << 7 << 15 << 5;
    QTest::newRow("personal 2024") << 2024 << 7 << 15 << 3;
    // One pass is not enough here: 23 + 3 + 11 = 37, then 10, then 1.
    QTest::newRow("two reductions") << 1985 << 12 << 29 << 1;
    QTest::newRow("2000-08-09") << 2000 << 8 << 9 << 1;
    // 2+2+7 = 11 goes on to 2, and the next row's 22 to 4; neither is kept as a number of its own.
    QTest::newRow("11 reduced") << 2000 << 2 << 7 << 2;
    QTest::newRow("22 reduced") << 1981 << 1 << 2 << 4;
    QTest::newRow("no reduction") << 2000 << 1 << 1 << 4;
    QTest::newRow("0001-01-01") << 1 << 1 << 1 << 3;
    // 9+9+9+9 + 9 + 2+9 = 56 is the most that a date's digits can add up to. Month 12 would give
    // only 3, and day 31 only 4. 56 reduces to 11, then to 2.
    QTest::newRow("largest sum") << 9999 << 9 << 29 << 2;
}

void TestReading::numerology()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, number);
    QCOMPARE(calc::numerologyNumber(year, month, day), number);
}

void TestReading::numerologyIdentity()
{
    QCOMPARE(calc::reduceDigits(u""), 0);
    // Steps of 97 days vary day, month and year together and try 37,651 dates over the calendar.
    // digitSum is the reference the calculator is held against.
    for (QDate d(1, 1, 1); d <= QDate(9999, 12, 31); d = d.addDays(97)) {
        QCOMPARE(calc::numerologyNumber(d.year(), d.month(), d.day()), digitSum(d.year(), d.month(), d.day()));
    }
}

void TestReading::signBoundaries_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("icon");
    // First and last day of every sign, Bélier first.
    const struct { int m1, d1, m2, d2; const char *sign, *element; } signs[] = {
        {3, 21, 4, 20, "Bélier", "Feu"},        {4, 21, 5, 20, "Taureau", "Terre"},
        {5, 21, 6, 20, "Gémeaux", "Air"},       {6, 21, 7, 20, "Cancer", "Eau"},
        {7, 21, 8, 21, "Lion", "Feu"},          {8, 22, 9, 22, "Vierge", "Terre"},
        {9, 23, 10, 22, "Balance", "Air"},      {10, 23, 11, 22, "Scorpion", "Eau"},
        {11, 23, 12, 21, "Sagittaire", "Feu"},  {12, 22, 1, 19, "Capricorne", "Terre"},
        {1, 20, 2, 18, "Verseau", "Air"},       {2, 19, 3, 20, "Poissons", "Eau"},
    };
    // Counts the signs from 0 in the order of the table, which makes it one less than the sign's
    // number.
    int icon = 0;
    for (const auto &s : signs) {
        const QString name = QString::fromUtf8(s.sign);
        // The name is built from the row, as in "Bélier first 03-21", so a failure shows which
        // edge moved.
        QTest::addRow("%s first %02d-%02d", s.sign, s.m1, s.d1)
            << s.m1 << s.d1 << name << QString::fromUtf8(s.element) << icon;
        QTest::addRow("%s last %02d-%02d", s.sign, s.m2, s.d2)
            << s.m2 << s.d2 << name << QString::fromUtf8(s.element) << icon;
        // Raised after both rows, so that a sign's first and last day expect the same icon.
        // Capricorne needs no special case although it runs from 22 December to 19 January, as
        // only its two edge days are tested.
        ++icon;
    }
    QTest::newRow("29 February") << 2 << 29 << QStringLiteral("Poissons") << QStringLiteral("Eau") << 11;
}

void TestReading::signBoundaries()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, sign);
    QFETCH(QString, element);
    QFETCH(int, icon);
    const reading::Zodiac z = reading::GetZodiacSign(month, day);
    QCOMPARE(z.name, sign);
    QCOMPARE(z.element, element);
    QCOMPARE(z.number - 1, icon);
    // The same through the whole reading.
    reading::Reading r;
    // The birth is placed in 2024 so that the row for 29 February is a real date. Without a lookup
    // the Chinese fields play no part in this check.
    reading::readInto(r, momentOf(at(2024, month, day, 12)), moments::MomentAt(2025, 12, 9, 12, 0, 0, 0), {});
    QCOMPARE(r.text[reading::Sign], sign);
    QCOMPARE(r.text[reading::Element], element);
    QCOMPARE(r.signNumber - 1, icon);
}

void TestReading::zodiacOutsideMonthsRaises()
{
    for (int month : {0, 13}) {
        try {
            // The calculator's 0 for an unknown month must not come back as a Zodiac; the call
            // raises, and the message is compared in full.
            reading::GetZodiacSign(month, 10);
            QFAIL("no error raised");
        } catch (const std::exception &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Signe astrologique manquant"));
        }
    }
}

// The fields that whole() checks, by name: a field added later leaves its
// rows as they are.
const reading::Field wholeFields[] = {
    reading::Sign,     reading::Element, reading::Indian,  reading::Stone,   reading::LifePath,
    reading::PersonalYear, reading::Years, reading::Months, reading::Weeks, reading::Days,
    reading::Hours,    reading::Minutes, reading::Seconds, reading::ExactAge, reading::NextBirthday,
    reading::NextMilestone, reading::LunarDateField, reading::LunarBirthday};

void TestReading::whole_data()
{
    QTest::addColumn<QDateTime>("birth");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QStringList>("fields"); // the fields of `wholeFields`, in its order
    QTest::addColumn<int>("icon");
    // Where the spoken form is empty, the text shown serves for both. The rows that expect a
    // spoken form are those whose figure falls on the same day and gives a time.
    QTest::addColumn<QString>("figureHeard"); // the round figure as a screen reader hears it; "" for its text
    // 14:30:10 after midnight is 870 minutes and 52,210 seconds. The next round figures are 900
    // minutes at 15:00:00 and 60,000 seconds at 16:40:00, and the row shows the earlier one.
    QTest::newRow("started at 14:30:10")
        << QDateTime(QDate(2026, 12, 15), QTime(0, 0)) << QDateTime(QDate(2026, 12, 15), QTime(14, 30, 10))
        << QStringList{"Sagittaire", "Feu", "Loutre", "Turquoise", "1", "1", "0", "0", "0", "0", "14", "870", "52210",
                       "0 an, 0 mois, 0 jour", "aujourd'hui, naissance", "900 minutes, aujourd'hui à 15:00:00", "", ""}
        << 8 << "900 minutes, aujourd'hui à 15:00:00";
    // The rows count differently. The age takes elapsed time, 36 hours, so one whole day; the
    // birthday takes calendar dates, 31 December to 2 January, so J-2. The span counts are sizes
    // and stay positive before the birth.
    QTest::newRow("birth in the future")
        << QDateTime(QDate(2030, 1, 2), QTime(0, 0)) << QDateTime(QDate(2029, 12, 31), QTime(12, 0))
        << QStringList{"Capricorne", "Terre", "Loutre", "Grenat", "8", "7", "0", "0", "0", "1", "36", "2160", "129600",
                       "dans 1 jour", "mer. 02/01/2030, naissance, J-2", "aucun avant la naissance", "", ""}
        << 9 << "";
    // The birth falls at 18:00 and the clock stands 12 hours later, at 720 minutes. 800 minutes
    // are reached 13 h 20 min after the birth, at 07:20:00, ahead of 50,000 seconds at 07:53:20.
    QTest::newRow("across the origin")
        << QDateTime(QDate(1899, 12, 29), QTime(18, 0)) << QDateTime(QDate(1899, 12, 30), QTime(6, 0))
        << QStringList{"Capricorne", "Terre", "Loutre", "Turquoise", "5", "5", "0", "0", "0", "0", "12", "720", "43200",
                       "0 an, 0 mois, 0 jour", "sam. 29/12/1900, 1 an, J-364", "800 minutes, aujourd'hui à 07:20:00", "", ""}
        << 9 << "800 minutes, aujourd'hui à 07:20:00";
    // At the last moment of the calendar neither a birthday nor a round figure is still to come,
    // so both rows say so with a text and don't raise. The personal year is 9+9+9+9+1+1 = 38, then
    // 11, then 2.
    QTest::newRow("the whole calendar")
        << QDateTime(QDate(1, 1, 1), QTime(0, 0)) << QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999))
        << QStringList{"Capricorne", "Terre", "Loutre", "Grenat", "3", "2", "9998", "119985", "521722",
                       "3652058", "87649415", "5258964959", "315537897599",
                       "9998 ans, 11 mois, 30 jours", "après le 31/12/9999", "après le 31/12/9999", "", ""}
        << 9 << "";
}

void TestReading::whole()
{
    QFETCH(QDateTime, birth);
    QFETCH(QDateTime, now);
    QFETCH(QStringList, fields);
    QFETCH(int, icon);
    QFETCH(QString, figureHeard);
    QList<QList<int>> asked;
    // Records the dates it is asked for. The last check of the slot thereby proves that the table
    // is read once per reading, and for the birth's date, not for the clock's.
    const auto lookup = [&asked](const reading::CivilDate &d) {
        asked.append({d.year, d.month, d.day});
        return reading::ChineseSign{QStringLiteral("signe"), QStringLiteral("élément")};
    };
    reading::Reading r;
    reading::readInto(r, momentOf(birth), momentOf(now), {lookup, {}, {}, {}, {}, {}, {}});
    // `filled` counts the fields written so far, so it equals FieldCount only once the reading has
    // run to its end.
    QCOMPARE(r.filled, int(reading::FieldCount));
    QCOMPARE(r.inWords[reading::NextMilestone], figureHeard);
    QCOMPARE(r.text[reading::ChineseSignField], QStringLiteral("signe"));
    QCOMPARE(r.text[reading::ChineseElement], QStringLiteral("élément"));
    QStringList shown;
    // Collected into one list first, so a mismatch is reported with its position in wholeFields.
    for (const reading::Field f : wholeFields)
        shown << r.text[f];
    QCOMPARE(shown, fields);
    QCOMPARE(r.signNumber - 1, icon);
    QCOMPARE(asked, (QList<QList<int>>{{birth.date().year(), birth.date().month(), birth.date().day()}}));
}

void TestReading::failingStepKeepsEarlierFields()
{
    reading::Reading r;
    // Marks all the texts beforehand: after the failure, a field that still says "avant" was not
    // reached.
    r.text.fill(QStringLiteral("avant"));
    const auto failing = [](const reading::CivilDate &) -> reading::ChineseSign { throw std::runtime_error("table"); };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             reading::readInto(r, momentOf(at(1990, 7, 15, 8, 30)), moments::MomentAt(2025, 12, 9, 12, 0, 0, 0),
                                               {failing, {}, {}, {}, {}, {}, {}}));
    QCOMPARE(r.filled, 2); // the western sign and element, written before the Chinese step
    QCOMPARE(r.text[reading::Sign], QStringLiteral("Cancer"));
    // Seeing the marker here shows that a failed reading leaves later fields as they were; it
    // doesn't clear them. A caller has to go by `filled` to know which texts belong to the new
    // birth.
    QCOMPARE(r.text[reading::Years], QStringLiteral("avant"));
    // A birth before year 1 fails as it is read from the inputs, before any field.
    reading::Reader reader;
    QVERIFY_THROWS_EXCEPTION(moments::EConvertError,
                             reader.read(r, QDate(0, 1, 1), QTime(0, 0), moments::MomentAt(2025, 12, 9, 12, 0, 0, 0)));
    // `filled` was 2 from the reading before. It must be back at 0 although the inputs themselves
    // were refused, or the old fields would pass for fields of this birth.
    QCOMPARE(r.filled, 0);
}

// The window sizes each field from its possible texts: every text a
// reading shows must be one of them, or for a count no longer than the
// longest.
void TestReading::sizingCoversEveryReading()
{
    // The first function names the sign of a date; the next two list all signs and all elements,
    // from which possibleTexts draws for the Chinese fields. The remaining members stay empty.
    const reading::ChineseLookup chinese{
        [](const reading::CivilDate &d) {
            // 2023 gives "signe 1" and 2024 "signe 0", so the two years walked below meet both
            // names of the list.
            return reading::ChineseSign{QStringLiteral("signe %1").arg(d.year % 2), QStringLiteral("élément")};
        },
        [] { return QStringList{QStringLiteral("signe 0"), QStringLiteral("signe 1")}; },
        [] { return QStringList{QStringLiteral("élément")}; }, {}, {}, {}, {}};
    const QList<int> counts{reading::Years, reading::Months, reading::Weeks, reading::Days,
                            reading::Hours, reading::Minutes, reading::Seconds};
    std::array<QStringList, reading::FieldCount> possible;
    for (int f = 0; f < reading::FieldCount; ++f) {
        possible[std::size_t(f)] = reading::possibleTexts(reading::Field(f), chinese);
        QVERIFY2(!possible[std::size_t(f)].isEmpty(), qPrintable(QString::number(f)));
    }
    QVERIFY(reading::possibleTexts(reading::ChineseSignField).isEmpty()); // no table, no names
    // The first moment puts the births in the future, the last one makes the counts as long as
    // these births allow, and 2025 shows everyday values.
    const moments::Moment nows[] = {moments::FirstMoment, moments::MomentAt(2025, 12, 9, 12, 0, 0, 0), moments::LastMoment};
    // A common year and a leap year together cover all days of birth, 29 February included.
    for (QDate d(2023, 1, 1); d.year() < 2025; d = d.addDays(1)) {
        for (const moments::Moment now : nows) {
            reading::Reading r;
            reading::readInto(r, momentOf(QDateTime(d, QTime(23, 59, 59, 999))), now, chinese);
            for (int f = 0; f < reading::FieldCount; ++f) {
                const QString &text = r.text[std::size_t(f)];
                const QStringList &texts = possible[std::size_t(f)];
                // Three rules, by kind of field. Counts are checked by length against the first
                // possible text, which must therefore be the longest. Fields from ExactAge on are
                // put together from parts and need only fit within one of the texts, or be empty.
                // The others must match a listed text exactly. The middle rule leans on the order
                // of the Field enum: a new composed field placed before ExactAge would be held to
                // an exact match.
                if (counts.contains(f))
                    QVERIFY2(text.size() <= texts.first().size(), qPrintable(text));
                else if (f >= reading::ExactAge)
                    QVERIFY2(text.isEmpty() || std::any_of(texts.begin(), texts.end(),
                                                           [&](const QString &w) { return fitsWithin(text, w); }),
                             qPrintable(QString::number(f) + u' ' + text));
                else
                    QVERIFY2(texts.contains(text), qPrintable(QString::number(f) + u' ' + text));
            }
        }
    }
}

void TestReading::dayRows_data()
{
    QTest::addColumn<QDateTime>("birth");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    // Kept as int because the "field" column is declared as int, and a row's values must have the
    // types of their columns.
    const int age = reading::ExactAge, next = reading::NextBirthday;
    // Eleven months lead to 29 January at 10:00. One second short of 28 February at 10:00 leaves
    // 29 whole days, not 30.
    QTest::newRow("age: 29 February, the day before its common-year anniversary")
        << at(2000, 2, 29, 10) << at(2001, 2, 28, 9, 59, 59) << age << "0 an, 11 mois, 29 jours";
    // A common year has no 29 February, so the anniversary falls on the 28th, at the time of
    // birth.
    QTest::newRow("age: 29 February, on 28 February at the birth time")
        << at(2000, 2, 29, 10) << at(2001, 2, 28, 10) << age << "1 an, 0 mois, 0 jour";
    // In a leap year the 28th is not yet the anniversary: three years and eleven months lead to 29
    // January, and 30 days more to the 28th.
    QTest::newRow("age: 29 February, a leap year's 28 February")
        << at(2000, 2, 29) << at(2004, 2, 28, 12) << age << "3 ans, 11 mois, 30 jours";
    QTest::newRow("age: 29 February, a leap year's 29 February")
        << at(2000, 2, 29) << at(2004, 2, 29) << age << "4 ans, 0 mois, 0 jour";
    // The same shortening applies to months: one month after 31 January is 28 February.
    QTest::newRow("age: born on the 31st, February's last day")
        << at(2023, 1, 31) << at(2023, 2, 28) << age << "0 an, 1 mois, 0 jour";
    // The month ends on 28 February, and 30 days follow up to 30 March.
    QTest::newRow("age: born on the 31st, 30 March")
        << at(2023, 1, 31) << at(2023, 3, 30, 12) << age << "0 an, 1 mois, 30 jours";
    // Months are counted from the day of birth, not from the shortened date before: two months
    // after 31 January is 31 March, not the 28th.
    QTest::newRow("age: born on the 31st, 31 March")
        << at(2023, 1, 31) << at(2023, 3, 31) << age << "0 an, 2 mois, 0 jour";
    QTest::newRow("age: 31 December to 1 January, before the birth time")
        << at(1999, 12, 31, 23) << at(2000, 1, 1, 22, 59, 59) << age << "0 an, 0 mois, 0 jour";
    // The day is completed at 23:00, the time of birth, not at midnight; the row before stands one
    // second short of it.
    QTest::newRow("age: 31 December to 1 January, at the birth time")
        << at(1999, 12, 31, 23) << at(2000, 1, 1, 23) << age << "0 an, 0 mois, 1 jour";
    QTest::newRow("age: birthday, before the birth time")
        << at(1990, 7, 15, 8, 30) << at(2027, 7, 15, 8, 29, 59) << age << "36 ans, 11 mois, 29 jours"; // June has 30 days
    QTest::newRow("age: birthday, at the birth time")
        << at(1990, 7, 15, 8, 30) << at(2027, 7, 15, 8, 30) << age << "37 ans, 0 mois, 0 jour";
    // Counted from the clock to the birth: two months from 16 December at 12:00 lead to 16
    // February, then 18 whole days to 6 March at 12:00. The half day left is dropped, and so are
    // years when there are none.
    QTest::newRow("age: a birth to come")
        << at(2027, 3, 7) << at(2026, 12, 16, 12) << age << "dans 2 mois, 18 jours";
    // Before 1900 a moment's time is added to a negative day count: on one
    // day, the later moment counts less.
    QTest::newRow("age: born before 1900, earlier the same day")
        << at(637, 12, 5, 0, 2, 19) << at(637, 12, 5, 17, 14, 40) << age << "0 an, 0 mois, 0 jour";
    // Here the birth is eight hours ahead. Less than a day is left, but the birth is still to
    // come, so the text keeps its "dans".
    QTest::newRow("age: born before 1900, later the same day")
        << at(1850, 6, 1, 17) << at(1850, 6, 1, 9) << age << "dans 0 jour";
    // Once there are years, the months are written even when they are 0.
    QTest::newRow("age: a birth years ahead")
        << at(2030, 1, 1) << at(2026, 12, 16) << age << "dans 3 ans, 0 mois, 16 jours";
    QTest::newRow("age: the last day of 9999")
        << at(1, 1, 1) << at(9999, 12, 31, 23, 59, 59) << age << "9998 ans, 11 mois, 30 jours";
    // 15 days left in December, then 31 + 28 + 31 + 30 + 31 + 30 and 15 in July make 211.
    QTest::newRow("birthday: 211 days ahead")
        << at(1990, 7, 15, 8, 30) << at(2026, 12, 16, 12) << next << "jeu. 15/07/2027, 37 ans, J-211";
    // The countdown goes by calendar dates: one second before midnight the birthday is still
    // "demain", not today.
    QTest::newRow("birthday: the day before")
        << at(1990, 7, 15, 8, 30) << at(2027, 7, 14, 23, 59, 59) << next << "jeu. 15/07/2027, 37 ans, demain";
    // The birthday holds for the whole date, so it shows 37 years from midnight on, while the
    // exact age waits for the time of birth at 08:30.
    QTest::newRow("birthday: today, before the birth time")
        << at(1990, 7, 15, 8, 30) << at(2027, 7, 15) << next << "aujourd'hui, 37 ans";
    QTest::newRow("birthday: today, after the birth time")
        << at(1990, 7, 15, 8, 30) << at(2027, 7, 15, 23, 59, 59) << next << "aujourd'hui, 37 ans";
    // From 16 July 2027 to 15 July 2028 are 365 days and not 364, because 29 February 2028 lies
    // between.
    QTest::newRow("birthday: the day after")
        << at(1990, 7, 15, 8, 30) << at(2027, 7, 16) << next << "sam. 15/07/2028, 38 ans, J-365";
    QTest::newRow("birthday: 29 February in a common year")
        << at(2000, 2, 29) << at(2001, 2, 1) << next << "mer. 28/02/2001, 1 an, J-27";
    QTest::newRow("birthday: 29 February in a leap year")
        << at(2000, 2, 29) << at(2004, 2, 28) << next << "dim. 29/02/2004, 4 ans, demain";
    // The month's length is the birthday's year's: in a leap year after 29
    // February, the next one falls in a common year.
    QTest::newRow("birthday: 29 February, after it in a leap year")
        << at(2000, 2, 29) << at(2028, 3, 1) << next << "mer. 28/02/2029, 29 ans, J-364";
    // The shortened date is a full birthday: the row says today on the 28th and doesn't wait for 1
    // March.
    QTest::newRow("birthday: 29 February, on the 28th of a common year")
        << at(2000, 2, 29) << at(2027, 2, 28) << next << "aujourd'hui, 27 ans";
    QTest::newRow("birthday: over 31 December")
        << at(1990, 1, 1) << at(2026, 12, 31) << next << "ven. 01/01/2027, 37 ans, demain";
    // A birth ahead is itself the next date, written "naissance" in place of an age, and the
    // countdown leads to it.
    QTest::newRow("birthday: a birth to come is the birth")
        << at(2027, 3, 7) << at(2026, 12, 16) << next << "dim. 07/03/2027, naissance, J-81";
    QTest::newRow("birthday: born today")
        << at(2026, 12, 16, 20) << at(2026, 12, 16, 8) << next << "aujourd'hui, naissance";
    QTest::newRow("birthday: on 31/12/9999")
        << at(2000, 12, 31) << at(9999, 12, 30) << next << "ven. 31/12/9999, 7999 ans, demain";
    // The next 1 June would fall in the year 10000, outside the calendar.
    QTest::newRow("birthday: past 31/12/9999")
        << at(2000, 6, 1) << at(9999, 12, 30) << next << "après le 31/12/9999";
    QTest::newRow("round figure: a birth to come")
        << at(2027, 3, 7) << at(2026, 12, 16) << int(reading::NextMilestone) << "aucun avant la naissance";
    // After 30 days the counts are 720 hours, 43,200 minutes and 2,592,000 seconds. Even the
    // nearest round figures, 800 hours among them, come after the last day of 9999.
    QTest::newRow("round figure: none before 31/12/9999")
        << at(9999, 12, 1) << at(9999, 12, 31) << int(reading::NextMilestone) << "après le 31/12/9999";
}

void TestReading::dayRows()
{
    QFETCH(QDateTime, birth);
    QFETCH(QDateTime, now);
    QFETCH(int, field);
    QFETCH(QString, text);
    const reading::Reading r = readAt(birth, now);
    QCOMPARE(r.text[std::size_t(field)], text);
    // An empty row says why.
    QCOMPARE(r.tip[std::size_t(field)].isEmpty(), field == reading::ExactAge);
}

void TestReading::roundFigureAtItsSecond_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("seconds");
    // Born 15/07/1990 at 08:30: a billion seconds on 23/03/2022 at 10:16:40.
    QTest::newRow("one second before") << at(2022, 3, 23, 10, 16, 39)
                                       << "1\u202F000\u202F000\u202F000 secondes, aujourd'hui à 10:16:40" << "999999999";
    // On the very second the billion counts as reached, and the next figure takes its place. 400
    // months are span months of 30.4375 days: 12,175 days after the birth, on 14/11/2023.
    QTest::newRow("at the second") << at(2022, 3, 23, 10, 16, 40) << "400 mois, mar. 14/11/2023" << "1000000000";
    // Within the next day the row gives the time: from one day before to
    // the second, "demain" until midnight.
    QTest::newRow("a day before") << at(2022, 3, 22, 10, 16, 40)
                                  << "1\u202F000\u202F000\u202F000 secondes, mer. 23/03/2022" << "999913600";
    // 86,399 seconds are left, so the time appears. At exactly 86,400, in the row before, the date
    // is still shown.
    QTest::newRow("within the day, tomorrow") << at(2022, 3, 22, 10, 16, 41)
                                              << "1\u202F000\u202F000\u202F000 secondes, demain à 10:16:40"
                                              << "999913601";
    QTest::newRow("tomorrow, last second") << at(2022, 3, 22, 23, 59, 59)
                                           << "1\u202F000\u202F000\u202F000 secondes, demain à 10:16:40"
                                           << "999962999";
    // The figure stays the same and only the word changes at midnight, so a kept row can't simply
    // last until the figure is reached.
    QTest::newRow("midnight, today") << at(2022, 3, 23, 0, 0, 0)
                                     << "1\u202F000\u202F000\u202F000 secondes, aujourd'hui à 10:16:40"
                                     << "999963000";
}

void TestReading::roundFigureAtItsSecond()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, figure);
    QFETCH(QString, seconds);
    const QDateTime birth = at(1990, 7, 15, 8, 30);
    // The same through a reader that kept the second before.
    reading::Reader reader;
    // Primes the reader one second earlier, so that in the rows at a turn it holds a text that is
    // no longer right.
    readAt(birth, now.addSecs(-1), {}, &reader);
    // The null pointer makes readAt read afresh, the second pass goes through the primed reader.
    // The cast gives both entries of the list the same type.
    for (reading::Reader *m : {static_cast<reading::Reader *>(nullptr), &reader}) {
        const reading::Reading r = readAt(birth, now, {}, m);
        QCOMPARE(r.text[reading::NextMilestone], figure);
        QCOMPARE(r.text[reading::Seconds], seconds);
    }
    const QStringList lines = readAt(birth, now).tip[reading::NextMilestone].split(u'\n');
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[0], QStringLiteral("40 ans : lun. 15/07/2030 à 08:30:00"));
    // 20,000,000 minutes are 13,888 days, 21 h and 20 min. Added to 08:30, they end at 05:50 the
    // next morning.
    QCOMPARE(lines[5], QStringLiteral("20\u202F000\u202F000 minutes : lun. 24/07/2028 à 05:50:00"));
}

void TestReading::lunarRows_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<std::optional<reading::LunarDay>>("born"); // what the calendar reads the birth as
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("anniversary");
    const QDateTime now = at(2026, 12, 16);
    // The third member marks a leap month, which repeats the number of a month and so must be told
    // apart in the text: "5e mois intercalaire".
    QTest::newRow("leap month") << now << std::optional(reading::LunarDay{1990, 5, true, 23})
                                << "23e jour du 5e mois intercalaire" << "lun. 01/03/2027, J-75";
    QTest::newRow("first day") << now << std::optional(reading::LunarDay{1990, 1, false, 1})
                               << "1er jour du 1er mois" << "lun. 01/03/2027, J-75";
    // At 23:00 the day still counts as the anniversary: like the birthday, this row goes by the
    // date.
    QTest::newRow("the anniversary today") << at(2027, 3, 1, 23) << std::optional(reading::LunarDay{1990, 11, false, 30})
                                           << "30e jour du 11e mois" << "aujourd'hui";
    QTest::newRow("outside the calendar") << now << std::optional<reading::LunarDay>() << "hors calendrier (test)"
                                          << "hors calendrier (test)";
}

void TestReading::lunarRows()
{
    QFETCH(QDateTime, now);
    QFETCH(std::optional<reading::LunarDay>, born);
    QFETCH(QString, date);
    QFETCH(QString, anniversary);
    reading::ChineseLookup chinese;
    // Answers for the birth's date alone. Were another date asked for, the row would read as
    // outside the calendar and fail.
    chinese.lunarDayOf = [&](const reading::CivilDate &d) {
        return d == reading::CivilDate{1990, 6, 15} ? born : std::nullopt;
    };
    // Every anniversary on 1 March 2027, for the test.
    chinese.lunarAnniversary = [](const reading::LunarDay &, const reading::CivilDate &) {
        return std::optional(reading::CivilDate{2027, 3, 1});
    };
    chinese.lunarRange = QStringLiteral("hors du calendrier");
    chinese.lunarOutside = QStringLiteral("hors calendrier (test)");
    const reading::Reading r = readAt(at(1990, 6, 15, 8), now, chinese);
    QCOMPARE(r.text[reading::LunarDateField], date);
    QCOMPARE(r.text[reading::LunarBirthday], anniversary);
    // With no lunar day, both rows show the short text of the lookup, and their tips give its
    // range.
    if (!born) {
        QCOMPARE(r.tip[reading::LunarDateField], chinese.lunarRange);
        QCOMPARE(r.tip[reading::LunarBirthday], chinese.lunarRange);
    }
}

// Through one reader, as the window reads, each
// day-level row still turns at its second.
void TestReading::dayRowsFollowTheClock()
{
    // Declared outside the loop, so that what it keeps at one step is there at the next; a reader
    // per step would test only fresh readings.
    reading::Reader reader;
    const QDateTime birth = at(1990, 7, 15, 8, 30);
    const struct {
        QDateTime now;
        const char *age, *next;
    } steps[] = {
        {at(2027, 7, 14, 23, 59, 59), "36 ans, 11 mois, 29 jours", "jeu. 15/07/2027, 37 ans, demain"},
        {at(2027, 7, 15, 0, 0, 0), "36 ans, 11 mois, 29 jours", "aujourd'hui, 37 ans"},
        {at(2027, 7, 15, 8, 29, 59), "36 ans, 11 mois, 29 jours", "aujourd'hui, 37 ans"},
        {at(2027, 7, 15, 8, 30, 0), "37 ans, 0 mois, 0 jour", "aujourd'hui, 37 ans"},
        {at(2027, 7, 16, 0, 0, 0), "37 ans, 0 mois, 0 jour", "sam. 15/07/2028, 38 ans, J-365"},
        {at(2027, 7, 15, 8, 29, 59), "36 ans, 11 mois, 29 jours", "aujourd'hui, 37 ans"}, // the clock set back
    };
    // The two rows turn at different seconds, the birthday at midnight and the age at 08:30. The
    // last step goes back below a turn already passed and must undo it.
    for (const auto &step : steps) {
        const reading::Reading r = readAt(birth, step.now, {}, &reader);
        QCOMPARE(r.text[reading::ExactAge], QString::fromUtf8(step.age));
        QCOMPARE(r.text[reading::NextBirthday], QString::fromUtf8(step.next));
    }
    // Another birth at the same moment is read afresh.
    QCOMPARE(readAt(at(1990, 7, 16, 8, 30), at(2027, 7, 15, 8, 30), {}, &reader).text[reading::ExactAge],
             QStringLiteral("36 ans, 11 mois, 29 jours"));
}

void TestReading::dayRowsInEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *name : {"fr_FR", "en_US", "de_DE", "C"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The rows are French whatever the regional settings: weekdays, digit
// groups and dates alike.
void TestReading::dayRowsInEveryLocale()
{
    QFETCH(QString, locale);
    // A default QLocale is a copy of the current default, kept here to be put back.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const reading::Reading r = readAt(at(1990, 7, 15, 8, 30), at(2026, 12, 16, 12));
    // Put back before the checks, since a failing QCOMPARE leaves the slot at once and the later
    // slots would run under the row's locale.
    QLocale::setDefault(before);
    QCOMPARE(r.text[reading::ExactAge], QStringLiteral("36 ans, 5 mois, 1 jour"));
    QCOMPARE(r.text[reading::NextBirthday], QStringLiteral("jeu. 15/07/2027, 37 ans, J-211"));
    QCOMPARE(r.tip[reading::NextBirthday], QStringLiteral("Jeudi 15 juillet 2027 : 37 ans, dans 211 jours"));
    QCOMPARE(r.text[reading::NextMilestone], QStringLiteral("20\u202F000\u202F000 minutes, lun. 24/07/2028"));
}

// The next round figure: one digit then zeros, past the count, at least 10
// years or 100 of another unit; where the count is a digit then zeros, the
// next digit (10 is 1·10, 1000 is 1·10³).
void TestReading::roundFigures_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<qlonglong>("count");
    QTest::addColumn<qlonglong>("next");
    using anniversaries::Unit;
    // The least figure for years is 10, so a count of 0 already has one ahead.
    QTest::newRow("no year yet") << int(Unit::Years) << 0LL << 10LL;
    QTest::newRow("9 years") << int(Unit::Years) << 9LL << 10LL;
    // A round figure just reached is not its own next one; the result must be greater than the
    // count.
    QTest::newRow("10 years") << int(Unit::Years) << 10LL << 20LL;
    QTest::newRow("99 seconds") << int(Unit::Seconds) << 99LL << 100LL;
    QTest::newRow("100 seconds") << int(Unit::Seconds) << 100LL << 200LL;
    // After the digit 9 the figure gains a zero: 1000, not 900 or 9000.
    QTest::newRow("999 seconds") << int(Unit::Seconds) << 999LL << 1000LL;
    QTest::newRow("1000 seconds") << int(Unit::Seconds) << 1000LL << 2000LL;
    QTest::newRow("9 999 999 minutes") << int(Unit::Minutes) << 9'999'999LL << 10'000'000LL;
    QTest::newRow("10 000 000 minutes") << int(Unit::Minutes) << 10'000'000LL << 20'000'000LL;
}

void TestReading::roundFigures()
{
    QFETCH(int, unit);
    QFETCH(qlonglong, count);
    QFETCH(qlonglong, next);
    // The unit travels through the table as an int and is turned back into the enum here.
    QCOMPARE(qlonglong(anniversaries::nextRoundFigure(anniversaries::Unit(unit), count)), next);
}

// The days left, short and in full, at the words' edges.
void TestReading::countdowns_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("shortText");
    QTest::addColumn<QString>("fullText");
    QTest::newRow("today") << 0 << "aujourd'hui" << "aujourd'hui";
    // Only 0 and 1 have words of their own; from 2 on the short form is "J-" and the number, the
    // full one "dans ... jours".
    QTest::newRow("one day") << 1 << "demain" << "demain";
    QTest::newRow("two days") << 2 << "J-2" << "dans 2 jours";
    QTest::newRow("a year") << 365 << "J-365" << "dans 365 jours";
}

void TestReading::countdowns()
{
    QFETCH(int, days);
    QFETCH(QString, shortText);
    QFETCH(QString, fullText);
    QCOMPARE(anniversaries::countdown(days), shortText);
    QCOMPARE(anniversaries::countdownInFull(days), fullText);
}

// A clock set back before the moment the round figure was read from: the
// row reads it again, not the figure kept for later moments.
void TestReading::roundFigureAfterClockSetBack()
{
    const QDateTime birth = at(1990, 7, 15, 8, 30);
    reading::Reader reader;
    // A billion seconds at 10:16:40 on 23/03/2022.
    QCOMPARE(readAt(birth, at(2022, 3, 23, 10, 16, 41), {}, &reader).text[reading::NextMilestone],
             QStringLiteral("400 mois, mar. 14/11/2023"));
    // The reader now holds 400 months, read at 10:16:41. Lying in the future is not enough for a
    // kept figure to be right: two seconds earlier the billion is ahead again and comes first.
    QCOMPARE(readAt(birth, at(2022, 3, 23, 10, 16, 39), {}, &reader).text[reading::NextMilestone],
             QStringLiteral("1\u202F000\u202F000\u202F000 secondes, aujourd'hui à 10:16:40"));
}

// The exact age at the edge of a birth still to come: to come until its
// very millisecond, reached at it.
void TestReading::exactAgeAtTheBirthMoment()
{
    const QDateTime birth(QDate(2027, 3, 7), QTime(8, 30));
    QCOMPARE(readAt(birth, birth).text[reading::ExactAge], QStringLiteral("0 an, 0 mois, 0 jour"));
    // One millisecond before the birth, not a whole day is left, so "dans 0 jour" and "0 an, 0
    // mois, 0 jour" differ only by which side of the moment the clock is on.
    QCOMPARE(readAt(birth, birth.addMSecs(-1)).text[reading::ExactAge], QStringLiteral("dans 0 jour"));
}

void TestReading::keptEqualsFresh_data()
{
    // The two lists go in pairs: the clock at an index is read with the birth at the same index,
    // so they must have the same length.
    QTest::addColumn<QList<QDateTime>>("births");
    QTest::addColumn<QList<QDateTime>>("clocks");
    const QDateTime born = at(1990, 7, 15, 8, 30);
    const auto seconds = [](const QDateTime &from, int count) {
        QList<QDateTime> list;
        for (int i = 0; i < count; ++i)
            list << from.addSecs(i);
        return list;
    };
    // The parentheses make a list of n copies of b, one for each clock.
    const auto same = [](const QDateTime &b, qsizetype n) { return QList<QDateTime>(n, b); };
    // Six seconds around each turn, 23:59:57 to 00:00:02 and 08:29:57 to 08:30:02, so each text is
    // kept for some steps before it has to change.
    QList<QDateTime> clocks = seconds(at(2027, 7, 14, 23, 59, 57), 6) + seconds(at(2027, 7, 15, 8, 29, 57), 6);
    QTest::newRow("forward over midnight and the birth time") << same(born, clocks.size()) << clocks;
    // Passes the billion at 10:16:40, then goes on a day later, once that figure is well past.
    clocks = seconds(at(2022, 3, 23, 10, 16, 38), 5) + seconds(at(2022, 3, 24, 10, 16, 38), 2);
    QTest::newRow("forward over a round figure") << same(born, clocks.size()) << clocks;
    clocks = {at(2026, 12, 16, 12), at(2027, 7, 15, 8, 30), at(2099, 1, 1), at(9999, 12, 31, 23, 59, 59)};
    QTest::newRow("jumps forward") << same(born, clocks.size()) << clocks;
    // Goes back over a birthday, a round figure and the birth itself, down to the first day of the
    // calendar, where the whole life is still ahead.
    clocks = {at(2027, 7, 16), at(2027, 7, 15, 8, 29, 59), at(2022, 3, 23, 10, 16, 41), at(2022, 3, 23, 10, 16, 39),
              at(1990, 7, 15, 8, 29, 59), at(1990, 7, 15, 8, 30), at(1, 1, 1)};
    QTest::newRow("back") << same(born, clocks.size()) << clocks;
    // A birth to come over its time of day: the day rows turn just after it.
    const QDateTime ahead = at(2030, 6, 15, 8, 30);
    // At 08:30:00 two days before, exactly two days are left; at 08:30:01 only one whole day is.
    // The turn thus comes a second after the time of day, not on it as for a birth in the past.
    clocks = seconds(at(2030, 6, 13, 8, 29, 58), 4) + seconds(at(2030, 6, 14, 8, 29, 58), 4)
        + seconds(at(2030, 6, 15, 8, 29, 58), 4);
    QTest::newRow("a birth to come, over its time of day") << same(ahead, clocks.size()) << clocks;
    // The clock stands still, so only the change of birth can tell the reader to read again. One
    // birth differs by a single minute, and the first returns at the end, after others have been
    // kept.
    const QList<QDateTime> births{born, born.addSecs(60), at(2000, 2, 29), at(2030, 1, 1), born};
    QTest::newRow("another birth, the clock still") << births << same(at(2026, 12, 17, 10), births.size());
}

// A reader that keeps what it may reads as a fresh reading does, field by
// field, over clocks that go forward, jump and go back, and other births.
void TestReading::keptEqualsFresh()
{
    QFETCH(QList<QDateTime>, births);
    QFETCH(QList<QDateTime>, clocks);
    // A lunar calendar by an independent rule: the Gregorian day, month
    // and year, the anniversary the next day of that day number.
    reading::ChineseLookup chinese;
    chinese.signOf = [](const reading::CivilDate &d) { return reading::ChineseSign{QString::number(d.year % 12), {}}; };
    chinese.lunarDayOf = [](const reading::CivilDate &d) {
        return std::optional(reading::LunarDay{d.year, d.month, false, d.day});
    };
    chinese.lunarAnniversary = [](const reading::LunarDay &b, const reading::CivilDate &from) {
        QDate d(from.year, from.month, from.day);
        // Starts at `from` itself, so a day with the right number is its own anniversary. The
        // search ends because a day number up to 31 turns up again within two months.
        while (d.day() != b.day)
            d = d.addDays(1);
        return std::optional(reading::CivilDate{d.year(), d.month(), d.day()});
    };
    reading::Reader reader(chinese);
    for (qsizetype step = 0; step < clocks.size(); ++step) {
        // Read with the table given to the reader above; the fresh reading below must get the same
        // table, or the Chinese and lunar rows would differ for that reason alone.
        const reading::Reading kept = readAt(births[step], clocks[step], {}, &reader);
        const reading::Reading fresh = readAt(births[step], clocks[step], chinese);
        const QByteArray where = clocks[step].toString(Qt::ISODate).toUtf8();
        QCOMPARE(kept.filled, int(reading::FieldCount));
        // All fields are compared, with their tips, so a field added to the enum is covered here
        // without a change.
        for (int f = 0; f < reading::FieldCount; ++f) {
            QVERIFY2(kept.text[std::size_t(f)] == fresh.text[std::size_t(f)], where + " field " + QByteArray::number(f));
            QVERIFY2(kept.tip[std::size_t(f)] == fresh.tip[std::size_t(f)], where + " tip " + QByteArray::number(f));
        }
        QCOMPARE(kept.signNumber, fresh.signNumber);
    }
}

// The separators a conversion error is written with, from the locale's
// short date and long time.
void TestReading::separatorsOfLocales_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("fr_FR") << "fr_FR" << "/" << ":" << ",";
    QTest::newRow("de_DE") << "de_DE" << "." << ":" << ",";
    QTest::newRow("en_US") << "en_US" << "/" << ":" << ".";
}

void TestReading::separatorsOfLocales()
{
    QFETCH(QString, locale);
    const moments::Separators s = reading::separatorsOf(QLocale(locale));
    // QTEST compares with the column of that name in the current row, so these three need no
    // QFETCH. The separators are std::string and are read as UTF-8.
    QTEST(QString::fromStdString(s.date), "date");
    QTEST(QString::fromStdString(s.time), "time");
    QTEST(QString::fromStdString(s.decimal), "decimal");
}

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestReading)
#include "tst_reading.moc"
