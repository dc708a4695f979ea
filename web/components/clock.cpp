// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "clock.h"

#include <emscripten.h>

// The browser's own clock in the browser's time zone, read in the page: the
// C library's local time would bring in emscripten's time zone code, which
// every player would download for this one reading.
EM_JS(int, page_msecs_since_midnight, (), {
    const now = new Date(Date.now());
    return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 + now.getMilliseconds();
});

int msecsSinceMidnight()
{
    return page_msecs_since_midnight();
}
