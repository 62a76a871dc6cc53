// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// What a screen reader meets in the program's own controls: the result
// fields, the links, the currency list and the status bar (the date and
// time inputs' parts: inputparts.h).
#pragma once

class QAccessibleEvent;
class QAccessibleInterface;
class QString;
class QWidget;

namespace accessibles {

// Gives Qt the program's accessible interfaces and the filter of the
// inputs' events; the application object calls it once, before any window.
void install();

// Whether `event` goes on to a screen reader: not an input's selection
// move nor a change of its description, which tellPart tells otherwise.
bool heard(const QAccessibleEvent *event);

// `text` ("Date non reconnue : …", "Tout est copié") said about `at` at
// once, as a notification, whatever has the focus; the interface that
// says it.
QAccessibleInterface *notice(QWidget *at, const QString &text);
void tell(QWidget *at, const QString &text);

} // namespace accessibles
