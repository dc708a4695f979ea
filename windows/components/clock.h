// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

// Milliseconds since midnight, local time: what the placement is seeded from.
int msecsSinceMidnight();
