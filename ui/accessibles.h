// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// What a screen reader meets in the program's own controls: the result
// fields, the links, and the date and time inputs told part by part.
#pragma once

class QAccessibleEvent;
class QDateTimeEdit;

namespace accessibles {

// Gives Qt the program's accessible interfaces and the filter of the
// inputs' events; the application object calls it once, before any window.
void install();

// Whether `event` goes on to a screen reader: not an input's selection
// move, nor a silent change of its description (see tellPart).
bool heard(const QAccessibleEvent *event);

// The part under `input`'s cursor and its value ("jour, 16"), kept as the
// input's description. With `aloud`, a move to another part is told as a
// change of description, which a screen reader speaks; a new value in the
// same part, or a part reached with the focus, changes it silently. The
// text selection that marks the part is never told: a screen reader would
// say "selected" and "not selected" for what is one move.
void tellPart(QDateTimeEdit *input, bool aloud);

} // namespace accessibles
