// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "beep.h"

#include <emscripten.h>

namespace {

// A short, soft ding: a sine tone that starts within a few milliseconds and
// dies away, quiet enough to bear a burst of quick hits.
constexpr double kToneHertz = 880;
constexpr double kToneSeconds = 0.15;
constexpr double kToneAttackSeconds = 0.005;
constexpr double kToneGain = 0.25;

// Making a page's audio takes long (50 to 90 ms here), so it is made as soon as
// the page has shown its first frame, not inside the press that first needs
// it; a browser keeps audio made before any gesture suspended, and the
// page's first press or key resumes it.
EM_JS(void, audio_prepare, (), {
    const make = () => {
        if (Module.audio)
            return;
        try {
            Module.audio = new AudioContext();
            // The first node of a kind takes a millisecond or two to make:
            // one of each that a tone takes is made now, and never started.
            new OscillatorNode(Module.audio).connect(new GainNode(Module.audio, {gain: 0}));
        } catch (error) {
            // No audio for this page: the hits are silent.
        }
    };
    // After the frame that shows the window: the one after it has begun.
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(make)));
    const resume = () => {
        make();
        if (!Module.audio || Module.audio.state === 'running') {
            for (const type of ['pointerdown', 'keydown'])
                window.removeEventListener(type, resume, {capture: true});
        } else if (Module.audio.state === 'suspended') {
            Module.audio.resume().catch(() => {});
        }
    };
    for (const type of ['pointerdown', 'keydown'])
        window.addEventListener(type, resume, {capture: true});
});

EM_JS(void, audio_tone, (double hertz, double seconds, double attack, double gain), {
    const context = Module.audio;
    if (!context)
        return;
    if (context.state === 'suspended')
        context.resume().catch(() => {});
    const start = context.currentTime;
    const oscillator = new OscillatorNode(context, {type: 'sine', frequency: hertz});
    const envelope = new GainNode(context, {gain: 0});
    envelope.gain.setValueAtTime(0, start);
    envelope.gain.linearRampToValueAtTime(gain, start + attack);
    envelope.gain.exponentialRampToValueAtTime(0.001, start + seconds);
    oscillator.connect(envelope).connect(context.destination);
    oscillator.start(start);
    oscillator.stop(start + seconds);
});

}  // namespace

void prepareBeep()
{
    audio_prepare();
}

void systemBeep()
{
    audio_tone(kToneHertz, kToneSeconds, kToneAttackSeconds, kToneGain);
}
