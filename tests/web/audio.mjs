// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// The beep: its tone rendered offline, sample by sample, and the live audio
// of the page, made as the page opens (making it takes long) and running at
// the first hit, also when that is the player's first press.
import { run, check } from './session.mjs';

const RATE = 48000;

// Runs in the page before its scripts: the game's audio renders offline.
function renderOffline(rate) {
  window.AudioContext = function () {
    window.__offline = new OfflineAudioContext(1, rate / 2, rate);
    return window.__offline;
  };
}

await run([
  ['a hit\'s tone: a soft 880 Hz sine that sounds at once and dies away within 150 ms', async (s) => {
    await s.start();
    const t = await s.box('TPaper');
    await s.press(t.left + t.width / 2, t.top + t.height / 2);
    const samples = await s.page.evaluate(async () => Array.from((await window.__offline.startRendering()).getChannelData(0)));
    const loud = samples.map((v, i) => [Math.abs(v), i]).filter(([v]) => v > 1e-3).map(([, i]) => i);
    check(loud.length > 0, 'the tone is silent');
    const [first, last] = [loud[0] / RATE * 1000, loud[loud.length - 1] / RATE * 1000];
    check(first < 2, `the tone starts ${first.toFixed(2)} ms late`);
    check(last > 120 && last <= 150, `the tone ends at ${last.toFixed(1)} ms`);
    check(samples.slice(Math.ceil(0.151 * RATE)).every((v) => v === 0), 'something sounds after the tone');
    let crossings = 0;
    for (let i = 1; i < 0.1 * RATE; ++i)
      crossings += (samples[i - 1] < 0) !== (samples[i] < 0) ? 1 : 0;
    const hertz = crossings / 2 / 0.1;
    check(Math.abs(hertz - 880) <= 10, `the tone is ${hertz} Hz`);
    const peak = Math.max(...samples.map(Math.abs));
    const tone = samples.slice(0, Math.ceil(0.15 * RATE));
    const rms = Math.sqrt(tone.reduce((sum, v) => sum + v * v, 0) / tone.length);
    check(peak > 0.2 && peak <= 0.26, `the tone's peak is ${peak.toFixed(3)}`);
    check(rms > 0.03 && rms < 0.12, `the tone's loudness (RMS) is ${rms.toFixed(3)}`);
  }, { beforeLoad: `(${renderOffline})(${RATE})` }],

  ['the page\'s audio is made once, after its first frame and before any press; the first press sounds on it', async (s) => {
    const made = await s.waitFor('the page\'s audio', 5, async () => {
      const r = await s.record();
      return r.contexts.length > 0 && r;
    });
    const painted = await s.page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime);
    check(painted !== undefined && made.contexts[0].t > painted,
          `the audio was made at ${made.contexts[0].t.toFixed(1)} ms, before the first frame at ${painted} ms`);
    check(made.presses.length === 0, 'the audio waited for a press');
    // The player's very first gesture is a hit on the hatched frame.
    const t = await s.box('TPaper');
    await s.press(t.left + 8, t.top + 8);
    const hit = await s.waitFor('a beep', 2, async () => {
      const r = await s.record();
      return r.beeps.length === 1 && r;
    });
    await s.start();
    const target = await s.box('TPaper');
    await s.press(target.left + target.width / 2, target.top + target.height / 2);
    await s.waitFor('a second beep', 2, async () => (await s.record()).beeps.length === 2);
    await new Promise((r) => setTimeout(r, 400));
    const later = await s.record();
    check(later.contexts.length === 1, `${later.contexts.length} audio contexts`);
    // A browser may keep audio made before any gesture suspended until the
    // first press, which resumes it (and Chromium does so now and then): the
    // first tone then starts as the audio does, at once, on its clock's start.
    check(['running', 'suspended'].includes(hit.beeps[0].state) && later.beeps[1].state === 'running',
          `the audio is ${later.beeps.map((b) => b.state)} at the hits`);
    check(later.contexts[0].time > hit.beeps[0].contextTime + 0.2,
          `the audio's clock stood still (${hit.beeps[0].contextTime} s, then ${later.contexts[0].time} s)`);
  }],
]);
