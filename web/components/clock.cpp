// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "clock.h"

#include <emscripten/html5.h>

#include <cstdint>
#include <ctime>

int msecsSinceMidnight()
{
    const double now = emscripten_date_now();
    const std::time_t seconds = std::time_t(now / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + int(std::int64_t(now) % 1000);
}
