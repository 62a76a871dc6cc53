// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// Desktop habits that several controls share: the wheel, and Enter on a
// tool button.
#pragma once

class QAbstractButton;
class QWidget;

namespace habits {

// The wheel changes `control` only while it has the focus (a click or Tab
// gives it); otherwise the wheel goes on to what holds it, and the list
// scrolls. The wheel alone no longer gives it the focus.
void wheelOnlyWithFocus(QWidget *control);

// Enter, Return and the keypad's Enter press `button`, as Space does.
void enterPresses(QAbstractButton *button);

} // namespace habits
