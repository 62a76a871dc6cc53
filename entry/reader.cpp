// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "reader.h"
#include "dateformat.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace entry {
namespace {

// What a text may give, in the order a date and its time write them.
enum Field : int { Weekday, Day, Month, Year, Hour, Minute, Second, AmPm, FieldCount };

int smallest(int f)
{
    return f == Day || f == Month || f == Year ? 1 : 0;
}

int largest(int f)
{
    switch (f) {
    case Day: return 31;
    case Month: return 12;
    case Year: return 9999;
    case Hour: return 23;
    default: return 59;
    }
}

// Digits a part takes at most: it moves on by itself once it has them.
int longest(int f)
{
    return f == Year ? 4 : 2;
}

bool isDateField(int f)
{
    return f == Day || f == Month || f == Year;
}

bool isTimeField(int f)
{
    return f == Hour || f == Minute || f == Second;
}

int fieldOf(PartKind kind)
{
    switch (kind) {
    case PartKind::Day: return Day;
    case PartKind::Month: return Month;
    case PartKind::Year: return Year;
    case PartKind::Hour: return Hour;
    case PartKind::Minute: return Minute;
    case PartKind::Second: return Second;
    }
    return Day;
}

// Text as the reader compares it: digits of any script as ASCII, letters in
// lower case without their accents, every blank a space, every dash "-",
// and no format character (the direction marks some locales write around
// their separators, Mongolian's vowel separator). A name also loses its
// dots ("juil." is "juil") and its blanks at the ends.
QString folded(const QString &text, bool name)
{
    QString out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (QChar::category(c) == QChar::Other_Format)
            continue;
        if (QChar::category(c) == QChar::Number_DecimalDigit) {
            out += QChar(u'0' + QChar::digitValue(c));
        } else if (c == u'\t') {
            out += u'\t';
        } else if (QChar::isSpace(c)) {
            out += u' ';
        } else if ((c >= 0x2010 && c <= 0x2015) || c == 0x2212) {
            out += u'-';
        } else if (!(name && c == u'.')) {
            const QString one = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D).toLower();
            for (const QChar x : one) {
                if (x.unicode() < 0x300 || x.unicode() > 0x36f) // Latin accents; other scripts keep their marks
                    out += x;
            }
        }
    }
    return name ? out.trimmed() : out;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A name a value goes by: a month (1..12), a weekday (1..7), AM (0) or PM (1).
struct Name {
    int value;
    QString text; // folded
};

void addName(QList<Name> &names, int value, const QString &name, bool keepDots = false)
{
    const QString text = keepDots ? folded(name, false).trimmed() : folded(name, true);
    if (text.isEmpty())
        return;
    if (std::none_of(names.cbegin(), names.cend(), [&](const Name &n) { return n.value == value && n.text == text; }))
        names.append({value, text});
}

// The locale's names, then the French and the English ones: people write
// French and English dates in any locale.
QList<QLocale> nameLocales(const QLocale &locale)
{
    return {locale, QLocale(QLocale::French, QLocale::France), QLocale(QLocale::English, QLocale::UnitedStates)};
}

// Every name of the values 1 .. `count` in `locale`, French and English:
// long and short, in a date and standing alone.
template <class InDate, class Alone>
QList<Name> namesOf(const QLocale &locale, int count, InDate inDate, Alone alone)
{
    QList<Name> names;
    for (const QLocale &loc : nameLocales(locale)) {
        for (int n = 1; n <= count; ++n) {
            for (const QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
                addName(names, n, (loc.*inDate)(n, type));
                addName(names, n, (loc.*alone)(n, type));
            }
        }
    }
    return names;
}

QList<Name> amPmNames(const QLocale &locale)
{
    QList<Name> names;
    for (const char16_t *am : {u"am", u"a.m."})
        addName(names, 0, QString::fromUtf16(am), true);
    for (const char16_t *pm : {u"pm", u"p.m."})
        addName(names, 1, QString::fromUtf16(pm), true);
    // The locale's own words, where they are words (not digits) and tell
    // the two apart.
    const QString am = folded(locale.amText(), false).trimmed(), pm = folded(locale.pmText(), false).trimmed();
    const auto hasDigit = [](const QString &s) { return std::any_of(s.cbegin(), s.cend(), isDigit); };
    if (!am.isEmpty() && !pm.isEmpty() && am != pm && !hasDigit(am) && !hasDigit(pm)) {
        addName(names, 0, locale.amText(), true);
        addName(names, 1, locale.pmText(), true);
    }
    return names;
}

// The values whose names `letters` is (where some name is just that) or
// begins (where none is); in the values' order.
QList<int> valuesNamed(const QList<Name> &names, const QString &letters, bool exactFirst)
{
    QList<int> exact, begun;
    for (const Name &n : names) {
        if (exactFirst && n.text == letters && !exact.contains(n.value))
            exact << n.value;
        if (n.text.startsWith(letters) && !begun.contains(n.value))
            begun << n.value;
    }
    QList<int> &found = exact.isEmpty() ? begun : exact;
    std::sort(found.begin(), found.end());
    return found;
}

// Whether a further letter can go on with `letters` in some name.
bool goesOn(const QList<Name> &names, const QString &letters)
{
    return std::any_of(names.cbegin(), names.cend(),
                       [&](const Name &n) { return n.text.size() > letters.size() && n.text.startsWith(letters); });
}

struct Step {
    enum Kind : quint8 { Part, Word, Joiner } kind = Part;
    Field field = Day;
    QString word; // a Word's letters, folded
};

struct Shape {
    QList<Step> steps;
    bool twoDigitYear = false; // a whole date may give its year in two digits
    bool monthByName = false;  // the month only by its name
    bool exactYear = false;    // the year in four digits as it is written, no fewer (ISO 8601)
    int timeFrom = 0;          // the first step of the time: the time input's first, the date's joiner
    QString order;             // its date parts in order ("dMy")
};


} // namespace

struct Reader::Grammar {
    bool time = false;
    QList<Shape> shapes; // in the order they are read; the first is the input's own
    QList<Name> months, weekdays, amPm;
    QString dateSeparators = QStringLiteral(" /.-,\\_"), timeSeparators = QStringLiteral(" :.h");
};

namespace {

// The steps of a Qt format: its parts, and the words of its literals (the
// "de" of "d 'de' MMMM"); what else a literal writes is a separator.
QList<Step> stepsOf(const QString &format, QString &separators)
{
    QList<Step> steps;
    for (const FormatField &f : formatFields(format)) {
        if (f.isPart()) {
            Step step;
            switch (f.text.front().unicode()) {
            case u'd': step.field = f.isWeekday() ? Weekday : Day; break;
            case u'M': step.field = Month; break;
            case u'y': step.field = Year; break;
            case u'H':
            case u'h': step.field = Hour; break;
            case u'm': step.field = Minute; break;
            case u's': step.field = Second; break;
            case u'a':
            case u'A': step.field = AmPm; break;
            default: continue; // milliseconds, zones: nothing people type
            }
            steps << step;
            continue;
        }
        QString word;
        const auto endWord = [&] {
            if (!word.isEmpty())
                steps << Step{Step::Word, Day, folded(word, true)};
            word.clear();
        };
        for (const QChar c : f.literal()) {
            if (c.isLetter() || c.isMark()) {
                word += c;
                continue;
            }
            endWord();
            if (!c.isSpace() && !c.isDigit() && !separators.contains(c))
                separators += folded(QString(c), false);
        }
        endWord();
    }
    return steps;
}

QString orderOf(const QList<Step> &steps)
{
    QString order;
    for (const Step &s : steps) {
        if (s.kind == Step::Part && isDateField(s.field))
            order += s.field == Day ? u'd' : s.field == Month ? u'M' : u'y';
    }
    return order;
}

Shape shapeOf(const QString &order)
{
    Shape shape;
    for (const QChar c : order)
        shape.steps << Step{Step::Part, c == u'd' ? Day : c == u'M' ? Month : Year, {}};
    shape.order = order;
    return shape;
}

// The time's steps: the hours, then the minutes and the seconds (either
// may be left out), an AM/PM word before or after.
QList<Step> timeSteps()
{
    return {Step{Step::Part, AmPm, {}}, Step{Step::Part, Hour, {}}, Step{Step::Part, Minute, {}},
            Step{Step::Part, Second, {}}, Step{Step::Part, AmPm, {}}};
}

// One reading of a text by one shape: each field as typed, and where the
// text ended.
struct Value {
    QString text; // ASCII digits, or folded letters
    enum State : quint8 { Free, Given, Open, Closed } state = Free;
    bool letters = false;
    bool full = false; // nothing more can follow it
    bool typed() const { return state == Open || state == Closed; }
};

struct Parse {
    std::array<Value, FieldCount> v{};
    bool hourByH = false; // "8h", "8 h 30"
    bool tail = false;    // a date's time has begun
    int skips = 0;        // Tabs that move past parts, not yet spent
    bool gap = false;     // a separator since the last token
    int openField = -1;   // the text ended inside a token of this field, which may go on
    bool openWord = false; // ... inside a word, a day's suffix or a joiner: no whole value
};

// Whether a reading by a shape that is not the input's own and begins
// with the year shows a value: once the separator after its year is typed.
// Before it, "1990" could as well be a day and a month that cannot be, or
// "3104" the 31st and April: the keys say nothing yet.
bool shows(const Shape &shape, bool own, const Parse &p)
{
    return own || !shape.order.startsWith(u'y') || p.v[Year].state == Value::Closed;
}

// The walk of one shape over a text, alternative by alternative; `done`
// hears each reading that reaches the text's end and answers whether to
// stop.
class Walk {
public:
    using Done = std::function<bool(int step, const Parse &)>;
    Walk(const Reader::Grammar &grammar, const Shape &shape, bool own, int from, const QString &text, Done done)
        : m_g(grammar)
        , m_shape(shape)
        , m_own(own)
        , m_steps(shape.steps)
        , m_from(from)
        , m_t(text)
        , m_n(static_cast<int>(text.size()))
        , m_done(std::move(done))
    {
    }

    bool run(Parse p)
    {
        int pos = 0;
        while (pos < m_n && m_t[pos] == u' ') // blanks before it, as a paste keeps them
            ++pos;
        return at(m_from, pos, p);
    }

private:
    int size() const { return static_cast<int>(m_steps.size()); }
    bool inTime(int s) const { return m_g.time || s > m_shape.timeFrom; }

    // The next step that is a part typed into (a date's day, month or year
    // before its time; a time's hours, minutes or seconds) from `s`; -1 where none is.
    int nextPart(int s) const
    {
        for (; s < size(); ++s) {
            const Step &step = m_steps[s];
            if (step.kind == Step::Joiner)
                return -1;
            if (step.kind == Step::Part && (isDateField(step.field) || isTimeField(step.field)))
                return s;
        }
        return -1;
    }

    bool at(int s, int pos, Parse p)
    {
        // A Tab after a separator moves past the next part, which keeps the
        // value it had.
        if (p.skips > 0) {
            const int part = nextPart(s);
            if (part < 0)
                return pos == m_n && m_done(size(), p);
            --p.skips;
            p.v[m_steps[part].field].state = Value::Given;
            return at(part + 1, pos, p);
        }
        if (pos == m_n)
            return m_done(s, p);
        if (s >= size())
            return false; // more than the shape writes
        const Step &step = m_steps[s];
        // What may be left out is tried left out first: "Mar 1" is March,
        // not mardi and a month in digits.
        if (step.kind == Step::Word)
            return at(s + 1, pos, p) || word(s, pos, p);
        if (step.kind == Step::Joiner)
            return joiner(s, pos, p);
        switch (step.field) {
        case Weekday: return at(s + 1, pos, p) || names(s, pos, p, m_g.weekdays);
        case AmPm: return at(s + 1, pos, p) || (p.v[AmPm].state == Value::Free && amPm(s, pos, p));
        case Minute: {
            // The minutes, or neither the minutes nor the seconds ("8 h", "8 PM").
            int after = s + 1;
            while (after < size() && m_steps[after].kind == Step::Part && m_steps[after].field == Second)
                ++after;
            return number(s, pos, p) || at(after, pos, p);
        }
        case Second: return number(s, pos, p) || at(s + 1, pos, p);
        case Month: return (!m_shape.monthByName && number(s, pos, p)) || names(s, pos, p, m_g.months);
        default: return number(s, pos, p);
        }
    }

    // A token ended at `pos`: the separators after it, then step `s`.
    bool afterToken(int s, int pos, Parse p, int field = -1)
    {
        p.gap = false;
        if (pos == m_n)
            return at(s, pos, p);
        const bool time = inTime(s) || field == Hour || field == Minute || field == Second;
        const QString &separators = time ? m_g.timeSeparators : m_g.dateSeparators;
        int chars = 0;
        bool any = false, moved = false;
        int q = pos;
        while (q < m_n) {
            const QChar c = m_t[q];
            if (c == u'\t') {
                // Right after a part, a Tab ends it; after another Tab or a
                // separator such as "/", which moved the cursor on, it moves
                // past the next part. A blank, an abbreviation's dot or a
                // comma belongs to what it follows ("juil.", "14.", "July 14,").
                if (moved)
                    ++p.skips;
                any = moved = true;
            } else if (separators.contains(c)) {
                ++chars;
                if (c == u'h' && field == Hour)
                    p.hourByH = true;
                any = true;
                moved = moved || (c != u' ' && c != u'.' && c != u',');
            } else {
                break;
            }
            ++q;
        }
        if (chars > 3)
            return false;
        p.gap = any;
        return at(s, q, p);
    }

    // The longest run of the text that `text` begins with.
    int common(int pos, const QString &text) const
    {
        int k = 0;
        while (pos + k < m_n && k < text.size() && m_t[pos + k] == text[k])
            ++k;
        return k;
    }

    bool number(int s, int pos, Parse p)
    {
        const Field f = m_steps[s].field;
        if (!isDigit(m_t[pos]))
            return false;
        QString digits;
        int q = pos;
        while (q < m_n && isDigit(m_t[q]) && digits.size() < longest(f)) {
            const QString more = digits + m_t[q];
            if (more.toInt() > largest(f))
                return false; // a digit that makes the part too large
            digits = more;
            ++q;
        }
        Value &v = p.v[f];
        v = Value{digits, Value::Open, false, digits.size() == longest(f)};
        if (q == m_n) {
            if (!v.full)
                p.openField = f;
            return at(s + 1, q, p);
        }
        v.state = Value::Closed;
        // ISO 8601's year: four digits, then its separator. Another form's
        // year is written as it writes it, in four digits or two; only the
        // input's own shows the year as it is typed ("0090").
        if (f == Year && m_shape.exactYear && (digits.size() != 4 || isDigit(m_t[q])))
            return false;
        if (f == Year && !m_own && digits.size() != 4 && !(digits.size() == 2 && m_shape.twoDigitYear))
            return false;
        if (f == Day && m_t[q].isLetter() && suffix(s, q, p))
            return true;
        return afterToken(s + 1, q, p, f);
    }

    // "1er", "14th": a day's ending, right after its digits.
    bool suffix(int s, int pos, const Parse &p)
    {
        for (const char16_t *ending : {u"er", u"st", u"nd", u"rd", u"th"}) {
            const QString e = QString::fromUtf16(ending);
            if (e == u"er" && p.v[Day].text.toInt() != 1)
                continue;
            const int k = common(pos, e);
            if (k == e.size()) {
                if (afterToken(s + 1, pos + k, p))
                    return true;
            } else if (k > 0 && pos + k == m_n) {
                Parse q = p;
                q.openField = Day;
                q.openWord = true;
                if (m_done(s + 1, q))
                    return true;
            }
        }
        return false;
    }

    // A month or a weekday by its name, whole or cut short: every length
    // of the text that some name begins with, the longest first.
    bool names(int s, int pos, const Parse &p, const QList<Name> &list)
    {
        const Field f = m_steps[s].field;
        QList<int> ends;
        for (const Name &name : list) {
            const int k = common(pos, name.text);
            if (k > 0 && !ends.contains(pos + k))
                ends << pos + k;
        }
        std::sort(ends.begin(), ends.end(), std::greater<>());
        for (const int e : ends) {
            Parse q = p;
            Value &v = q.v[f];
            v.text = m_t.mid(pos, e - pos);
            v.letters = true;
            v.full = !goesOn(list, v.text);
            if (e == m_n) {
                v.state = Value::Open;
                if (!v.full)
                    q.openField = f;
                if (at(s + 1, e, q))
                    return true;
                continue;
            }
            v.state = Value::Closed;
            if (afterToken(s + 1, e, q, f))
                return true;
        }
        return false;
    }

    bool amPm(int s, int pos, const Parse &p)
    {
        QList<int> ends;
        for (const Name &name : m_g.amPm) {
            const int k = common(pos, name.text);
            if ((k == name.text.size() || (k > 0 && pos + k == m_n)) && !ends.contains(pos + k))
                ends << pos + k;
        }
        std::sort(ends.begin(), ends.end(), std::greater<>());
        for (const int e : ends) {
            Parse q = p;
            q.v[AmPm] = Value{m_t.mid(pos, e - pos), e == m_n ? Value::Open : Value::Closed, true, false};
            if (e == m_n) {
                q.v[AmPm].full = !goesOn(m_g.amPm, q.v[AmPm].text);
                if (!q.v[AmPm].full)
                    q.openField = AmPm;
            }
            if (afterToken(s + 1, e, q, AmPm))
                return true;
        }
        return false;
    }

    bool word(int s, int pos, const Parse &p)
    {
        const QString &w = m_steps[s].word;
        const int k = common(pos, w);
        if (k == w.size())
            return afterToken(s + 1, pos + k, p);
        if (k > 0 && pos + k == m_n) {
            Parse q = p;
            q.openWord = true;
            return m_done(s + 1, q);
        }
        return false;
    }

    // A date's time: after a separator, after "à", "a" or "at", or right
    // after ISO 8601's "T".
    bool joiner(int s, int pos, const Parse &p)
    {
        Parse q = p;
        q.tail = true;
        if (p.gap && at(s + 1, pos, q))
            return true;
        for (const char16_t *joining : {u"a", u"at", u"t"}) {
            const QString w = QString::fromUtf16(joining);
            if ((w == u"t") == p.gap)
                continue; // ISO's T stands right after the date, the words after a blank
            const int k = common(pos, w);
            if (k == w.size()) {
                if (pos + k < m_n && w != u"t" && m_t[pos + k] != u' ')
                    continue; // "a" as a word of its own
                if (afterToken(s + 1, pos + k, q))
                    return true;
            } else if (k > 0 && pos + k == m_n) {
                Parse partly = q;
                partly.openWord = true;
                if (m_done(s + 1, partly))
                    return true;
            }
        }
        return false;
    }

    const Reader::Grammar &m_g;
    const Shape &m_shape;
    bool m_own;
    const QList<Step> &m_steps;
    int m_from;
    const QString &m_t;
    int m_n;
    Done m_done;
};

// The values a field may still take: a few ranges.
struct Domain {
    QList<std::pair<int, int>> ranges;

    bool empty() const { return ranges.isEmpty(); }
    bool contains(int x) const
    {
        return std::any_of(ranges.cbegin(), ranges.cend(), [x](const auto &r) { return x >= r.first && x <= r.second; });
    }
    // Every value, in order, until `f` answers true.
    template <class F>
    bool any(F f) const
    {
        for (const auto &[lo, hi] : ranges) {
            for (int x = lo; x <= hi; ++x) {
                if (f(x))
                    return true;
            }
        }
        return false;
    }
    void add(int lo, int hi, int f)
    {
        lo = std::max(lo, smallest(f));
        hi = std::min(hi, largest(f));
        if (lo <= hi)
            ranges.append({lo, hi});
    }
};

// The numbers a field in digits may still be: those its digits begin.
Domain numberDomain(int f, const Value &v)
{
    Domain d;
    switch (v.state) {
    case Value::Free:
    case Value::Given: d.add(smallest(f), largest(f), f); break; // as it was, or as near as the others let it be
    case Value::Open:
    case Value::Closed: {
        const int typed = v.text.toInt();
        d.add(typed, typed, f);
        if (v.state == Value::Open && !v.full) {
            for (int k = 1, scale = 10; k <= longest(f) - v.text.size(); ++k, scale *= 10)
                d.add(typed * scale, typed * scale + scale - 1, f);
        }
        break;
    }
    }
    return d;
}

// The months (weekdays) a field may name: by its digits, its letters (an
// ended name: those it is, else those it begins), or any.
QList<int> namedValues(const Value &v, const QList<Name> &names, int count)
{
    QList<int> values;
    if (v.state == Value::Free || v.state == Value::Given) {
        for (int i = 1; i <= count; ++i)
            values << i;
    } else if (v.letters) {
        values = valuesNamed(names, v.text, v.state == Value::Closed);
    } else {
        const Domain d = numberDomain(Month, v);
        d.any([&](int m) {
            values << m;
            return false;
        });
    }
    return values;
}

QDate validDate(int y, int m, int d)
{
    return QDate::isValid(y, m, d) ? QDate(y, m, d) : QDate();
}

// The latest year ending in `lastTwo` (0..99) that is not after `currentYear`.
int latestYear(int lastTwo, int currentYear)
{
    return currentYear - ((currentYear % 100 - lastTwo + 100) % 100);
}

} // namespace

QDate latestDate(int lastTwo, int month, int day, const QDate &today)
{
    // This century's may fall after today, and 29 February is in 2000 but
    // not in 1900: within four centuries a leap year comes.
    int tries = 0;
    for (int year = latestYear(lastTwo, today.year()); year >= 1 && tries < 5; year -= 100, ++tries) {
        if (const QDate d = validDate(year, month, day); d.isValid() && d <= today)
            return d;
    }
    return {};
}

namespace {

// What one reading of a text makes of it.
class Judged {
public:
    Judged(const Reader::Grammar &g, const Shape &shape, const Parse &p, const QDate &date, const QTime &time,
           const QDate &today)
        : m_g(g)
        , m_shape(shape)
        , m_p(p)
        , m_date(date.isValid() ? date : QDate(2000, 1, 1))
        , m_time(time.isValid() ? time : QTime(0, 0))
        , m_today(today)
    {
    }

    bool possible() const
    {
        if (m_p.v[AmPm].typed() && amPmValues().isEmpty())
            return false;
        if (m_g.time)
            return timePossible();
        return datePossible() && (!m_p.tail || timePossible());
    }

    // The date the keys show: the parts read, the others as they were, as
    // near as the parts read let them be. Invalid while they give none.
    QDate shownDate() const
    {
        const Value &year = m_p.v[Year];
        if (year.typed() && year.text == u"00")
            return {}; // the year 0, which no calendar here has
        const auto read = [](const Value &v) -> std::optional<int> {
            if (!v.typed() || v.letters || v.text.toInt() == 0)
                return std::nullopt; // not typed yet, or a zero before its digit
            return v.text.toInt();
        };
        const std::optional<int> d = read(m_p.v[Day]), y = read(year);
        std::optional<int> m = read(m_p.v[Month]);
        if (m_p.v[Month].typed() && m_p.v[Month].letters) {
            // The first month the letters fit that has the day.
            const QList<int> months = namedValues(m_p.v[Month], m_g.months, 12);
            const auto fits = std::find_if(months.cbegin(), months.cend(), [&](int month) {
                return !d || *d <= QDate(2000, month, 1).daysInMonth();
            });
            if (fits != months.cend())
                m = *fits;
            else if (!months.isEmpty())
                m = months.first();
        }
        return nearest(d, m, y);
    }

    // The date of the parts read and the others as they were; where that
    // is none, the day shown cut to its month, or the month, or else the
    // year, moved on to the next that has the day.
    QDate nearest(std::optional<int> d, std::optional<int> m, std::optional<int> y) const
    {
        const int yy = y.value_or(m_date.year()), mm = m.value_or(m_date.month()), dd = d.value_or(m_date.day());
        if (const QDate exact = validDate(yy, mm, dd); exact.isValid())
            return exact;
        if (!d)
            return QDate(yy, mm, QDate(yy, mm, 1).daysInMonth());
        for (int i = 1; !m && i <= 12; ++i) {
            if (const QDate next = validDate(yy, (mm - 1 + i) % 12 + 1, dd); next.isValid())
                return next;
        }
        // The year not yet typed, or still being typed ("29/02/19").
        for (int i = 1; i <= 9999; ++i) {
            if (const QDate next = validDate((m_date.year() - 1 + i) % 9999 + 1, mm, dd); next.isValid())
                return next;
        }
        return {};
    }

    // The time the keys show: the parts read; those not typed after the
    // first typed are 0, the others as they were.
    QTime shownTime() const
    {
        const bool anyTyped = m_p.v[Hour].typed() || m_p.v[Minute].typed() || m_p.v[Second].typed();
        int values[3] = {m_time.hour(), m_time.minute(), m_time.second()};
        for (int f = Hour; f <= Second; ++f) {
            const Value &v = m_p.v[f];
            int &value = values[f - Hour];
            if (v.typed())
                value = v.text.toInt();
            else if (v.state == Value::Free && anyTyped)
                value = 0;
        }
        values[0] = withAmPm(values[0]);
        return QTime(values[0], values[1], values[2]);
    }

    // The date read whole, as a paste: every part typed, a two-digit year
    // where the shape writes one, the weekday agreeing; the time after it
    // whole too.
    QDate wholeDate(bool *twoDigitYear) const
    {
        if (m_p.openWord || (m_p.tail && !wholeTime().isValid()))
            return {};
        const Value &day = m_p.v[Day], &month = m_p.v[Month], &year = m_p.v[Year];
        if (!day.typed() || !month.typed() || !year.typed())
            return {};
        const int d = day.text.toInt();
        int y = year.text.toInt();
        const bool two = year.text.size() == 2 && m_shape.twoDigitYear;
        if ((!two && year.text.size() != 4) || (!two && y < 1))
            return {};
        QList<int> months = namedValues(month, m_g.months, 12);
        QDate found;
        for (const int m : months) {
            const QDate date = two ? latestDate(y, m, d, m_today) : validDate(y, m, d);
            if (!date.isValid())
                continue;
            if (found.isValid())
                return {}; // a name cut short that fits two months
            found = date;
        }
        if (!found.isValid() || !weekdayAgrees(found, true))
            return {};
        *twoDigitYear = two;
        return found;
    }

    QTime wholeTime() const
    {
        if (m_p.openWord)
            return {};
        const Value &h = m_p.v[Hour], &m = m_p.v[Minute], &s = m_p.v[Second], &ap = m_p.v[AmPm];
        if (!h.typed() || (m.typed() && m.text.size() != 2) || (s.typed() && s.text.size() != 2))
            return {};
        const QList<int> period = amPmValues(true);
        if (ap.typed() && period.size() != 1)
            return {};
        if (!m.typed() && !m_p.hourByH && !ap.typed())
            return {}; // a lone number is no time
        const int hour = h.text.toInt();
        if (ap.typed() && (hour < 1 || hour > 12))
            return {};
        return QTime(withAmPm(hour), m.typed() ? m.text.toInt() : 0, s.typed() ? s.text.toInt() : 0);
    }

private:
    // AM (0), PM (1) or both that the AM/PM word typed may be; with
    // `whole`, the words it is.
    QList<int> amPmValues(bool whole = false) const
    {
        const Value &ap = m_p.v[AmPm];
        if (!ap.typed())
            return {};
        return valuesNamed(m_g.amPm, ap.text, whole || ap.state == Value::Closed);
    }

    int withAmPm(int hour) const
    {
        const QList<int> period = amPmValues();
        if (period.size() != 1 || hour < 1 || hour > 12)
            return hour;
        return hour % 12 + (period.first() == 1 ? 12 : 0);
    }

    bool weekdayAgrees(const QDate &date, bool whole) const
    {
        const Value &w = m_p.v[Weekday];
        if (!w.typed())
            return true;
        const QList<int> days = valuesNamed(m_g.weekdays, w.text, whole || w.state == Value::Closed);
        if (whole || w.state == Value::Closed)
            return days.size() == 1 && days.first() == date.dayOfWeek();
        return days.contains(date.dayOfWeek());
    }

    bool timePossible() const
    {
        Domain hours = numberDomain(Hour, m_p.v[Hour]);
        if (m_p.v[AmPm].typed()) {
            Domain dial;
            for (const auto &[lo, hi] : hours.ranges)
                dial.add(std::max(lo, 1), std::min(hi, 12), Hour);
            hours = dial;
        }
        return !hours.empty() && !numberDomain(Minute, m_p.v[Minute]).empty()
            && !numberDomain(Second, m_p.v[Second]).empty();
    }

    // Whether some date has the parts read so far: a day its month has (in
    // a year the year's digits may still give), the weekday typed, and a
    // month's name ended that names one month of those with that day.
    // The years the year's digits may still give.
    Domain yearDomain() const
    {
        Domain years = numberDomain(Year, m_p.v[Year]);
        if (const Value &year = m_p.v[Year]; year.typed() && year.text.size() == 2 && m_shape.twoDigitYear) {
            // Two digits the shape writes: a year of any century ending in them.
            for (int y = year.text.toInt(); y <= 9999; y += 100)
                years.add(y, y, Year);
        }
        return years;
    }

    // One year of each kind among `years`: leap or not, and with a weekday,
    // the weekday its 1 January falls on; a date is the same in every year
    // of a kind. Every kind comes round within 400 years.
    static QList<int> yearsOfEachKind(const Domain &years, bool weekday)
    {
        QList<int> sample;
        QList<int> kinds;
        const int count = weekday ? 14 : 2;
        for (const auto &[lo, hi] : years.ranges) {
            for (int y = lo; y <= std::min(hi, lo + 399) && kinds.size() < count; ++y) {
                const int kind = (QDate::isLeapYear(y) ? 7 : 0) + (weekday ? QDate(y, 1, 1).dayOfWeek() - 1 : 0);
                if (!kinds.contains(kind)) {
                    kinds << kind;
                    sample << y;
                }
            }
        }
        return sample;
    }

    // Whether some date has the parts read so far: a day its month has (in
    // a year the year's digits may still give), the weekday typed, and a
    // month's name ended that names one month of those with that day.
    bool datePossible() const
    {
        const Value &weekday = m_p.v[Weekday];
        if (weekday.typed()) {
            const qsizetype named = valuesNamed(m_g.weekdays, weekday.text, weekday.state == Value::Closed).size();
            if (named == 0 || (weekday.state == Value::Closed && named != 1))
                return false; // a weekday's name that fits none, or ended fitting two
        }
        const Domain days = numberDomain(Day, m_p.v[Day]);
        const QList<int> months = namedValues(m_p.v[Month], m_g.months, 12);
        const QList<int> years = yearsOfEachKind(yearDomain(), weekday.typed());
        const bool oneName = m_p.v[Month].letters && m_p.v[Month].state == Value::Closed;
        const auto fits = [&](int y, int m, int d) {
            const QDate date = validDate(y, m, d);
            if (!date.isValid() || !weekdayAgrees(date, false))
                return false;
            return !oneName
                || std::count_if(months.cbegin(), months.cend(), [&](int other) { return QDate::isValid(y, other, d); })
                == 1;
        };
        return days.any([&](int d) {
            return std::any_of(months.cbegin(), months.cend(), [&](int m) {
                return QDate::isValid(2000, m, d)
                    && std::any_of(years.cbegin(), years.cend(), [&](int y) { return fits(y, m, d); });
            });
        });
    }

    const Reader::Grammar &m_g;
    const Shape &m_shape;
    const Parse &m_p;
    QDate m_date;
    QTime m_time;
    QDate m_today;
};

// Whether `t` writes more than one part: a separator between two of them.
bool writesParts(const QString &t, const QString &separators)
{
    bool token = false, separated = false;
    for (const QChar c : t) {
        if (c == u'\t' || separators.contains(c)) {
            separated = separated || token;
        } else {
            if (separated)
                return true;
            token = true;
        }
    }
    return false;
}

void addSeparators(QString &to, const QString &more)
{
    for (const QChar c : more) {
        if (!to.contains(c))
            to += c;
    }
}

// The input's own form, the locale's short one, the French order with a
// two-digit year, the month's name first ("July 14, 1990"), ISO 8601; the
// separators their literals write.
QList<Shape> dateShapes(const QString &format, const QLocale &locale, QString &separators)
{
    QList<Shape> shapes;
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    for (const QString &f : {format, shortFormat}) {
        Shape shape;
        shape.steps = stepsOf(f, separators);
        shape.order = orderOf(shape.steps);
        // Only the short form writes the year in two digits.
        shape.twoDigitYear = shapes.size() == 1 && f.contains(u"yy"_s) && !f.contains(u"yyy"_s);
        shapes << shape;
    }
    Shape french = shapeOf(u"dMy"_s);
    french.twoDigitYear = true;
    Shape monthFirst = shapeOf(u"Mdy"_s);
    monthFirst.twoDigitYear = true;
    monthFirst.monthByName = true;
    Shape iso = shapeOf(u"yMd"_s);
    iso.exactYear = true;
    return shapes << french << monthFirst << iso;
}

// "le 14 juillet", a weekday before any date; then its time.
Shape withArticleAndTime(Shape shape)
{
    const bool weekday = std::any_of(shape.steps.cbegin(), shape.steps.cend(),
                                     [](const Step &s) { return s.kind == Step::Part && s.field == Weekday; });
    QList<Step> steps{Step{Step::Word, Day, u"le"_s}};
    if (!weekday)
        steps << Step{Step::Part, Weekday, {}};
    steps << shape.steps;
    shape.timeFrom = static_cast<int>(steps.size());
    steps << Step{Step::Joiner, Day, {}} << timeSteps();
    shape.steps = steps;
    return shape;
}

std::shared_ptr<const Reader::Grammar> grammarFor(const QString &format, const QLocale &locale, bool time)
{
    auto g = std::make_shared<Reader::Grammar>();
    g->time = time;
    g->months = namesOf(locale, 12, &QLocale::monthName, &QLocale::standaloneMonthName);
    g->weekdays = namesOf(locale, 7, &QLocale::dayName, &QLocale::standaloneDayName);
    g->amPm = amPmNames(locale);
    QString separators;
    if (time) {
        stepsOf(format, separators);
        addSeparators(g->timeSeparators, separators);
        Shape shape;
        shape.steps = timeSteps();
        g->shapes << shape;
        return g;
    }
    const QList<Shape> shapes = dateShapes(format, locale, separators);
    addSeparators(g->dateSeparators, separators);
    // A shape that reads as one before it reads adds nothing. One that
    // reads a two-digit year where the one before does not comes after it:
    // "24-07-14" in a locale whose long date is d-M-y and short date yy-MM-dd
    // is the short date's.
    for (const Shape &shape : shapes) {
        const bool again = std::any_of(g->shapes.cbegin(), g->shapes.cend(), [&](const Shape &s) {
            return s.order == shape.order && s.twoDigitYear == shape.twoDigitYear
                && s.monthByName == shape.monthByName && s.exactYear == shape.exactYear;
        });
        if (shape.order.size() == 3 && !again)
            g->shapes << withArticleAndTime(shape);
    }
    return g;
}

} // namespace

Reader::Reader(const QString &format, const QLocale &locale)
{
    const QList<FormatField> parts = partFields(format);
    bool time = false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].isWeekday())
            continue;
        const QChar c = parts[i].text.front();
        std::optional<PartKind> kind;
        switch (c.unicode()) {
        case u'd': kind = PartKind::Day; break;
        case u'M': kind = PartKind::Month; break;
        case u'y': kind = PartKind::Year; break;
        case u'H':
        case u'h': kind = PartKind::Hour; break;
        case u'm': kind = PartKind::Minute; break;
        case u's': kind = PartKind::Second; break;
        default: break;
        }
        if (kind) {
            m_parts.append({*kind, static_cast<int>(i)});
            time = time || *kind == PartKind::Hour || *kind == PartKind::Minute || *kind == PartKind::Second;
        }
    }
    m_grammar = grammarFor(format, locale, time);
}

int Reader::partOfSection(int section) const
{
    for (int i = 0; i < partCount(); ++i) {
        if (m_parts[i].section == section)
            return i;
    }
    return -1;
}

namespace {

// The readings of one text, tried in order: the first that can be a date
// (a time) shows what the keys mean; the first whole one is the paste's,
// and, but for a two-digit year, which typing keeps as typed, what the keys
// show too.
class Search {
public:
    Search(const Reader &reader, const Reader::Grammar &g, const QDate &date, const QTime &time, const QDate &today)
        : m_reader(reader)
        , m_g(g)
        , m_date(date)
        , m_time(time)
        , m_today(today)
    {
    }

    Reading run(const QString &t, int start)
    {
        m_r.next = std::clamp(start, 0, std::max(m_reader.partCount() - 1, 0));
        for (const std::pair<int, int> &tried : order(t, start)) {
            const int shape = tried.first, from = tried.second; // named, as a lambda captures them
            Parse p;
            const Shape &sh = m_g.shapes[shape];
            for (int s = 0; s < from; ++s) {
                if (sh.steps[s].kind == Step::Part && (isDateField(sh.steps[s].field) || isTimeField(sh.steps[s].field)))
                    p.v[sh.steps[s].field].state = Value::Given;
            }
            const auto heard = [&](int step, const Parse &parse) { return this->heard(shape, from, step, parse); };
            if (Walk(m_g, sh, shape == 0, from, t, heard).run(p))
                break;
        }
        if (!m_r.possible && m_hidden) {
            m_r.possible = true; // a date may begin so, though the keys show none yet
            m_r.readable = false;
        }
        return m_r;
    }

private:
    // From the part typing began in, and from the first part of every shape:
    // a text that writes several parts from the first first.
    QList<std::pair<int, int>> order(const QString &t, int start) const
    {
        QList<std::pair<int, int>> order;
        for (int i = 0; i < m_g.shapes.size(); ++i)
            order.append({i, 0});
        const QList<Step> &own = m_g.shapes.first().steps;
        for (int s = 0; start > 0 && s < own.size(); ++s) {
            if (own[s].kind == Step::Part && own[s].field == fieldOf(m_reader.kind(start))) {
                if (writesParts(t, m_g.time ? m_g.timeSeparators : m_g.dateSeparators))
                    order.append({0, s});
                else
                    order.prepend({0, s});
                break;
            }
        }
        return order;
    }

    // A reading that reached the text's end; true once nothing more is wanted.
    bool heard(int shape, int from, int step, const Parse &parse)
    {
        const Shape &sh = m_g.shapes[shape];
        const Judged judged(m_g, sh, parse, m_date, m_time, m_today);
        // Once the reading shown is found, the others are only looked at for
        // a whole one, which checks itself.
        if (!m_r.possible) {
            if (!judged.possible())
                return false;
            if (!shows(sh, shape == 0, parse)) {
                m_hidden = true;
                return false;
            }
            m_r.possible = true;
            m_fromLater = from > 0;
            if (m_g.time)
                m_r.time = judged.shownTime();
            else
                m_r.date = judged.shownDate();
            m_r.readable = m_g.time ? m_r.time.isValid() : m_r.date.isValid();
            place(sh, step, parse);
            if (parse.tail)
                m_r.timeAfter = judged.wholeTime(); // a time typed after the date, once whole
        }
        if (!m_whole && from == 0)
            wholeOf(sh, step, parse, judged);
        return m_r.possible && m_whole;
    }

    void wholeOf(const Shape &shape, int step, const Parse &parse, const Judged &judged)
    {
        bool twoDigitYear = false;
        if (m_g.time)
            m_r.wholeTime = judged.wholeTime();
        else
            m_r.wholeDate = judged.wholeDate(&twoDigitYear);
        m_whole = m_g.time ? m_r.wholeTime.isValid() : m_r.wholeDate.isValid();
        if (!m_whole)
            return;
        if (parse.tail)
            m_r.timeAfter = judged.wholeTime();
        if (twoDigitYear || m_fromLater)
            return;
        // Whole, the keys show what a paste of them gives (typed into a later
        // part, what they give there).
        m_r.readable = true;
        m_r.date = m_r.wholeDate;
        m_r.time = m_g.time ? m_r.wholeTime : m_r.time;
        place(shape, step, parse);
    }

    // The part the next key goes to: the one the text ended in while it may
    // go on, else the next part; past the last, that last one, ended.
    void place(const Shape &shape, int step, const Parse &parse)
    {
        int field = parse.openField;
        if (!isDateField(field) && !isTimeField(field)) {
            field = -1;
            for (int s = step; s < shape.steps.size() && field < 0 && shape.steps[s].kind != Step::Joiner; ++s) {
                const Step &st = shape.steps[s];
                if (st.kind == Step::Part && (isDateField(st.field) || isTimeField(st.field)))
                    field = st.field;
            }
        }
        if (parse.tail || parse.openField == AmPm)
            field = -1;
        m_r.ended = field < 0;
        for (const Step &st : shape.steps) {
            if (m_r.ended && st.kind == Step::Part && (m_g.time ? isTimeField(st.field) : isDateField(st.field)))
                field = st.field;
        }
        for (int i = 0; i < m_reader.partCount(); ++i) {
            if (fieldOf(m_reader.kind(i)) == field)
                m_r.next = i;
        }
    }

    const Reader &m_reader;
    const Reader::Grammar &m_g;
    QDate m_date;
    QTime m_time;
    QDate m_today;
    Reading m_r;
    bool m_whole = false, m_hidden = false, m_fromLater = false;
};

} // namespace

Reading Reader::read(const QString &text, int start, const QDate &date, const QTime &time, const QDate &today) const
{
    const QString t = folded(text, false);
    if (partCount() == 0 || t.size() > 200) {
        Reading none;
        none.next = std::clamp(start, 0, std::max(partCount() - 1, 0));
        return none;
    }
    return Search(*this, *m_grammar, date, time, today).run(t, start);
}

Reading Reader::paste(const QString &text, const QDate &date, const QTime &time, const QDate &today) const
{
    return read(text.simplified(), 0, date, time, today);
}

} // namespace entry
