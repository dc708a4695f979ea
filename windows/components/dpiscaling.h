// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <vector>

// A component that keeps its designed place, size, font and pictures at the
// DPI of the monitor its form is on.
class Scalable
{
public:
    virtual void rescale(int fromDpi, int toDpi) = 0;

protected:
    ~Scalable() = default;
};

// The form's DPI and the components that follow it: each joins when it is
// created, and all of them rescale themselves, in creation order, when the
// form moves to a monitor with another DPI.
class DpiScaling
{
public:
    int dpi() const { return dpi_; }
    // The DPI the form was created at, before any component joins.
    void start(int dpi) { dpi_ = dpi; }
    void join(Scalable &component) { components_.push_back(&component); }
    void change(int newDpi);

private:
    int dpi_ = 96;
    std::vector<Scalable *> components_;
};
