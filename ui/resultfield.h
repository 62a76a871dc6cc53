// Read-only result fields and the birth date/time inputs, with French
// context menus.
#pragma once

#include <QDateEdit>
#include <QLineEdit>
#include <QTimeEdit>

class QMenu;

// A frameless, transparent, read-only line: selectable and copyable, never
// editable by the user; only the program writes it.
class TStyledCustomEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TStyledCustomEdit(QWidget *parent = nullptr);

    // Couper, Copier, Coller, Supprimer, a separator, Tout sélectionner,
    // enabled for the current selection and clipboard. Caller owns it.
    QMenu *createFrenchMenu();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};

// The birth date input: any day 0001-01-01 .. 9999-12-31, shown in the
// locale's long date form, with a calendar popup.
class TDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit TDateEdit(QWidget *parent = nullptr);
    // Copier, Coller. Caller owns it.
    QMenu *createFrenchMenu();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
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
