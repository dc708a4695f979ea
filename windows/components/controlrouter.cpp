// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "controlrouter.h"

namespace {
// Control ids start clear of IDOK and IDCANCEL, which the dialog keys send.
constexpr int kFirstControlId = 100;
// Timer ids start at 1: SetTimer takes 0 as "make one up".
constexpr UINT_PTR kFirstTimerId = 1;
}  // namespace

int ControlRouter::addControl(std::function<void(UINT code)> notify)
{
    controls_.push_back(std::move(notify));
    return kFirstControlId + int(controls_.size()) - 1;
}

UINT_PTR ControlRouter::addTimer(std::function<void()> tick)
{
    timers_.push_back(std::move(tick));
    return kFirstTimerId + timers_.size() - 1;
}

std::optional<LRESULT> ControlRouter::route(UINT message, WPARAM wParam, LPARAM) const
{
    if (message == WM_COMMAND) {
        const size_t index = size_t(LOWORD(wParam)) - kFirstControlId;
        if (LOWORD(wParam) >= kFirstControlId && index < controls_.size()) {
            controls_[index](HIWORD(wParam));
            return 0;
        }
    } else if (message == WM_TIMER) {
        const size_t index = size_t(wParam) - kFirstTimerId;
        if (wParam >= kFirstTimerId && index < timers_.size()) {
            timers_[index]();
            return 0;
        }
    }
    return std::nullopt;
}
