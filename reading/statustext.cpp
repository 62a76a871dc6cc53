// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "statustext.h"

#include "dateformat.h"

#include <QDate>
#include <QList>
#include <QTime>

#include <algorithm>

namespace statustext {
namespace {

struct Token {
    enum Kind { Literal, Field, Zone, DayPeriod } kind;
    QString text; // a field's letters, or literal text without its quotes
};

// A Qt time format as fields and literal runs, read as the Qt in use reads
// it (date fields are letters to a time).
QList<Token> tokenize(const QString &format)
{
    QList<Token> out;
    for (const entry::FormatField &f : entry::formatFields(format)) {
        if (f.isPart() && !f.isDate()) {
            out.append({f.isZone() ? Token::Zone : Token::Field, f.text});
        } else if (!f.quoted && (f.text.front() == u'B' || f.text.front() == u'b')) {
            // CLDR's day period, which Qt cannot write.
            out.append({Token::DayPeriod, f.text});
        } else if (!out.isEmpty() && out.back().kind == Token::Literal) {
            out.back().text += f.literal();
        } else {
            out.append({Token::Literal, f.literal()});
        }
    }
    return out;
}

bool isAmPm(const Token &t)
{
    return t.kind == Token::Field && (t.text.front() == u'a' || t.text.front() == u'A');
}

// Blanks and the punctuation that opens (before the zone) or closes (after it).
bool framesBefore(QChar c) { return c.isSpace() || QStringView(u"([{,;").contains(c); }
bool framesAfter(QChar c) { return c.isSpace() || QStringView(u")]},;").contains(c); }

// What stays of the literals `before` and `after` a removed token once
// their framing is gone: the blank that parted two fields stays.
QString joinedFrame(const QString &before, const QString &after, bool fieldBefore, bool fieldAfter, bool hadBlank)
{
    QString joined = before;
    if (!before.isEmpty() && !after.isEmpty())
        joined += u' ';
    joined += after;
    if (fieldBefore && fieldAfter && joined.isEmpty() && hadBlank) {
        joined = QStringLiteral(" ");
    } else if (fieldBefore && fieldAfter && !joined.isEmpty() && hadBlank) {
        joined = u' ' + joined + u' ';
    } else if (!fieldBefore && !joined.isEmpty() && hadBlank) {
        if (!joined.back().isSpace()) // one blank before what follows, not two
            joined += u' ';
    } else if (!fieldAfter && !joined.isEmpty() && hadBlank && before.isEmpty()) {
        joined.prepend(u' ');
    }
    return joined;
}

// Removes token k with the blanks, brackets and commas that only framed it.
void removeFramed(QList<Token> &tokens, qsizetype k)
{
    const bool literalBefore = k > 0 && tokens[k - 1].kind == Token::Literal;
    const bool literalAfter = k + 1 < tokens.size() && tokens[k + 1].kind == Token::Literal;
    QString before = literalBefore ? tokens[k - 1].text : QString();
    QString after = literalAfter ? tokens[k + 1].text : QString();
    const QString around = before + after;
    const bool hadBlank = around.contains(u' ') || around.contains(QChar(0x00a0));
    while (!before.isEmpty() && framesBefore(before.back()))
        before.chop(1);
    while (!after.isEmpty() && framesAfter(after.front()))
        after.remove(0, 1);
    const qsizetype first = literalBefore ? k - 1 : k;
    const qsizetype last = literalAfter ? k + 1 : k;
    const QString joined = joinedFrame(before, after, first > 0, last + 1 < tokens.size(), hadBlank);
    tokens.remove(first, last - first + 1);
    if (!joined.isEmpty())
        tokens.insert(first, {Token::Literal, joined});
    // Literals that now touch become one.
    for (qsizetype i = std::max<qsizetype>(first, 1); i < tokens.size() && i <= first + 1; ++i) {
        if (tokens[i].kind == Token::Literal && tokens[i - 1].kind == Token::Literal) {
            tokens[i - 1].text += tokens[i].text;
            tokens.remove(i);
            --i;
        }
    }
}

// The status bar's tokens: no zone, and the day period that Qt cannot
// write either dropped (the format has its AM/PM already) or written as it.
QList<Token> statusTokens(const QString &format)
{
    QList<Token> tokens = tokenize(format);
    const bool hasAmPm = std::any_of(tokens.cbegin(), tokens.cend(), isAmPm);
    for (qsizetype k = 0; k < tokens.size(); ++k) {
        if (tokens[k].kind == Token::DayPeriod && !hasAmPm) {
            tokens[k] = {Token::Field, QStringLiteral("AP")};
        } else if (tokens[k].kind == Token::Zone || tokens[k].kind == Token::DayPeriod) {
            removeFramed(tokens, k);
            k = -1;
        }
    }
    return tokens;
}

// The format that writes `tokens` (literals quoted where Qt would read them).
QString rebuild(const QList<Token> &tokens)
{
    QString out;
    for (const Token &t : tokens) {
        if (t.kind != Token::Literal) {
            out += t.text;
            continue;
        }
        bool needsQuotes = false;
        for (QChar c : t.text)
            needsQuotes = needsQuotes || c == u'\'' || (c.unicode() < 128 && c.isLetter());
        if (!needsQuotes)
            out += t.text;
        else if (t.text == u"'")
            out += QStringLiteral("''");
        else
            out += u'\'' + QString(t.text).replace(u'\'', QStringLiteral("''")) + u'\'';
    }
    return out;
}

struct Cached {
    QString source;
    QList<Token> tokens;
    bool twelveHour = false;
};

// Asked at every clock tick: the last locale's answer is kept.
const Cached &cachedTokens(const QLocale &locale)
{
    thread_local Cached cache;
    const QString source = locale.timeFormat(QLocale::LongFormat);
    if (source != cache.source || cache.tokens.isEmpty()) {
        cache.tokens = statusTokens(source);
        cache.twelveHour = std::any_of(cache.tokens.cbegin(), cache.tokens.cend(), isAmPm);
        cache.source = source;
    }
    return cache;
}

} // namespace

QString withoutZone(const QString &format)
{
    return rebuild(statusTokens(format));
}

QString timeFormat(const QLocale &locale)
{
    return rebuild(cachedTokens(locale).tokens);
}

namespace {

QString render(const QList<Token> &tokens, bool twelveHour, const QTime &time, const QLocale &locale)
{
    // Field by field: two fields that touch stay two (a format could not
    // say so), and a literal is never read again as a format.
    const QTime twelve(time.hour() % 12 == 0 ? 12 : time.hour() % 12, time.minute(), time.second(), time.msec());
    QString out;
    for (const Token &t : tokens) {
        if (t.kind == Token::Literal)
            out += t.text;
        else if (t.text.front() == u'h' && twelveHour)
            out += locale.toString(twelve, t.text);
        else
            out += locale.toString(time, t.text);
    }
    return out;
}

} // namespace

QString timeText(const QTime &time, const QString &format, const QLocale &locale)
{
    const QList<Token> tokens = statusTokens(format);
    return render(tokens, std::any_of(tokens.cbegin(), tokens.cend(), isAmPm), time, locale);
}

QString text(moments::Moment moment, const QLocale &locale)
{
    const moments::CivilDate d = moment.date();
    const moments::TimeFields t = moment.time();
    QString out = locale.toString(QDate(d.year, d.month, d.day), QLocale::ShortFormat);
    if (t.hour || t.minute || t.second || t.millisecond) {
        const Cached &c = cachedTokens(locale);
        out += u' ';
        out += render(c.tokens, c.twelveHour, QTime(t.hour, t.minute, t.second, t.millisecond), locale);
    }
    return out;
}

} // namespace statustext
