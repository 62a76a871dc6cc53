// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The birth date and time inputs: the whole calendar, French context
// menus, and pastes read in every locale's forms.
#pragma once

#include <QDateEdit>
#include <QTimeEdit>

#include <optional>

class QMenu;

// The birth date input: any day 0001-01-01 .. 9999-12-31, shown in the
// locale's long date form, with a calendar popup (also F4 or Alt+Down).
// Its parts are typed as people write them: a day of one or two digits, a
// month by its number or the first letters of its name, a four-digit year;
// the weekday follows the date and is no stop of its own.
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
    // A digit or letter typed into the day, month or year: true when taken.
    bool typeKey(const QString &text);
    // One letter into the month: whether it completes the part, or nothing
    // where no month's name starts so (the letter is dropped).
    std::optional<bool> typeLetter(const QString &text);
    // One digit into `part`: whether it completes the part.
    bool typeDigit(Section part, const QString &digit);
    // The date with `year` and `month` and the day last typed, or the last
    // day of the month where that day is past it.
    void setKeepingDay(int year, int month);
    // The next day, month or year part after the current one, if any.
    void nextPart();

    QString m_typed;             // what was typed into the current part so far
    Section m_typedPart = NoSection;
    int m_wantedDay = 0;         // the day typed, kept through shorter months
    QDate m_typedDate;           // the date that typing set last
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
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
