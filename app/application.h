// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The application object and the program body.
#pragma once

#include <QApplication>
#include <QLocale>
#include <functional>

// Catches whatever an event handler lets out (Qt cannot carry an exception
// through its event loop) and shows the standard report.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

protected:
    bool event(QEvent *event) override;
};

namespace program {

// The locale of dates and the clock: the user's, or French where the user
// has none (the C or POSIX locale).
QLocale displayLocale(const QLocale &system);

// Runs `startUp` (creating the windows), then `run` (the event loop).
// A failure in either is reported; the result is then 1, else run's result.
int body(const std::function<void()> &startUp, const std::function<int()> &run);

// The whole program: application, main window, resource module, event loop.
int run(int argc, char **argv);

} // namespace program
