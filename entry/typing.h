// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The keys typed into one input since typing began, read by the one
// reader at each key as the start of a date (a time). A widget hands its
// keys over and shows what they read, or the refusal.
#pragma once

#include "reader.h"

#include <QList>

namespace entry {

class Typing {
public:
    enum class Outcome {
        None,       // no typing under way: the key is the editor's own
        Taken,      // show the reading
        Unreadable, // taken, but what is typed gives no value yet: the refusal shows, the value stays
        Refused,    // no date begins with the keys: the refusal shows, the value stays
    };
    struct Step {
        Outcome outcome = Outcome::None;
        Reading reading;
        bool refusalBegins = false; // the first key of a refusal: a screen reader hears it once
    };

    // `key` typed at `part` of an input now showing `date` and `time`.
    // Typing begins afresh where the part or the value changed another
    // way since the last key (a click, the arrows, the calendar, a paste).
    // After a refused key every key is refused until Backspace takes it back.
    Step type(const Reader &reader, int part, const QString &key, const QDate &date, const QTime &time,
              const QDate &today);

    // Tab: with no key typed, the editor's own move (Plain); while keys are
    // typed, a separator that keeps the cursor in the input (Stay, with
    // what to show), a move out of it past its last part (Leave, which ends
    // the typing), or refused where the keys cannot take it (while a
    // refusal stands, or after "31/0"): the cursor stays.
    enum class TabMove { Plain, Stay, Leave, Refused };
    TabMove tab(const Reader &reader, const QDate &today, Step *step);

    // Backspace takes back the last key typed, whichever part it went to.
    Step takeBack(const Reader &reader, const QDate &today);

    bool begun() const { return m_start >= 0; }
    bool active() const { return begun() && !m_keys.isEmpty(); }
    bool refusing() const { return m_refusedAt >= 0 || m_unreadable; }
    // Counts each new beginning of typing.
    int session() const { return m_session; }
    // The keys typed, a Tab written as a blank: what the refusal shows.
    QString text() const;
    // The value the input held when typing began: Escape gives it back.
    QDate givenDate() const { return m_given; }
    QTime givenTime() const { return m_givenTime; }
    void reset();

private:
    Step apply(const Reading &reading, bool wasRefusing);
    Reading readAll(const Reader &reader, const QString &text, const QDate &today) const;

    QString m_typed;
    QList<qsizetype> m_keys; // each key's length in m_typed
    int m_start = -1, m_next = -1;
    qsizetype m_refusedAt = -1; // where the first refused key stands in m_typed
    bool m_unreadable = false;
    int m_session = 0;
    QDate m_given, m_shownDate;
    QTime m_givenTime, m_shownTime;
};

} // namespace entry
