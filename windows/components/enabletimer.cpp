// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "enabletimer.h"

#include "controlrouter.h"

void EnableTimer::create(Container &owner, const char *, const layout::Timer &timer)
{
    window_ = owner.router().window();
    id_ = owner.router().addTimer([this] { tick(); });
    interval_ = timer.interval;
    setEnabled(timer.enabled);
}

void EnableTimer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (enabled)
        SetTimer(window_, id_, UINT(interval_), nullptr);
    else
        KillTimer(window_, id_);
}

void EnableTimer::setInterval(int msec)
{
    interval_ = msec;
    if (enabled_)
        SetTimer(window_, id_, UINT(interval_), nullptr);
}

void EnableTimer::tick()
{
    // A WM_TIMER already queued when the timer was disabled still arrives.
    if (enabled_ && OnTimer)
        OnTimer();
}
