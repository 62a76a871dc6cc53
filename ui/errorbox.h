// Error message boxes: the plain one and the standard exception report,
// which shows a repeating failure only once.
#pragma once

#include <QString>
#include <functional>

namespace errorbox {

// Shows `text` in an error box with a single OK button and waits for it.
void show(const QString &text);

// The report's text: a "." is added unless the text is empty or ends in a
// character at or below "." (a blank, "!", ",", "." itself …).
QString reportText(const QString &message);

// The standard exception report. While a report is open no second one
// opens, and a message equal to the last one reported is not shown again
// until failureCleared() has been called.
void report(const QString &message);

// Called after a refresh that completed without a failure.
void failureCleared();

// Replaces the box with `handler` (tests record texts instead of blocking);
// an empty handler restores the message box.
void setHandler(std::function<void(const QString &)> handler);

} // namespace errorbox
