// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <windows.h>

class ControlRouter;
class DpiScaling;
class DrawnLayer;

// What a component is created on, as the layout's parent of it: the form, or
// the panel inside it. A component puts itself there and joins the form's
// services by itself, so the form never needs to know its kind: drawn ones
// into the layer that paints and hit-tests them, windowed ones under the
// native window, and all of them into the form's DPI scaling and, where they
// send notifications or ticks, its routing by id.
class Container
{
public:
    // The native window a windowed component is a child of.
    virtual HWND handle() const = 0;
    virtual DrawnLayer &drawn() = 0;
    // The form's, whichever container the component lies on.
    virtual DpiScaling &scaling() = 0;
    virtual ControlRouter &router() = 0;

protected:
    ~Container() = default;
};
