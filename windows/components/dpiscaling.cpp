// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "dpiscaling.h"

void DpiScaling::change(int newDpi)
{
    const int old = dpi_;
    dpi_ = newDpi;
    for (Scalable *component : components_)
        component->rescale(old, newDpi);
}
