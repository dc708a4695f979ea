// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "enabletimer.h"

EnableTimer::EnableTimer(QObject *parent) : QObject(parent)
{
    // A coarse timer may fire up to 5 % late; a half-second game beat should not drift.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (OnTimer)
            OnTimer();
    });
}

bool EnableTimer::enabled() const
{
    return timer_.isActive();
}

void EnableTimer::setEnabled(bool on)
{
    if (on && !timer_.isActive())
        timer_.start();
    else if (!on)
        timer_.stop();
}

int EnableTimer::interval() const
{
    return timer_.interval();
}

void EnableTimer::setInterval(int msec)
{
    timer_.setInterval(msec);
}

int EnableTimer::remainingTime() const
{
    return timer_.remainingTime();
}
