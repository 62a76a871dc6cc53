// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "typing.h"

namespace entry {

// Each reading starts from the whole typed text and the value held when typing began, not from the
// value now shown, so taking a key back needs no undo of its own.
Reading Typing::readAll(const Reader &reader, const QString &text, const QDate &today) const
{
    return reader.read(text, m_start, m_given, m_givenTime, today);
}

Typing::Step Typing::type(const Reader &reader, int part, const QString &key, const QDate &date, const QTime &time,
                          const QDate &today)
{
    // Besides a first key, a part or value that differs from what the last reading left means
    // something else changed the input, so the old keys no longer apply.
    if (!begun() || part != m_next || date != m_shownDate || time != m_shownTime) {
        reset();
        ++m_session;
        m_start = m_next = part;
        m_given = m_shownDate = date;
        m_givenTime = m_shownTime = time;
    }
    // Taken after a possible reset, so a fresh start counts as not refusing and its first refusal
    // is announced.
    const bool wasRefusing = refusing();
    const qsizetype at = m_typed.size();
    m_typed += key;
    m_keys << key.size();
    // The key is recorded even though nothing is read, so that each Backspace takes back exactly
    // one key.
    if (m_refusedAt >= 0)
        return {Outcome::Refused, {}, false};
    const Reading reading = readAll(reader, m_typed, today);
    if (!reading.possible) {
        m_refusedAt = at;
        return {Outcome::Refused, reading, !wasRefusing};
    }
    return apply(reading, wasRefusing);
}

Typing::Step Typing::apply(const Reading &reading, bool wasRefusing)
{
    if (!reading.readable) {
        // The value and the cursor stay where the last readable keys put them.
        m_unreadable = true;
        return {Outcome::Unreadable, reading, !wasRefusing};
    }
    m_unreadable = false;
    m_next = reading.next;
    // A reading may leave the date or the time invalid; the last shown one then stays as the value
    // the next key is compared with.
    if (reading.date.isValid())
        m_shownDate = reading.date;
    if (reading.time.isValid())
        m_shownTime = reading.time;
    return {Outcome::Taken, reading, false};
}

Typing::TabMove Typing::tab(const Reader &reader, const QDate &today, Step *step)
{
    if (!active()) {
        reset();
        return TabMove::Plain;
    }
    if (refusing())
        return TabMove::Refused;
    // The tab is tried on a copy, so a refused one leaves the typed keys as they were.
    const Reading reading = readAll(reader, m_typed + u'\t', today);
    if (!reading.possible)
        return TabMove::Refused;
    if (reading.ended) {
        reset();
        return TabMove::Leave;
    }
    m_typed += u'\t';
    m_keys << 1;
    *step = apply(reading, false);
    return TabMove::Stay;
}

Typing::Step Typing::takeBack(const Reader &reader, const QDate &today)
{
    if (!active())
        return {};
    const bool wasRefusing = refusing();
    m_typed.chop(m_keys.takeLast());
    // The refusal ends only once its first key is gone: refused at 2, a text cut back to 3
    // characters still stands refused, one cut to 2 does not.
    if (m_refusedAt >= m_typed.size())
        m_refusedAt = -1;
    if (m_refusedAt >= 0)
        return {Outcome::Refused, {}, false};
    // With the last key gone the empty text is read, which starts again from the given value;
    // typing stays begun.
    return apply(readAll(reader, m_typed, today), wasRefusing);
}

QString Typing::text() const
{
    return QString(m_typed).replace(u'\t', u' ');
}

// The given and shown values and the session count are kept; the next key typed replaces the
// values.
void Typing::reset()
{
    m_typed.clear();
    m_keys.clear();
    m_start = m_next = -1;
    m_refusedAt = -1;
    m_unreadable = false;
}

} // namespace entry
