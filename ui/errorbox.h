// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// Error message boxes: the plain one and the standard exception report,
// which shows a repeating failure only once.
#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace errorbox {

// Shows `text` in an error box with a single OK button and waits for it.
void show(const QString &text);

// The report's text: a "." is added unless the text is empty or ends in a
// character at or below "." (a blank, "!", ",", "." itself …).
QString reportText(const QString &message);

// The standard exception report. While a report is open no second one
// opens, and a failure of the cause already reported is not shown again,
// whatever its text, until failureCleared() has been called. The cause
// names the kind of failure (the exception's type): a failure that recurs
// at every tick changes its text but not its cause.
void report(const QString &message, const QString &cause = QString());

// The cause of an exception, for report().
QString causeOf(const std::exception &e);

// Reports the exception being handled (call it in a catch block): its
// message for a std::exception, an empty text for anything else.
void reportCurrentException();

// Called after a refresh that completed without a failure.
void failureCleared();

// Replaces the box with `handler` (tests record texts instead of blocking);
// an empty handler restores the message box.
void setHandler(std::function<void(const QString &)> handler);

} // namespace errorbox
