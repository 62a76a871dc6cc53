// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// Running a context menu that the widget made for the event.
#pragma once

#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>

// Runs `menu` at the event's place and deletes it; the widget that made it
// may be gone when the menu returns.
inline void execMenu(QMenu *menu, QContextMenuEvent *event)
{
    QPointer<QMenu> guard(menu);
    menu->exec(event->globalPos());
    delete guard;
    event->accept();
}
