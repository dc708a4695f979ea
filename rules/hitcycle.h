// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

namespace rules {

// Milliseconds from a hit to the target's jump: the one-shot timer's interval.
constexpr int kHitPause = 500;

}  // namespace rules
