// Read-only result fields and the birth date/time inputs, with French
// context menus.
#pragma once

#include <QBasicTimer>
#include <QDateEdit>
#include <QLineEdit>
#include <QTimeEdit>

class QMenu;

// A frameless, transparent, read-only line: selectable and copyable, never
// editable by the user; only the program writes it.
// Reached by Tab with a visible focus frame; its menu also opens from the
// keyboard (Menu key, Shift+F10) and by a long press on a touch screen.
class TStyledCustomEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TStyledCustomEdit(QWidget *parent = nullptr);

    // Shows `text`; an unchanged text is left alone. A selection survives
    // the new value: the whole text stays wholly selected (so Copier takes
    // the current count), a part stays where the new text still reaches.
    void setValue(const QString &text);

    // Couper, Copier, Coller, Supprimer, a separator, Tout sélectionner,
    // enabled for the current selection and clipboard. Caller owns it.
    QMenu *createFrenchMenu();

    // The width that shows `text` whole in this field's font.
    int widthFor(const QString &text) const;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void openMenuAt(const QPoint &globalPos);

    // The long press of a finger; a mouse button never starts it.
    QBasicTimer m_longPress;
    QPoint m_pressAt; // global
};

// The birth date input: any day 0001-01-01 .. 9999-12-31, shown in the
// locale's long date form, with a calendar popup (also F4 or Alt+Down).
class TDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit TDateEdit(QWidget *parent = nullptr);
    // Copier, Coller. Caller owns it.
    QMenu *createFrenchMenu();

    // A pasted date: the form the input shows (what its Copier gives), the
    // locale's short or long form, or ISO 8601 (YYYY-MM-DD); an invalid
    // date for any other text. A two-digit year is the latest year with
    // those digits that is not after `currentYear`.
    QDate dateFromText(const QString &text, int currentYear) const;
    // Sets the date read from `text`; any other text changes nothing.
    bool pasteText(const QString &text);
    void openCalendar();

    // `text` in `format` whose "yy" field is read by the rule above.
    static QDate fullYearDate(const QString &text, const QString &format, const QLocale &locale,
                              int currentYear);

    // The width that shows the widest date of the display format whole.
    int widestDateWidth() const;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// The birth time input, shown as HH:mm:ss.
class TTimeEdit : public QTimeEdit {
    Q_OBJECT
public:
    explicit TTimeEdit(QWidget *parent = nullptr);
    QMenu *createFrenchMenu();

    // A pasted time: what the input shows (its Copier's text, in the
    // locale's digits) or HH:mm:ss in ASCII digits.
    QTime timeFromText(const QString &text) const;
    bool pasteText(const QString &text);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
