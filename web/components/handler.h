// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <new>
#include <type_traits>

// An event member of the page's components (OnClick, OnMouseDown, ...): the
// handler main.cpp gives it, called when the event happens, and false
// until then. Where the other front ends use std::function, the page uses
// this: every byte of code is downloaded by every player, and std::function
// makes half a dozen functions for each handler, where this makes one. It
// holds what main.cpp's handlers are, a lambda that captures a pointer or
// two and copies as bytes; anything larger does not compile.
template <class Signature>
class Handler;

template <class Result, class... Arguments>
class Handler<Result(Arguments...)>
{
public:
    template <class Function>
    Handler &operator=(Function function)
    {
        static_assert(sizeof(Function) <= sizeof(storage_) && std::is_trivially_copyable<Function>::value,
                      "a handler captures at most two pointers");
        new (storage_) Function(function);
        call_ = [](const void *stored, Arguments... arguments) -> Result {
            return (*static_cast<const Function *>(stored))(arguments...);
        };
        return *this;
    }

    explicit operator bool() const { return call_ != nullptr; }
    Result operator()(Arguments... arguments) const { return call_(storage_, arguments...); }

private:
    alignas(void *) unsigned char storage_[2 * sizeof(void *)];
    Result (*call_)(const void *, Arguments...) = nullptr;
};
