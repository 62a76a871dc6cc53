// Read-only result fields and the birth date/time inputs, with French
// context menus.
#pragma once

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

    // Couper, Copier, Coller, Supprimer, a separator, Tout sélectionner,
    // enabled for the current selection and clipboard. Caller owns it.
    QMenu *createFrenchMenu();

    // The width that shows `text` whole in this field's font.
    int widthFor(const QString &text) const;

protected:
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void openMenuAt(const QPoint &globalPos);
};

// The birth date input: any day 0001-01-01 .. 9999-12-31, shown in the
// locale's long date form, with a calendar popup.
class TDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit TDateEdit(QWidget *parent = nullptr);
    // Copier, Coller. Caller owns it.
    QMenu *createFrenchMenu();

    // A pasted date: the long form shown, the locale's short form or ISO
    // 8601 (YYYY-MM-DD); an invalid date for any other text.
    QDate dateFromText(const QString &text) const;
    // Sets the date read from `text`; any other text changes nothing.
    bool pasteText(const QString &text);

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

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};
