/*
 * Formats a moment as the locale's short date followed, unless it falls exactly at midnight, by
 * the long time without its time zone. The locale's time pattern is split into fields and literal
 * runs, each zone field is cut along with the blanks and brackets around it, and the rest is
 * written back as a Qt pattern. Literals are held unquoted in between, so quoting is undone on the
 * way in and redone on the way out.
 */
#include "statustext.h"

#include <QDate>
#include <QList>
#include <QTime>

namespace statustext {
namespace {

struct Token {
    bool field;
    QString text; // a field's pattern, or literal text without its quotes
};

bool isFieldLetter(QChar c)
{
    return QStringView(u"hHmszaAtdMy").contains(c);
}

// Splits a Qt date-time format into fields and literal runs.
QList<Token> tokenize(const QString &format)
{
    QList<Token> out;
    // Extends the previous literal run where there is one, so two literals never stand side by
    // side; withoutZone() relies on this when it looks just one token to each side.
    const auto literal = [&out](QStringView text) {
        if (!out.isEmpty() && !out.back().field)
            out.back().text += text;
        else
            out.append({false, text.toString()});
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'') {
            if (i + 1 < format.size() && format[i + 1] == u'\'') {
                literal(u"'");
                i += 2;
                continue;
            }
            QString quoted;
            // Inside quotes a doubled quote is an apostrophe and a single one ends the run:
            // 'o''clock' gives o'clock. Without a closing quote the run goes on to the end of the
            // format.
            for (++i; i < format.size(); ++i) {
                if (format[i] != u'\'') {
                    quoted += format[i];
                } else if (i + 1 < format.size() && format[i + 1] == u'\'') {
                    quoted += u'\'';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            literal(quoted);
        } else if (isFieldLetter(c)) {
            qsizetype end = i + 1;
            // An a or A takes a following p or P in either case, so AP is one field; otherwise a
            // field is a run of one letter, as in HH or tttt.
            if ((c == u'a' || c == u'A') && end < format.size() && (format[end] == u'p' || format[end] == u'P'))
                ++end;
            else
                while (end < format.size() && format[end] == c)
                    ++end;
            out.append({true, format.mid(i, end - i)});
            i = end;
        } else {
            literal(QStringView(format).mid(i, 1));
            ++i;
        }
    }
    return out;
}

QString rebuild(const QList<Token> &tokens)
{
    QString out;
    for (const Token &t : tokens) {
        if (t.field) {
            out += t.text;
            continue;
        }
        // Quotes are needed where the text would be read as pattern syntax, so for ASCII letters
        // and apostrophes: o'clock becomes 'o''clock', a colon stays bare.
        bool needsQuotes = false;
        for (QChar c : t.text)
            needsQuotes = needsQuotes || c == u'\'' || (c.unicode() < 128 && c.isLetter());
        if (needsQuotes)
            out += u'\'' + QString(t.text).replace(u'\'', QStringLiteral("''")) + u'\'';
        else
            out += t.text;
    }
    return out;
}

// Blanks and the punctuation that opens (before the zone) or closes (after it).
bool framesBefore(QChar c) { return c.isSpace() || QStringView(u"([{,;").contains(c); }
bool framesAfter(QChar c) { return c.isSpace() || QStringView(u")]},;").contains(c); }

} // namespace

QString withoutZone(const QString &format)
{
    QList<Token> tokens = tokenize(format);
    for (qsizetype k = 0; k < tokens.size(); ++k) {
        if (!tokens[k].field || !tokens[k].text.startsWith(u't'))
            continue;
        const bool literalBefore = k > 0 && !tokens[k - 1].field;
        const bool literalAfter = k + 1 < tokens.size() && !tokens[k + 1].field;
        QString before = literalBefore ? tokens[k - 1].text : QString();
        QString after = literalAfter ? tokens[k + 1].text : QString();
        // Noted before the trimming below takes the blanks away.
        const bool hadBlank = (before + after).contains(u' ') || (before + after).contains(QChar(0x00a0));
        while (!before.isEmpty() && framesBefore(before.back()))
            before.chop(1);
        while (!after.isEmpty() && framesAfter(after.front()))
            after.remove(0, 1);
        // The zone goes with its literal neighbours and `joined` takes their place. In HH:mm:ss
        // (t) the text on both sides trims to nothing, which leaves HH:mm:ss.
        const qsizetype first = literalBefore ? k - 1 : k;
        const qsizetype last = literalAfter ? k + 1 : k;
        const bool fieldBefore = first > 0;
        const bool fieldAfter = last + 1 < tokens.size();
        QString joined = before;
        if (!before.isEmpty() && !after.isEmpty())
            joined += u' ';
        joined += after;
        // Between two fields the blank that parted them stays.
        if (fieldBefore && fieldAfter && joined.isEmpty() && hadBlank)
            joined = QStringLiteral(" ");
        else if (fieldBefore && fieldAfter && !joined.isEmpty() && hadBlank)
            joined = u' ' + joined + u' ';
        else if (!fieldBefore && !joined.isEmpty() && hadBlank)
            joined += u' ';
        else if (!fieldAfter && !joined.isEmpty() && hadBlank && before.isEmpty())
            joined.prepend(u' ');
        tokens.remove(first, last - first + 1);
        if (!joined.isEmpty())
            tokens.insert(first, {false, joined});
        // The loop's increment then lands where the cut was made, so a second zone field is still
        // met and sees the joined text on its left. The index may pass through -1 here.
        k = first - 1;
    }
    // Neighbouring literals become one, so that rebuilding never writes two
    // quoted runs side by side (which would read as an escaped quote).
    QList<Token> merged;
    for (const Token &t : tokens) {
        if (!t.field && !merged.isEmpty() && !merged.back().field)
            merged.back().text += t.text;
        else
            merged.append(t);
    }
    if (!merged.isEmpty() && !merged.front().field) {
        QString &t = merged.front().text;
        while (!t.isEmpty() && t.front().isSpace())
            t.remove(0, 1);
    }
    if (!merged.isEmpty() && !merged.back().field) {
        QString &t = merged.back().text;
        while (!t.isEmpty() && t.back().isSpace())
            t.chop(1);
    }
    return rebuild(merged);
}

QString timeFormat(const QLocale &locale)
{
    // Asked at every clock tick: the last locale's answer is kept.
    thread_local QString lastSource, lastFormat;
    const QString source = locale.timeFormat(QLocale::LongFormat);
    // The pattern is the key, so a changed locale is noticed by its text. The null test makes the
    // first call compute even for an empty pattern, which would equal the initial `lastSource`.
    if (source != lastSource || lastFormat.isNull()) {
        lastFormat = withoutZone(source);
        lastSource = source;
    }
    return lastFormat;
}

QString text(moments::TDateTime moment, const QLocale &locale)
{
    const moments::DateFields d = moments::DecodeMomentDate(moment);
    const moments::TimeFields t = moments::DecodeMomentTime(moment);
    QString out = locale.toString(QDate(d.year, d.month, d.day), QLocale::ShortFormat);
    // 00:00:00.000 gives the date alone; a single millisecond past it brings the time back.
    if (t.hour || t.minute || t.second || t.millisecond) {
        out += u' ';
        out += locale.toString(QTime(t.hour, t.minute, t.second, t.millisecond), timeFormat(locale));
    }
    return out;
}

} // namespace statustext
