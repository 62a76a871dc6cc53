// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// A text of the About box that opens a link: reached by Tab, drawn with a
// focus frame, activated by a click, Space or Enter; a screen reader meets
// a link.
#pragma once

#include <QLabel>

class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLinkLabel(QWidget *parent = nullptr);

    // A text link: drawn in `colour`, or in what `adjust` makes of it on the
    // background of the moment (followed on every change of palette), with
    // room between its text and its edges for the focus frame.
    void setTextLinkColour(const QColor &colour, QColor (*adjust)(const QColor &background));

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

    bool m_pressed = false; // a left press on the label, not yet released
    QColor m_linkColour;
    QColor (*m_adjust)(const QColor &) = nullptr;
};
