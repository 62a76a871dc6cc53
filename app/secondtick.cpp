// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "secondtick.h"

#include <QTimer>

TSecondTick::TSecondTick(Clock now, QObject *parent)
    : QObject(parent)
    , m_now(std::move(now))
    , m_timer(new QTimer(parent))
{
    m_timer->setObjectName(QStringLiteral("tmrClock"));
    // A coarse timer may fire 5% early or late: a second would be skipped
    // or shown twice.
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &TSecondTick::ticked);
    m_timer->start();
}

moments::Moment TSecondTick::readAndRearm()
{
    moments::Moment now;
    try {
        now = m_now();
    } catch (...) {
        m_timer->start(1000); // no second to align to: keep ticking
        throw;
    }
    m_timer->start(delayAfter(now));
    return now;
}

int TSecondTick::delayAfter(moments::Moment now)
{
    // A few ms after the next wall-clock second, so the seconds shown
    // neither skip nor repeat when a tick comes late.
    return 1000 - now.time().millisecond + 5;
}
