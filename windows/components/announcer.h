// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <windows.h>

#include <string>

#include "placement.h"

// Says a short text to the player's screen reader without showing anything:
// where the target is, "Hit!", that the panel is back. A screen reader reads
// what has the focus, and in play mode nothing the player hears about has it.
//
// Two ways, as Windows offers them: a UI Automation notification
// (UiaRaiseNotificationEvent, Windows 10 1709 on; looked up when first
// needed, as older systems and Wine may lack it), and the text as the name
// of a hidden static window of the game's, with the name change sent to
// accessibility clients, where a client that follows names finds it (and a
// test reads it as the window's text). Queued after what the reader is
// saying, never cutting it off.
//
// Texts come as the game's English sources (rules/spoken.h) and are said in
// the user's interface language (translations.h).
class Announcer
{
public:
    void create(HWND window);

    void announce(const char *sentence);
    // The sentence with the target's place put in, worded by the rule all
    // front ends share.
    void announce(const char *sentence, rules::Position target, rules::Extent outer, rules::Extent size);

private:
    void say(const std::wstring &text);
    void notify(const std::wstring &text);

    HWND hwnd_ = nullptr;
};
