// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The birth date and time inputs: the whole calendar, French context
// menus, and pastes read in every locale's forms.
#pragma once

#include <QDateEdit>
#include <QTimeEdit>

class QMenu;

// The birth date input: any day 0001-01-01 .. 9999-12-31, shown in the
// locale's long date form, with a calendar popup (also F4 or Alt+Down).
class TDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit TDateEdit(QWidget *parent = nullptr);
    // Copier, Coller. Caller owns it.
    QMenu *createFrenchMenu();

    // A pasted date: the form the input shows (what its Copier gives), the
    // locale's short or long form, ISO 8601 (YYYY-MM-DD), or day, month and
    // year as numbers in the short form's order (pasted::numeric); an invalid
    // date for any other text. A two-digit year is the latest year with
    // those digits that is not after `currentYear`.
    QDate dateFromText(const QString &text, int currentYear) const;
    // Sets the date read from `text`; any other text changes nothing.
    bool pasteText(const QString &text);
    // The same for what the user pastes; a text not read beeps and says so.
    void pasteFromUser(const QString &text);
    void openCalendar();

    // The width that shows the widest date of the display format whole.
    int widestDateWidth() const;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The text as this input's own parser reads what it writes itself.
    QDate ownDate(const QString &text) const;
};

// The birth time input, shown as HH:mm:ss.
class TTimeEdit : public QTimeEdit {
    Q_OBJECT
public:
    explicit TTimeEdit(QWidget *parent = nullptr);
    // Copier, Coller. Caller owns it.
    QMenu *createFrenchMenu();

    // A pasted time: what the input shows (its Copier's text, in the
    // locale's digits), HH:mm:ss in ASCII digits, or a time as people
    // write it (pasted::commonTime).
    QTime timeFromText(const QString &text) const;
    bool pasteText(const QString &text);
    void pasteFromUser(const QString &text);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
