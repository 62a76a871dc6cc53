// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The date and time inputs told part by part to a screen reader.
#pragma once

class QAccessibleInterface;
class QDateTimeEdit;

namespace accessibles {

// Part `index` of `input` as a screen reader meets it: a spin button named
// by what it is ("jour"), its text and value the part's ("16"); none for
// an index past the parts.
QAccessibleInterface *part(QDateTimeEdit *input, int index);

// The part under `input`'s cursor and its value ("jour, 16"), kept as the
// input's description. With `aloud`, a move to another part moves a
// screen reader's focus to that part, which it speaks as its name, value
// and kind; a new value in the same part is told as the part's value. A
// part reached with the focus is heard in the input's description. The
// text selection that marks the part is never told: a screen reader would
// say "selected" and "not selected" for what is one move.
void tellPart(QDateTimeEdit *input, bool aloud);
// `input` has taken the focus: its part is kept as its description, which
// a screen reader reads with it, and the next change of a part moves the
// reader's focus to that part.
void enterParts(QDateTimeEdit *input);
} // namespace accessibles
