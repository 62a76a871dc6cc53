// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The birth date and time inputs: the whole calendar, French context
// menus, and pastes read in every locale's forms.
#pragma once

#include <QDateEdit>
#include <QPointer>
#include <QTimeEdit>

#include "reader.h"
#include "typing.h"

#include <functional>
#include <optional>

class QMenu;
class TTimeEdit;

// The one reader of an input's text, made anew where its format or locale
// changed.
class InputReader {
public:
    const entry::Reader &of(const QDateTimeEdit *edit);

private:
    std::optional<entry::Reader> m_reader;
    QString m_format;
    QLocale m_locale;
};

// The birth date input: any day 0001-01-01 .. 9999-12-31, shown in the
// locale's long date form, with a calendar popup (also F4 or Alt+Down).
// What is typed and what is pasted are read by one reader (entry::Reader):
// the keys as the start of a date, shown part by part as they go; a key
// with which no date begins is refused where it is typed. The weekday
// follows the date and is no stop of its own; the arrows on it move the
// date by a day.
class TDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit TDateEdit(QWidget *parent = nullptr);
    // Copier, Coller. Caller owns it.
    QMenu *createFrenchMenu();

    // A pasted date: the form the input shows (what its Copier gives), or
    // any form the reader reads whole; an invalid date for any other text.
    // A two-digit year gives the latest date with those digits that is not
    // after `today`.
    QDate dateFromText(const QString &text, const QDate &today);
    // Sets the date read from `text`; any other text changes nothing. With
    // `said`, what a screen reader is told: the date shown, and the time
    // that came with it.
    bool pasteText(const QString &text, QString *said = nullptr);
    // The same for what the user pastes; a text not read beeps and says so.
    void pasteFromUser(const QString &text);
    void openCalendar();

    // The width that shows the widest date of the display format whole.
    int widestDateWidth() const;

    // The day a pasted two-digit year is placed by: the window's clock's
    // (the system's until it is set).
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    // The time input that a date given with its time sets too.
    void pairWith(QTimeEdit *time);

    void stepBy(int steps) override;

signals:
    // A date pasted or typed with its time ("14/07/1990 08:30"): the time,
    // for the time input.
    void timePasted(const QTime &time);

protected:
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    StepEnabled stepEnabled() const override;

private:
    // Whether the current part is the weekday, and a move off it to the next part.
    bool onWeekday() const;
    void leaveWeekday();
    // What the keys typed now read: the date, and the time typed after it.
    void showTyped(const entry::Typing::Step &step);
    // Escape: the date (and the time) from before the typing.
    void undoTyping();
    InputReader m_reader;
    entry::Typing m_typing;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
    QPointer<QTimeEdit> m_pair;
    // The time typed after the date in this typing, and the one it replaced.
    int m_session = -1;
    QTime m_timeSent, m_timeBefore;
};

// The birth time input, shown as HH:mm:ss, typed as people write a time
// ("8:30", "08h30", "8 h 30").
class TTimeEdit : public QTimeEdit {
    Q_OBJECT
public:
    explicit TTimeEdit(QWidget *parent = nullptr);
    // Copier, Coller. Caller owns it.
    QMenu *createFrenchMenu();

    // A pasted time: what the input shows (its Copier's text, in the
    // locale's digits), or any time the reader reads whole.
    QTime timeFromText(const QString &text);
    bool pasteText(const QString &text);
    void pasteFromUser(const QString &text);

protected:
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void showTyped(const entry::Typing::Step &step);
    InputReader m_reader;
    entry::Typing m_typing;
};
