// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The read-only result fields, with their French context menu.
#pragma once

#include <QBasicTimer>
#include <QHash>
#include <QLineEdit>

#include "tipheard.h"

#include <array>

class QAction;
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
    // `text` as this field's font can draw it: a blank or a dash the font
    // lacks (the narrow no-break space that groups French digits, missing
    // from Windows' Tahoma, under which Qt draws nothing of the run) becomes
    // the nearest one it has. setValue shows a value so.
    QString drawable(const QString &text) const;
    // `text` measured for the widest that drawable() can make of it: its
    // blanks as no-break spaces.
    static QString measurable(const QString &text);
    // Fonts are tried for the letters they lack only once the window is up
    // (the first try draws a line edit: a tenth of a second of a start
    // under Wine); until then a value is shown as given. Then every field
    // shows its value again, as its font draws it. Once is enough.
    static void checkFonts();
    static bool fontsChecked();
    // The value as given, which a screen reader reads and Copier tout
    // copies; text() is what is drawn.
    const QString &value() const { return m_value; }

    // Couper, Copier, Coller, Supprimer, a separator, Tout sélectionner,
    // enabled for the current selection and clipboard, then the owner's
    // "Copier tout" where one is set. Caller owns it.
    QMenu *createFrenchMenu();
    // The window's "Copier tout", offered after the field's own entries.
    void setCopyAllAction(QAction *action) { m_copyAll = action; }

    using TipHeard = ::TipHeard;
    // What the value stands for in full, or why it is empty: the tooltip,
    // heard as `heard` says; where a screen reader hears neither the value
    // nor the tooltip, `inWords` in their place. An unchanged tip is left alone.
    void setTip(const QString &tip, TipHeard heard = TipHeard::AfterText, const QString &inWords = {});
    TipHeard tipHeard() const { return m_tipHeard; }
    // What a screen reader hears as the value: the words given for it, the
    // tip where it says the value in full, else the value.
    QString heardText() const;
    // The title of the group that the field opens, heard before the field's
    // name.
    void setGroupTitle(const QString &title) { m_groupTitle = title; }
    const QString &groupTitle() const { return m_groupTitle; }

    // Each letter's advance in one font, kept from one text to the next:
    // Latin letters in an array, the rest in a hash.
    struct Advances {
        Advances() { latin.fill(-1); }
        std::array<qreal, 0x250> latin;
        QHash<char16_t, qreal> other;
    };
    // The width that shows `text` whole in this field's font; `advances`
    // holds the letters measured in that font so far.
    int widthFor(const QString &text) const;
    int widthFor(const QString &text, Advances &advances) const;

    // Whether setValue is writing a new value just now.
    bool isWriting() const { return m_writing; }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void openMenuAt(const QPoint &globalPos);
    // The value shown again as the field's font draws it (a new font, or
    // fonts just tried).
    void showValueAgain();

    // The long press of a finger; a mouse button never starts it.
    QBasicTimer m_longPress;
    QPoint m_pressAt; // global
    QObject *m_line = nullptr; // QLineEdit's own text control
    bool m_writing = false;
    QString m_value; // as given to setValue, before drawable()
    mutable QHash<char16_t, char16_t> m_drawnAs; // in this font: a letter and what it is drawn as
    QString m_groupTitle;
    TipHeard m_tipHeard = TipHeard::AfterText;
    QString m_inWords;
    QAction *m_copyAll = nullptr;
};
