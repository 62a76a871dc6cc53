// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "typedtext.h"
#include "dateformat.h"
#include "pastedtext.h"

#include <algorithm>

namespace entry {
namespace {

using pasted::folded;

int largest(PartKind kind)
{
    switch (kind) {
    case PartKind::Day: return 31;
    case PartKind::Month: return 12;
    case PartKind::Year: return 9999;
    case PartKind::Hour: return 23;
    case PartKind::Minute:
    case PartKind::Second: return 59;
    }
    return 0;
}

int smallest(PartKind kind)
{
    return kind == PartKind::Day || kind == PartKind::Month || kind == PartKind::Year ? 1 : 0;
}

int lengthOf(PartKind kind)
{
    return kind == PartKind::Year ? 4 : 2;
}

// The days a month can have: 29 in February while the year is not known.
int longestMonth(int month, std::optional<int> year)
{
    return year ? QDate(*year, month, 1).daysInMonth() : QDate(2000, month, 1).daysInMonth();
}

std::optional<PartKind> kindOf(const FormatField &field)
{
    if (field.isWeekday())
        return std::nullopt;
    switch (field.text.front().unicode()) {
    case u'd': return PartKind::Day;
    case u'M': return PartKind::Month;
    case u'y': return PartKind::Year;
    case u'H':
    case u'h': return PartKind::Hour;
    case u'm': return PartKind::Minute;
    case u's': return PartKind::Second;
    default: return std::nullopt;
    }
}

} // namespace

TypedReader::TypedReader(const QString &format, const QLocale &locale)
{
    const QList<FormatField> parts = partFields(format);
    bool time = false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (const std::optional<PartKind> kind = kindOf(parts[i])) {
            m_parts.append({*kind, static_cast<int>(i)});
            time = time || *kind == PartKind::Hour || *kind == PartKind::Minute || *kind == PartKind::Second;
        }
    }
    const auto names = [](const QLocale &loc) {
        QList<Name> list;
        for (int m = 1; m <= 12; ++m) {
            for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
                for (const QString &name : {loc.monthName(m, type), loc.standaloneMonthName(m, type)}) {
                    const Name n{m, folded(name)};
                    if (!n.folded.isEmpty()
                        && std::none_of(list.cbegin(), list.cend(),
                                        [&n](const Name &o) { return o.month == n.month && o.folded == n.folded; }))
                        list.append(n);
                }
            }
        }
        return list;
    };
    m_names = names(locale);
    m_english = names(QLocale(QLocale::English, QLocale::UnitedStates));
    // The separators people type, and the format's own between its parts.
    m_separators = time ? QStringLiteral(" :.hH") : QStringLiteral(" /.-,");
    for (const FormatField &field : formatFields(format)) {
        if (field.isPart())
            continue;
        for (QChar c : field.literal()) {
            if (!c.isLetterOrNumber() && !m_separators.contains(c))
                m_separators += c;
        }
    }
}

int TypedReader::partOfSection(int section) const
{
    for (int i = 0; i < partCount(); ++i) {
        if (m_parts[i].section == section)
            return i;
    }
    return -1;
}

// One reading of the keys, part by part: each part's digits or letters so
// far, and the part the next key goes to.
class PartsRead {
public:
    PartsRead(const TypedReader &reader, int start)
        : m_reader(reader)
        , m_at(start)
        , m_slots(reader.partCount())
    {
    }

    bool feed(QChar c)
    {
        if (c == u'\t')
            return tab();
        if (c.isDigit())
            return digit(c);
        if (m_reader.m_separators.contains(c))
            return separator();
        if (c.isLetter())
            return letter(c);
        return false;
    }

    // Whether the parts typed can still make a date: the day typed in the
    // month typed (any the letters fit), in the year once it is complete.
    bool possible() const
    {
        const std::optional<int> day = typedValue(PartKind::Day);
        const QList<int> months = monthsTyped();
        if (!day || months.isEmpty())
            return true;
        const std::optional<int> year = completeYear();
        return std::any_of(months.cbegin(), months.cend(),
                           [&](int month) { return *day <= longestMonth(month, year); });
    }

    TypedReader::Read result(int start, const QDate &date, const QTime &time) const
    {
        TypedReader::Read read;
        read.part = std::min(m_at, m_reader.partCount() - 1);
        read.time = time;
        if (date.isValid()) {
            const int year = typedValue(PartKind::Year).value_or(date.year());
            const int wanted = typedValue(PartKind::Day).value_or(date.day());
            int month = date.month();
            if (const QList<int> months = monthsTyped(); !months.isEmpty()) {
                // The first month that has the day, as 31 takes juillet for "ju".
                const auto fits = std::find_if(months.cbegin(), months.cend(),
                                               [&](int m) { return wanted <= longestMonth(m, completeYear()); });
                month = fits != months.cend() ? *fits : months.first();
            }
            read.date = QDate(year, month, std::min(wanted, QDate(year, month, 1).daysInMonth()));
        }
        if (time.isValid()) {
            // A time is typed from its first part typed on: the parts after
            // it that are not typed yet are 0 ("8:30" is 08:30:00).
            int fields[3] = {time.hour(), time.minute(), time.second()};
            for (int i = 0; i < m_reader.partCount(); ++i) {
                const PartKind kind = m_reader.kind(i);
                if (kind != PartKind::Hour && kind != PartKind::Minute && kind != PartKind::Second)
                    continue;
                int &field = fields[kind == PartKind::Hour ? 0 : kind == PartKind::Minute ? 1 : 2];
                if (!m_slots[i].digits.isEmpty())
                    field = m_slots[i].digits.toInt();
                else if (i > start)
                    field = 0;
            }
            read.time = QTime(fields[0], fields[1], fields[2]);
        }
        return read;
    }

private:
    struct Slot {
        QString digits, letters, suffix;
        bool typed = false; // a key went to it (the year's zeros write no digit)
        bool ended = false; // a separator or a letter ended it
    };

    Slot &slot() { return m_slots[m_at]; }
    PartKind kind() const { return m_reader.kind(m_at); }
    bool atLast() const { return m_at == m_reader.partCount() - 1; }

    int slotOf(PartKind kind) const
    {
        for (int i = 0; i < m_reader.partCount(); ++i) {
            if (m_reader.kind(i) == kind)
                return i;
        }
        return -1;
    }

    std::optional<int> typedValue(PartKind kind) const
    {
        const int i = slotOf(kind);
        if (i < 0 || m_slots[i].digits.isEmpty())
            return std::nullopt;
        const int value = m_slots[i].digits.toInt();
        return value >= smallest(kind) ? std::optional(value) : std::nullopt;
    }

    std::optional<int> completeYear() const
    {
        const int i = slotOf(PartKind::Year);
        if (i < 0 || !(m_slots[i].ended || m_slots[i].digits.size() == lengthOf(PartKind::Year) || i < m_at))
            return std::nullopt;
        return typedValue(PartKind::Year);
    }

    // The months the month part holds: its number, or those its letters fit.
    QList<int> monthsTyped() const
    {
        const int i = slotOf(PartKind::Month);
        if (i < 0)
            return {};
        if (const std::optional<int> month = typedValue(PartKind::Month))
            return {*month};
        return fitting(m_slots[i].letters);
    }

    // The months whose names start with `letters`: the locale's, or where
    // none fits, the English ones; each once, in the year's order.
    const QList<TypedReader::Name> &namesFor(const QString &letters) const
    {
        const QString start = folded(letters);
        const auto fits = [&start](const TypedReader::Name &n) { return n.folded.startsWith(start); };
        const QList<TypedReader::Name> &own = m_reader.m_names;
        return std::any_of(own.cbegin(), own.cend(), fits) ? own : m_reader.m_english;
    }

    QList<int> fitting(const QString &letters) const
    {
        if (letters.isEmpty())
            return {};
        const QString start = folded(letters);
        QList<int> months;
        for (const TypedReader::Name &n : namesFor(letters)) {
            if (n.folded.startsWith(start) && !months.contains(n.month))
                months.append(n.month);
        }
        std::sort(months.begin(), months.end());
        return months;
    }

    // Whether a further letter can go on with `letters` in some month's name.
    bool goesOn(const QString &letters) const
    {
        const QString start = folded(letters);
        const QList<TypedReader::Name> &names = namesFor(letters);
        return std::any_of(names.cbegin(), names.cend(), [&start](const TypedReader::Name &n) {
            return n.folded.startsWith(start) && n.folded.size() > start.size();
        });
    }

    // The next key is the next part's; the last part stays, ended.
    bool moveOn()
    {
        if (atLast()) {
            slot().ended = true;
            return true;
        }
        ++m_at;
        return true;
    }

    // The current part ends here: it must hold a value it can have.
    bool endPart()
    {
        Slot &s = slot();
        if (s.letters.isEmpty() && s.suffix.isEmpty()) {
            if (s.digits.isEmpty() || s.digits.toInt() < smallest(kind()))
                return false;
        }
        s.ended = true;
        return true;
    }

    bool digit(QChar c)
    {
        Slot &s = slot();
        if (s.ended || !s.suffix.isEmpty())
            return false; // the last part ended, or "1e" then a digit
        if (!s.letters.isEmpty()) {
            // A digit after a month's letters ends the month: it is the next part's.
            if (atLast() || !endPart())
                return false;
            ++m_at;
            return digit(c);
        }
        const PartKind k = kind();
        const auto significant = [k](QString text) {
            if (k == PartKind::Year) {
                while (text.startsWith(u'0'))
                    text.remove(0, 1);
            }
            return text;
        };
        QString text = significant(s.digits + c);
        if (text.size() > lengthOf(k) || text.toInt() > largest(k))
            text = significant(QString(c)); // past the largest: the digit starts the part anew
        s.digits = text;
        s.typed = true;
        const int value = text.toInt();
        if (text.size() < lengthOf(k) && value * 10 <= largest(k))
            return true; // a further digit may follow
        if (value < smallest(k))
            return false; // "00" as a day
        if (atLast())
            return true; // complete; a further digit starts it anew
        ++m_at;
        return true;
    }

    // Tab moves on to the next part, whatever the part holds: what it
    // cannot hold ("0" as a day) counts as not typed.
    bool tab()
    {
        Slot &s = slot();
        if (s.typed && !s.ended && !endPart())
            s = Slot{};
        return moveOn();
    }

    bool separator()
    {
        Slot &s = slot();
        if (!s.typed || s.ended)
            return true; // right after a part ended: a blank
        return endPart() && moveOn();
    }

    bool letter(QChar c)
    {
        Slot &s = slot();
        if (s.ended)
            return false;
        if (kind() == PartKind::Month && s.digits.isEmpty()) {
            const QString letters = s.letters + c;
            const QList<int> months = fitting(letters);
            if (months.isEmpty())
                return false;
            s.letters = letters;
            s.typed = true;
            // The whole name typed: nothing more can follow it.
            if (months.size() == 1 && !goesOn(letters))
                return endPart() && moveOn();
            return true;
        }
        if (kind() == PartKind::Day && s.digits.toInt() == 1 && QStringLiteral("er").startsWith(folded(s.suffix + c))) {
            s.suffix += c; // "1er"
            return folded(s.suffix) == u"er" ? endPart() && moveOn() : true;
        }
        if (!s.typed)
            return false;
        // A letter after digits ends the part: it is the next one's ("1m1990").
        if (atLast() || !endPart())
            return false;
        ++m_at;
        return letter(c);
    }

    const TypedReader &m_reader;
    int m_at;
    QList<Slot> m_slots;
};

std::optional<TypedReader::Read> TypedReader::read(const QString &typed, int start, const QDate &date,
                                                   const QTime &time) const
{
    if (start < 0 || start >= partCount())
        return std::nullopt;
    PartsRead parts(*this, start);
    for (const QChar c : pasted::asciiDigits(typed)) {
        if (!parts.feed(c) || !parts.possible())
            return std::nullopt;
    }
    return parts.result(start, date, time);
}

std::optional<TypedReader::Read> KeysTyped::type(const TypedReader &reader, int part, const QString &key,
                                                 const QDate &date, const QTime &time)
{
    if (m_start < 0 || part != m_next || date != m_shownDate || time != m_shownTime) {
        m_typed.clear();
        m_start = m_next = part;
        m_date = m_shownDate = date;
        m_time = m_shownTime = time;
    }
    const std::optional<TypedReader::Read> read = reader.read(m_typed + key, m_start, m_date, m_time);
    if (!read)
        return std::nullopt;
    m_typed += key;
    m_next = read->part;
    m_shownDate = read->date;
    m_shownTime = read->time;
    return read;
}

void KeysTyped::tab(const TypedReader &reader)
{
    if (m_start < 0)
        return;
    if (const std::optional<TypedReader::Read> read = reader.read(m_typed + u'\t', m_start, m_date, m_time)) {
        m_typed += u'\t';
        m_next = read->part;
    }
}

QString KeysTyped::withRefused(const QString &key) const
{
    return QString(m_typed + key).replace(u'\t', u' ');
}

} // namespace entry
