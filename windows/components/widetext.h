// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <string>

// The game's own texts are UTF-8, as every front end takes them; Win32's wide
// functions want UTF-16. This is the one place where the one becomes the other.
std::wstring fromUtf8(const char *utf8);
