// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "linklabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <utility>

TLinkLabel::TLinkLabel(QWidget *parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void TLinkLabel::setTextLinkColour(const QColor &colour, QColor (*adjust)(const QColor &))
{
    m_linkColour = colour;
    m_adjust = adjust;
    setContentsMargins(2, 2, 2, 2);
    updateLinkColour();
}

void TLinkLabel::updateLinkColour()
{
    if (!m_linkColour.isValid())
        return;
    // The label draws no background: what is behind it is its parent's.
    const QColor background = palette().color(QPalette::Window);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, m_adjust ? m_adjust(background) : m_linkColour);
    setPalette(p); // an unchanged palette sends no new change event
}

void TLinkLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // Here the label has taken its new palette already, unlike its window
    // at that window's own change event.
    if (event->type() == QEvent::PaletteChange)
        updateLinkColour();
}

void TLinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        event->accept();
        m_pressed = true;
        return;
    }
    QLabel::mousePressEvent(event);
}

void TLinkLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second click of a double-click opens nothing more: its release
    // follows no press of its own.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        m_pressed = false;
        return;
    }
    QLabel::mouseDoubleClickEvent(event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        event->accept();
        const bool pressed = std::exchange(m_pressed, false);
        if (pressed && rect().contains(event->position().toPoint()))
            emit activated();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void TLinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        if (!event->isAutoRepeat()) // a key held down opens the link once
            emit activated();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void TLinkLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The style's own focus frame, as on a button.
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Shown whenever the link has the focus, not only after a Tab (as
    // styles do for buttons): a link has no other sign of focus.
    option.state |= QStyle::State_KeyboardFocusChange;
    option.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
