// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// Watches the real window's status bar and "Secondes:" field for a while
// and reports any second skipped or shown twice, with how late after the
// wall-clock second each change appeared.
#include "application.h"
#include "mainform.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 120;
    TMainForm form; // real clock; birth today at 00:00
    form.show();
    auto *status = form.findChild<QLabel *>(QStringLiteral("lblStatusText"));
    auto *secondsField = form.findChild<QLineEdit *>(QStringLiteral("lblSecond"));

    static const QRegularExpression clock(QStringLiteral("(\\d\\d?):(\\d\\d):(\\d\\d)"));
    const auto statusSecond = [&] {
        const auto m = clock.match(status->text());
        return m.hasMatch() ? m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 + m.captured(3).toInt() : -1;
    };
    int lastStatus = statusSecond();
    qint64 lastField = secondsField->text().toLongLong();
    int ticks = 0, statusSkips = 0, statusRepeats = 0, fieldSkips = 0, fieldRepeats = 0;
    std::vector<int> lateness;

    // Connected after the window's own handler, so this runs right after
    // each tick has written the status bar and the fields.
    QObject::connect(form.findChild<QTimer *>(QStringLiteral("tmrClock")), &QTimer::timeout, [&] {
        ++ticks;
        lateness.push_back(QTime::currentTime().msec());
        const int s = statusSecond();
        const int step = (s - lastStatus + 86400) % 86400;
        statusRepeats += step == 0;
        statusSkips += step > 1;
        lastStatus = s;
        const qint64 f = secondsField->text().toLongLong();
        fieldRepeats += f == lastField;
        fieldSkips += f - lastField > 1;
        lastField = f;
    });
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();

    std::sort(lateness.begin(), lateness.end());
    const auto pct = [&](double p) { return lateness.empty() ? -1 : lateness[size_t(p * (lateness.size() - 1))]; };
    std::printf("watched %d s: %d ticks\n", seconds, ticks);
    std::printf("status bar: %d skipped, %d repeated; Secondes: %d skipped, %d repeated\n", statusSkips,
                statusRepeats, fieldSkips, fieldRepeats);
    std::printf("ticks landed this many ms after the second: median %d, 95%% %d, max %d\n", pct(0.5), pct(0.95), pct(1.0));
    return statusSkips + statusRepeats + fieldSkips + fieldRepeats ? 1 : 0;
}
