// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The clock's tick, on the second: a timer re-armed at every tick for a
// few milliseconds after the next wall-clock second, from an injected clock.
#pragma once

#include "moments.h"

#include <QObject>

#include <functional>

class QTimer;

class TSecondTick : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<moments::Moment()>;

    // Starts ticking at once; the timer is named "tmrClock".
    TSecondTick(Clock now, QObject *parent);

    QTimer *timer() const { return m_timer; }

    // Reads the clock and re-arms the timer for the next second. Where the
    // clock fails, the timer goes on at 1000 ms and the failure is thrown.
    moments::Moment readAndRearm();

    // Milliseconds from `now` to the tick after the next wall-clock second.
    static int delayAfter(moments::Moment now);

signals:
    void ticked();

private:
    Clock m_now;
    QTimer *m_timer;
};
