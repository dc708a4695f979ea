// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "memo.h"

// Binds the box to its named page element and keeps a visibility flag in step with it.
void Memo::create(const Container &, const char *name, const layout::Memo &memo)
{
    element_.take(name);
    element_.describe(memo.accessible.description);
}

void Memo::setVisible(bool visible)
{
    visible_ = visible;
    element_.setHidden(!visible);
}
