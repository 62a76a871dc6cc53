// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The birth date and time inputs: the whole calendar, French context
// menus, and pastes read in every locale's forms.
#pragma once

#include <QDateEdit>
#include <QTimeEdit>

#include "typedtext.h"

#include <functional>

class QMenu;

// The birth date input: any day 0001-01-01 .. 9999-12-31, shown in the
// locale's long date form, with a calendar popup (also F4 or Alt+Down).
// What is typed is read as people write a date (entry::TypedReader), part
// by part as it goes; a key that cannot belong to it is refused as a
// paste is. The weekday follows the date and is no stop of its own.
class TDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit TDateEdit(QWidget *parent = nullptr);
    // Copier, Coller. Caller owns it.
    QMenu *createFrenchMenu();

    // A pasted date: the form the input shows (what its Copier gives), or
    // any form pasted::date reads; an invalid date for any other text. A
    // two-digit year gives the latest date with those digits that is not
    // after `today`.
    QDate dateFromText(const QString &text, const QDate &today) const;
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

signals:
    // A date pasted with its time ("14/07/1990 08:30"): the time, for the
    // time input.
    void timePasted(const QTime &time);

protected:
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The text as this input's own parser reads what it writes itself.
    QDate ownDate(const QString &text) const;
    // Whether the current part is the weekday, and a move off it to the next part.
    bool onWeekday() const;
    void leaveWeekday();
    entry::KeysTyped m_typed;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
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
    // locale's digits), or any form pasted::time reads.
    QTime timeFromText(const QString &text) const;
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
    entry::KeysTyped m_typed;
};
