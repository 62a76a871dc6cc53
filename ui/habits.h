// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// Desktop habits that several controls share: the wheel, Enter on a tool
// button, the menu keys.
#pragma once

#include <QKeySequence>
#include <QList>

#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace habits {

// The wheel changes `control` only while it has the focus (a click or Tab
// gives it); otherwise the wheel goes on to what holds it, and the list
// scrolls. The wheel alone no longer gives it the focus.
void wheelOnlyWithFocus(QWidget *control);

// Enter, Return and the keypad's Enter press `button`, as Space does; a
// key held down presses it once.
void enterPresses(QAbstractButton *button);

// A double-click on `button` clicks it once: the second click of a
// double-click opens nothing more.
void clickOncePerDoubleClick(QAbstractButton *button);

// Escape, Alt+Left or the platform's Back key, given to `page` (or to a
// control in it that did not take the key), call `leave`: the keys that
// leave a page, as a dialog takes Escape. An open list takes Escape first.
void backKeysLeave(QWidget *page, std::function<void()> leave);

// The platform's keys that quit, with Ctrl+Q among them.
QList<QKeySequence> quitKeys();

// The Menu key or Shift+F10: the keys that open a control's menu.
bool isMenuKey(const QKeyEvent *event);

} // namespace habits
