// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The main window sized from its content, within the screen.
#include "mainform.h"
#include "inputs.h"
#include "resultlist.h"
#include "resultfield.h"
#include "rowlabel.h"
#include "ui_mainform.h"

#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>

int TMainForm::maxWindowHeight(const QRect &screen, const QRect &available, int titleBar)
{
    // Where the platform reports no panel (Wayland never does), leave room
    // for one all the same.
    const int usable = available == screen ? screen.height() * 95 / 100 : available.height();
    return usable - titleBar;
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    fitToContent();
    // Once the window is up: which letters its fonts lack.
    if (!TStyledCustomEdit::fontsChecked())
        QTimer::singleShot(0, this, [] { TStyledCustomEdit::checkFonts(); });
}

void TMainForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) && isVisible())
        fitToContent();
}

void TMainForm::fitToContent()
{
    // Every row as tall as a spin box, the time input. Not the date input:
    // from Qt 6.8 its calendar button makes it a combo box's height, 3 px
    // more, which every row would take.
    m_list->fitContent(m_list->timeInput()->sizeHint().height(), [this](int field) { return possibleTexts(field); });
    ui->cmdAbout->setMinimumSize(ui->cmdAbout->sizeHint().expandedTo(QSize(97, 25)));
    ui->LayoutBotton->setFixedHeight(std::max(37, ui->cmdAbout->minimumHeight() + 12));
    ui->statusBar->setFixedHeight(std::max(22, lblStatusText->sizeHint().height() + 2));
    QSize target = contentSize();
    // Never taller than the screen: the list then scrolls, its bar beside
    // the values rather than over them.
    if (const QScreen *s = screen()) {
        const int titleBar = std::max(frameGeometry().height() - geometry().height(),
                                      style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
        const int maxHeight = maxWindowHeight(s->geometry(), s->availableGeometry(), titleBar);
        if (target.height() > maxHeight) {
            target.setHeight(maxHeight);
            target.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                    ui->ListBox1->verticalScrollBar());
        }
    }
    setFixedSize(target);
    keepWithinScreen();
}

void TMainForm::keepWithinScreen()
{
    // Grown after the system placed it (Windows places a new window for the
    // size it had before its content was measured): moved up or left, never
    // off the work area. A window within it stays where it is.
    const QScreen *s = screen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    const QSize frame = size() + (frameGeometry().size() - geometry().size());
    const QPoint at = frameGeometry().topLeft();
    const QPoint within(std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width())),
                        std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height())));
    if (within != at)
        move(within);
}

QSize TMainForm::contentSize()
{
    // What surrounds the list, plus the list's content; 233 x 615 at least.
    m_list->layout()->activate();
    if (QLayout *l = layout())
        l->activate();
    const QSize around = size() - ui->ListBox1->maximumViewportSize();
    const QSize content = m_list->minimumSizeHint();
    const QSize target(std::max(233, around.width() + content.width()),
                       std::max(615, around.height() + content.height()));
    return target.expandedTo(minimumSizeHint());
}
