// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include "element.h"

// What a component is created on: the window or the panel. Its children are
// elements inside its client element.
class Container
{
public:
    virtual const Element &client() const = 0;

protected:
    ~Container() = default;
};
