// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "xsettings.h"

// Plays the sound theme's bell event ("bell-window-system") through
// libcanberra, as the desktop sounds its own bell, on a thread of its own.
//
// libcanberra's calls wait for the sound server: a stopped server held
// ca_context_play for 30 s. So the game's thread only hands requests over and
// never waits; the worker owns the canberra context, opens it and caches the
// sound in the server when asked to prepare, drops a request that waited
// longer than kStale (a late beep is worse than none), and ends when the
// object does: joined, or, if the sound server still holds it after
// kExitWait, left to end with the process, so that a stuck server cannot keep
// the game from closing. Without a sound server every request fails,
// quietly: the game's bell rings on without it.
class EventSound
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kStale = std::chrono::milliseconds(250);
    static constexpr Clock::duration kExitWait = std::chrono::milliseconds(500);

    EventSound();
    ~EventSound();
    EventSound(const EventSound &) = delete;
    EventSound &operator=(const EventSound &) = delete;

    // Starts the worker. False where the system refuses a thread: then no
    // request is ever played.
    bool start();

    // Opens the context and caches the sound, in the settings given.
    void prepare(const SoundSettings &settings);
    // Plays the sound now, or not at all.
    void play(const SoundSettings &settings);

    // The sound is cached and the server took the last request, so a play
    // now is heard. False until the worker has prepared, and after a failure.
    bool ready() const;

private:
    struct Worker;
    std::shared_ptr<Worker> shared_;  // the worker holds it too, as long as it runs
    std::thread thread_;
};
