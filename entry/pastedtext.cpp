// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "pastedtext.h"
#include "dateformat.h"

#include <QRegularExpression>

#include <QList>
#include <QStringList>

#include <utility>

using namespace Qt::StringLiterals;

namespace pasted {
namespace {

// Where the longest of `names` stands in `text`; its value is its index
// modulo `count`, 1-based. Position -1 when none is there.
struct NameFound {
    qsizetype at = -1, length = 0;
    int value = 0;
};

NameFound findName(const QString &text, const QStringList &names, int count)
{
    NameFound best;
    for (qsizetype n = 0; n < names.size(); ++n) {
        const qsizetype at = names[n].isEmpty() ? -1 : text.indexOf(names[n], 0, Qt::CaseInsensitive);
        if (at >= 0 && names[n].size() > best.length)
            best = {at, names[n].size(), static_cast<int>(n % count) + 1};
    }
    return best;
}

// Every name a month (or a weekday) takes in `locale`, in four lists of `count`.
QStringList namesOf(bool months, const QLocale &locale)
{
    QStringList names;
    const int count = months ? 12 : 7;
    for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
        for (int n = 1; n <= count; ++n)
            names << (months ? locale.monthName(n, type) : locale.dayName(n, type));
        for (int n = 1; n <= count; ++n)
            names << (months ? locale.standaloneMonthName(n, type) : locale.standaloneDayName(n, type));
    }
    return names;
}

bool isNumericField(const entry::FormatField &field)
{
    return !field.quoted && QStringList{u"d"_s, u"dd"_s, u"M"_s, u"MM"_s, u"yy"_s, u"yyyy"_s}.contains(field.text);
}

// The runs of digits of `text` (any script): their positions and lengths.
QList<std::pair<qsizetype, qsizetype>> digitRuns(const QString &text)
{
    QList<std::pair<qsizetype, qsizetype>> runs;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i;
        while (end < text.size() && text[end].isDigit())
            ++end;
        if (end > i)
            runs.append({i, end - i});
        i = end > i ? end : i + 1;
    }
    return runs;
}

} // namespace

QString asciiDigits(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
        if (QChar::category(c) == QChar::Number_DecimalDigit)
            out += QChar(u'0' + QChar::digitValue(c));
        else
            out += QString::fromUcs4(&c, 1);
        if (c > 0xffff)
            ++i;
    }
    return out;
}

QDate byNames(const QString &text, const QString &format, const QLocale &locale)
{
    QString t = asciiDigits(text), f;
    int weekday = 0;
    const QChar placeholder(0xE000); // stands where the weekday's name stood
    for (const entry::FormatField &run : entry::formatFields(format)) {
        const QChar c = run.text.front();
        if (!run.isName()) {
            f += run.text;
            continue;
        }
        const NameFound name = findName(t, namesOf(c == u'M', locale), c == u'M' ? 12 : 7);
        if (name.at < 0)
            return {};
        if (c == u'M') {
            t.replace(name.at, name.length, QString::number(name.value));
            f += u'M';
        } else {
            weekday = name.value;
            t.replace(name.at, name.length, placeholder);
            f += u'\'' + QString(placeholder) + u'\'';
        }
    }
    const QDate d = QLocale::c().toDate(t, f);
    return d.isValid() && (!weekday || d.dayOfWeek() == weekday) ? d : QDate();
}

namespace {

// The latest year ending in `lastTwo` (0..99) that is not after `currentYear`.
int latestYear(int lastTwo, int currentYear)
{
    return currentYear - ((currentYear % 100 - lastTwo + 100) % 100);
}

// The years a two-digit year may be, latest first: this century's may fall
// after today, and 29 February is in 2000 but not in 1900 (within four
// centuries a leap year comes).
QList<int> yearsEndingIn(int lastTwo, const QDate &today)
{
    QList<int> years;
    for (int year = latestYear(lastTwo, today.year()); year >= 1 && years.size() < 5; year -= 100)
        years << year;
    return years;
}

} // namespace

QDate latestDate(int lastTwo, int month, int day, const QDate &today)
{
    for (const int year : yearsEndingIn(lastTwo, today)) {
        if (const QDate d(year, month, day); d.isValid() && d <= today)
            return d;
    }
    return {};
}

QDate withFullYear(const QString &text, const QString &format, const QLocale &locale, const QDate &today)
{
    // The year is the text's n-th run of digits, n its place among the
    // format's numeric fields.
    const QList<entry::FormatField> runs = entry::formatFields(format);
    qsizetype yearRun = -1, numericBefore = 0;
    for (qsizetype i = 0; i < runs.size() && yearRun < 0; ++i) {
        if (!runs[i].quoted && runs[i].text == u"yy")
            yearRun = i;
        else if (isNumericField(runs[i]))
            ++numericBefore;
    }
    // In ASCII digits: Qt 6.4 reads neither these digits nor the year
    // written back in scripts outside the BMP (Chakma).
    const QString ascii = asciiDigits(text);
    const auto digits = digitRuns(ascii);
    if (yearRun < 0 || numericBefore >= digits.size())
        return {};
    const auto [at, length] = digits[numericBefore];
    if (length != 2 && length != 4)
        return {};
    QString fullFormat;
    for (qsizetype i = 0; i < runs.size(); ++i)
        fullFormat += i == yearRun ? u"yyyy"_s : runs[i].text;
    const auto read = [&](const QString &fullText) {
        const QDate d = locale.toDate(fullText, fullFormat);
        return d.isValid() ? d : byNames(fullText, fullFormat, locale);
    };
    if (length == 4)
        return read(ascii);
    // The year in full, the latest that keeps the date from being after today.
    for (const int year : yearsEndingIn(ascii.mid(at, 2).toInt(), today)) {
        QString fullText = ascii;
        fullText.replace(at, length, QString::number(year).rightJustified(4, u'0'));
        if (const QDate d = read(fullText); d.isValid() && d <= today)
            return d;
    }
    return {};
}

QDate numeric(const QString &text, const QString &format, const QDate &today)
{
    // The order of day, month and year in the format: its first d, M and y.
    QString order;
    for (const entry::FormatField &run : entry::formatFields(format)) {
        const QChar c = run.text.at(0);
        if (run.isPart() && (c == u'd' || c == u'M' || c == u'y') && !order.contains(c) && !run.isName())
            order += c;
    }
    const QString ascii = asciiDigits(text.trimmed());
    // Three runs of digits and nothing else but separators between them.
    static const QRegularExpression shape(QStringLiteral("^(\\d+)[^\\d\\w]{1,3}(\\d+)[^\\d\\w]{1,3}(\\d+)$"));
    const QRegularExpressionMatch m = shape.match(ascii);
    if (order.size() != 3 || !m.hasMatch())
        return {};
    int day = 0, month = 0, year = 0;
    bool twoDigitYear = false;
    for (int i = 0; i < 3; ++i) {
        const QString part = m.captured(i + 1);
        const int value = part.toInt();
        if (order[i] == u'd' && part.size() <= 2)
            day = value;
        else if (order[i] == u'M' && part.size() <= 2)
            month = value;
        else if (order[i] == u'y' && (part.size() == 2 || part.size() == 4))
            year = value, twoDigitYear = part.size() == 2;
        else
            return {};
    }
    if (twoDigitYear)
        return latestDate(year, month, day, today);
    return year >= 1 ? QDate(year, month, day) : QDate();
}

QTime commonTime(const QString &text, const QLocale &locale)
{
    const QString t = asciiDigits(text.trimmed());
    // H:MM[:SS] or HhMM, with an AM/PM word before or after (the locale's
    // own, or AM/PM); a 24-hour time without one.
    const QString am = QRegularExpression::escape(locale.amText());
    const QString pm = QRegularExpression::escape(locale.pmText());
    QString word = QStringLiteral("(am|pm|a\\.m\\.|p\\.m\\.");
    for (const QString &own : {am, pm}) {
        if (!own.isEmpty())
            word += u'|' + own;
    }
    word += u')';
    const QRegularExpression shape(
        QStringLiteral("^(?:%1\\s*)?(\\d{1,2})(?:\\s*[:.]\\s*(\\d{2})(?:\\s*[:.]\\s*(\\d{2}))?|\\s*h\\s*(\\d{2})?)"
                       "(?:\\s*%1)?$")
            .arg(word),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = shape.match(t);
    if (!m.hasMatch())
        return {};
    const QString before = m.captured(1), after = m.captured(6);
    if (!before.isEmpty() && !after.isEmpty())
        return {};
    const QString period = QString(before + after).toLower();
    int hour = m.captured(2).toInt();
    const int minute = QString(m.captured(3) + m.captured(5)).toInt();
    const int second = m.captured(4).toInt();
    if (!period.isEmpty()) {
        if (hour < 1 || hour > 12)
            return {};
        const bool afternoon = period == u"pm" || period == u"p.m."
            || (period == locale.pmText().toLower() && period != locale.amText().toLower());
        hour = hour % 12 + (afternoon ? 12 : 0);
    }
    return QTime(hour, minute, second);
}

QString folded(const QString &text)
{
    QString out;
    for (QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing && c != u'.')
            out += c.toLower();
    }
    return out.trimmed();
}

namespace {

// The locale's names, then the French and the English ones: people write
// French and English dates in any locale.
QList<QLocale> nameLocales(const QLocale &locale)
{
    return {locale, QLocale(QLocale::French, QLocale::France), QLocale(QLocale::English, QLocale::UnitedStates)};
}

// The month (1..12) or weekday (1..7) that `word` names, in full or cut
// short (three letters at least, with or without its dot and accents:
// "juil", "sept", "aout", "aoû"); 0 where none or more than one fits.
int nameValue(const QString &word, bool months, const QLocale &locale)
{
    const QString w = folded(word);
    if (w.size() < 3)
        return 0;
    const int count = months ? 12 : 7;
    int found = 0;
    for (const QLocale &loc : nameLocales(locale)) {
        for (int n = 1; n <= count; ++n) {
            for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
                const QString name = folded(months ? loc.monthName(n, type) : loc.dayName(n, type));
                const QString alone = folded(months ? loc.standaloneMonthName(n, type) : loc.standaloneDayName(n, type));
                if (!name.startsWith(w) && !alone.startsWith(w))
                    continue;
                if (found && found != n)
                    return 0; // "jui": juin or juillet
                found = n;
            }
        }
    }
    return found;
}

} // namespace

QDate writtenDate(const QString &text, const QLocale &locale, const QDate &today)
{
    QString t = asciiDigits(text).simplified();
    // A weekday before the date, with or without a comma: it must agree.
    static const QRegularExpression weekdayFirst(QStringLiteral("^([^\\d\\s,]+)\\s*,?\\s+(?=\\S)"));
    int weekday = 0;
    if (const QRegularExpressionMatch m = weekdayFirst.match(t); m.hasMatch()) {
        weekday = nameValue(m.captured(1), false, locale);
        if (weekday)
            t.remove(0, m.capturedLength());
    }
    // Day first ("14 juillet 1990", "1er juil. 90", "14 July 1990") or the
    // month first ("July 14 1990", "July 14, 1990").
    static const QRegularExpression dayFirst(
        QStringLiteral("^(\\d{1,2})(?:er|st|nd|rd|th)?\\.?\\s+([^\\d\\s,]+)\\s*,?\\s+(\\d{2}|\\d{4})$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression monthFirst(
        QStringLiteral("^([^\\d\\s,]+)\\s+(\\d{1,2})(?:st|nd|rd|th)?\\s*,?\\s+(\\d{2}|\\d{4})$"),
        QRegularExpression::CaseInsensitiveOption);
    QString day, month, year;
    if (const QRegularExpressionMatch m = dayFirst.match(t); m.hasMatch()) {
        day = m.captured(1), month = m.captured(2), year = m.captured(3);
    } else if (const QRegularExpressionMatch n = monthFirst.match(t); n.hasMatch()) {
        month = n.captured(1), day = n.captured(2), year = n.captured(3);
    } else {
        return {};
    }
    const int monthValue = nameValue(month, true, locale);
    if (!monthValue)
        return {};
    const QDate d = year.size() == 2 ? latestDate(year.toInt(), monthValue, day.toInt(), today)
                                     : QDate(year.toInt(), monthValue, day.toInt());
    return d.isValid() && (!weekday || d.dayOfWeek() == weekday) ? d : QDate();
}

namespace {

// The written forms with names: the locale's long form with and without its
// weekday ("July 14, 1990"), and the French one in every locale.
QDate byWrittenForm(const QString &text, const QLocale &locale)
{
    const QLocale french(QLocale::French, QLocale::France);
    for (const QLocale &loc : {locale, french}) {
        const QString longFormat = loc.dateFormat(QLocale::LongFormat);
        for (const QString &format : {longFormat, entry::withoutWeekday(longFormat)}) {
            if (const QDate d = loc.toDate(text, format); d.isValid())
                return d;
            if (const QDate d = byNames(text, format, loc); d.isValid())
                return d;
        }
    }
    return {};
}

QDate anyDate(const QString &text, const QLocale &locale, const QDate &today)
{
    QString t = text.trimmed();
    // As a French sentence gives it: "le 14 juillet 1990".
    static const QRegularExpression article(QStringLiteral("^le\\s+(?=\\S)"), QRegularExpression::CaseInsensitiveOption);
    t.remove(article);
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    // Qt would put a two-digit year in the 1900s.
    if (shortFormat.contains(u"yy"_s) && !shortFormat.contains(u"yyy"_s)) {
        if (const QDate d = withFullYear(t, shortFormat, locale, today); d.isValid())
            return d;
    } else if (const QDate d = locale.toDate(t, shortFormat); d.isValid()) {
        return d;
    } else if (const QDate d = byNames(t, shortFormat, locale); d.isValid()) {
        return d;
    }
    if (const QDate d = byWrittenForm(t, locale); d.isValid())
        return d;
    if (const QDate d = writtenDate(t, locale, today); d.isValid())
        return d;
    static const QRegularExpression iso(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    if (const QRegularExpressionMatch m = iso.match(t); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // As people write it by hand: one-digit day or month, two-digit year;
    // in the locale's order, else in the French one, which every locale
    // reads ("14/07/1990" in en_US).
    if (const QDate d = numeric(t, shortFormat, today); d.isValid())
        return d;
    return numeric(t, QLocale(QLocale::French, QLocale::France).dateFormat(QLocale::ShortFormat), today);
}

} // namespace

QDate date(const QString &text, const QLocale &locale, const QDate &today)
{
    const QDate d = anyDate(text, locale, today);
    return d >= QDate(1, 1, 1) && d <= QDate(9999, 12, 31) ? d : QDate();
}

std::optional<DateWithTime> withTime(const QString &text, const QLocale &locale)
{
    const QString t = text.simplified();
    // ISO 8601's date and time, joined by its T: 1990-07-14T08:30:00.
    static const QRegularExpression iso(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})T(\\d{2}:\\d{2}(?::\\d{2})?)$"));
    if (const QRegularExpressionMatch m = iso.match(asciiDigits(t)); m.hasMatch()) {
        const QTime time = QTime::fromString(m.captured(2), m.capturedLength(2) == 5 ? u"HH:mm"_s : u"HH:mm:ss"_s);
        return time.isValid() ? std::optional(DateWithTime{m.captured(1), time}) : std::nullopt;
    }
    // The time is the last word, or the last two or three ("8:30 PM",
    // "8 h 30"), after a comma, a dash or "à" ("14 juillet 1990 à 08h30",
    // "14/07/1990, 08:30").
    static const QStringList joiners{u"à"_s, u"a"_s, u"at"_s, u"-"_s, u"\u2013"_s};
    QStringList words = t.split(u' ');
    for (qsizetype n = 1; n <= 3 && n < words.size(); ++n) {
        const QTime time = commonTime(words.mid(words.size() - n).join(u' '), locale);
        if (!time.isValid())
            continue;
        QStringList date = words.mid(0, words.size() - n);
        if (joiners.contains(date.last(), Qt::CaseInsensitive))
            date.removeLast();
        if (date.isEmpty())
            return std::nullopt;
        if (date.last().endsWith(u','))
            date.last().chop(1);
        if (date.last().isEmpty())
            return std::nullopt;
        return DateWithTime{date.join(u' '), time};
    }
    return std::nullopt;
}

QTime time(const QString &text, const QString &format, const QLocale &locale)
{
    const QString t = text.trimmed();
    // In ASCII digits, or digits Qt cannot read in the locale's script.
    if (const QTime ascii = QTime::fromString(asciiDigits(t), format); ascii.isValid())
        return ascii;
    return commonTime(t, locale);
}

} // namespace pasted
