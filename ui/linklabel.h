// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// A picture or text of the About box that opens a link: reached by Tab,
// drawn with a focus frame, activated by a click, Space or Enter.
#pragma once

#include <QAccessible>
#include <QLabel>

class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLinkLabel(QWidget *parent = nullptr);

    // A text link: drawn in `colour`, or in what `adjust` makes of it on the
    // background of the moment (followed on every change of palette), with
    // room between its text and its edges for the focus frame.
    void setTextLinkColour(const QColor &colour, QColor (*adjust)(const QColor &background));

    // What a screen reader calls it: a link (the default) or a push button.
    QAccessible::Role accessibleRole() const { return m_role; }
    void setAccessibleRole(QAccessible::Role role) { m_role = role; }

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateLinkColour();

    QAccessible::Role m_role = QAccessible::Link;
    bool m_pressed = false; // a left press on the label, not yet released
    QColor m_linkColour;
    QColor (*m_adjust)(const QColor &) = nullptr;
};
