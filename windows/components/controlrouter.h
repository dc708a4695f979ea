// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <vector>

// Hands the form's WM_COMMAND and WM_TIMER messages to the component they
// concern, by the id each took when it was created: the form needs to know
// neither the component's kind nor its handle.
class ControlRouter
{
public:
    // The form's window, where every notification and tick arrives.
    void start(HWND form) { form_ = form; }
    HWND window() const { return form_; }

    // A new control id; the control's notification codes go to `notify`.
    int addControl(std::function<void(UINT code)> notify);
    // A new timer id on the form's window; its ticks go to `tick`.
    UINT_PTR addTimer(std::function<void()> tick);

    // The form's message, if it is a notification or a tick for one of them.
    std::optional<LRESULT> route(UINT message, WPARAM wParam, LPARAM lParam) const;

private:
    HWND form_ = nullptr;
    std::vector<std::function<void(UINT)>> controls_;
    std::vector<std::function<void()>> timers_;
};
