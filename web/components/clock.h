// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

// Milliseconds since midnight, local time, by the page's clock: what the
// placement is seeded from.
int msecsSinceMidnight();
