// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <string>

// What the game only says (announcements) in the player's language: the
// user's user interface language picks one of the translations the Qt
// build's Linguist files hold (tools/spoken.py makes a table of them).
// English, the sources' language, and any language without a translation
// get the source. The texts the window shows are the design's and are never
// translated.
std::wstring translated(const char *source);

// UTF-8 to the system's UTF-16.
std::wstring wide(const std::string &text);
std::string utf8(const std::wstring &text);
