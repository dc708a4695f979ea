// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "enabletimer.h"

#include <emscripten/eventloop.h>

#include "formwindow.h"

void EnableTimer::create(FormWindow &owner, const char *, const layout::Timer &timer)
{
    owner.addTimer(*this);
    milliseconds_ = timer.interval;
    setEnabled(timer.enabled);
}

void EnableTimer::setEnabled(bool enabled)
{
    if (enabled == this->enabled())
        return;
    if (enabled) {
        interval_ = emscripten_set_interval(&EnableTimer::tick, milliseconds_, this);
    } else {
        emscripten_clear_interval(interval_);
        interval_ = 0;
    }
}

void EnableTimer::setInterval(int milliseconds)
{
    milliseconds_ = milliseconds;
    // A running timer counts its new interval from now, as a VCL timer does.
    if (enabled()) {
        setEnabled(false);
        setEnabled(true);
    }
}

void EnableTimer::tick(void *timer)
{
    auto *self = static_cast<EnableTimer *>(timer);
    if (self->OnTimer)
        self->OnTimer();
}
