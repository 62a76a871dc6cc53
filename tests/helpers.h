// Small helpers shared by the window tests.
#pragma once

#include "calculators.h"
#include "chinese/yeartable.h"
#include "mainform.h"
#include "moments/moments.h"

#include <QDateTime>
#include <QDateEdit>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

template <class T>
T *child(QObject *parent, const char *name)
{
    T *c = parent->findChild<T *>(QLatin1String(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}

inline moments::TDateTime moment(const QDateTime &x)
{
    return moments::EncodeMoment(x.date().year(), x.date().month(), x.date().day(), x.time().hour(),
                                 x.time().minute(), x.time().second(), x.time().msec());
}

inline QString field(QObject *form, const char *name)
{
    return child<QLineEdit>(form, name)->text();
}

// The seven age counts as shown, years first.
inline QStringList ageCounts(QObject *form)
{
    QStringList counts;
    for (const char *name : {"lblYear", "lblMonth", "lblWeek", "lblDay", "lblHour", "lblMinute", "lblSecond"})
        counts << field(form, name);
    return counts;
}

// A window whose clock reads `*now`; the tests move the clock by writing it.
inline std::unique_ptr<TMainForm> makeForm(std::shared_ptr<moments::TDateTime> now,
                                           Platform platform = Platform::Linux)
{
    TMainForm::Environment env;
    env.platform = platform;
    env.now = [now] { return *now; };
    return std::make_unique<TMainForm>(env);
}

// The year table's rows, parsed from the program's row literals.
struct ChineseRow {
    QDate start, end;
    QString element, sign;
};

inline const QList<ChineseRow> &chineseRows()
{
    static const QList<ChineseRow> rows = [] {
        static const QRegularExpression re(
            QStringLiteral("^'(\\d{4}-\\d\\d-\\d\\d)', '(\\d{4}-\\d\\d-\\d\\d)', '(\\w+)', '(\\w+)'$"));
        QList<ChineseRow> list;
        for (const char *literal : chinese::RowLiterals) {
            const auto m = re.match(QLatin1String(literal));
            if (!m.hasMatch())
                qFatal("malformed row %s", literal);
            list.append({QDate::fromString(m.captured(1), Qt::ISODate),
                         QDate::fromString(m.captured(2), Qt::ISODate), m.captured(3), m.captured(4)});
        }
        return list;
    }();
    return rows;
}

// Chinese sign and element of a birth date, computed apart from the window:
// a scan of the parsed rows, else the year rule (January counts with the year before).
inline QPair<QString, QString> expectedChinese(const QDate &d)
{
    static const QHash<QString, QString> names{
        {"Monkey", "Singe"}, {"Rooster", "Coq"}, {"Dog", "Chien"}, {"Boar", "Cochon"}, {"Rat", "Rat"},
        {"Ox", "Buffle"}, {"Tiger", "Tigre"}, {"Rabbit", "Chat"}, {"Dragon", "Dragon"}, {"Snake", "Serpent"},
        {"Horse", "Cheval"}, {"Sheep", "Bouc"}, {"Metal", QStringLiteral("Métal")}, {"Water", "Eau"},
        {"Wood", "Bois"}, {"Fire", "Feu"}, {"Earth", "Terre"}};
    for (const ChineseRow &r : chineseRows()) {
        if (r.start <= d && d <= r.end)
            return {names[r.sign], names[r.element]};
    }
    static const char *const byYear[] = {"Monkey", "Rooster", "Dog", "Boar", "Rat", "Ox",
                                         "Tiger", "Rabbit", "Dragon", "Snake", "Horse", "Sheep"};
    static const char *const elements[] = {"Metal", "Water", "Wood", "Fire", "Earth"};
    const int y = d.month() == 1 ? d.year() - 1 : d.year();
    return {names[QLatin1String(byYear[y % 12])], names[QLatin1String(elements[y % 10 / 2])]};
}

// Every field of the window against a computation from the inputs' values
// and `now`; returns the first difference, or an empty text.
inline QString checkFields(QObject *form, const QDateTime &now)
{
    const QDate b = child<QDateEdit>(form, "Datepiker")->date();
    const QTime t = child<QTimeEdit>(form, "TimePicker")->time();
    const QDateTime birth(b, t, Qt::UTC);
    const qint64 ms = std::abs(birth.msecsTo(QDateTime(now.date(), now.time(), Qt::UTC)));
    const int sign = calc::zodiacSignNumber(b.month(), b.day());
    const auto chineseSign = expectedChinese(b);
    const QList<QPair<const char *, QString>> expected{
        {"lblYear", QString::number(ms / 31'557'600'000LL)},
        {"lblMonth", QString::number(ms / 2'629'800'000LL)},
        {"lblWeek", QString::number(ms / 604'800'000LL)},
        {"lblDay", QString::number(ms / 86'400'000LL)},
        {"lblHour", QString::number(ms / 3'600'000LL)},
        {"lblMinute", QString::number(ms / 60'000LL)},
        {"lblSecond", QString::number(ms / 1000)},
        {"lblSign", calc::zodiacSignName(sign - 1)},
        {"lblElement", calc::zodiacElementName((sign - 1) % 4)},
        {"lblChineseSign", chineseSign.first},
        {"lblChineseElement", chineseSign.second},
        {"lblIndian", calc::indianSign(b.month(), b.day())},
        {"lblStone", calc::birthStone(b.month())},
        {"lblLifePath", QString::number(calc::numerologyNumber(b.year(), b.month(), b.day()))},
        {"lblPersonnalYear", QString::number(calc::numerologyNumber(now.date().year(), b.month(), b.day()))},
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
