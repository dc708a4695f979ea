// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// The hit cycle in play mode: which presses are hits, the beep and "Hit!",
// one move 500 ms after the first press of a burst (by the page's clock),
// and the same places for the same time of day as the other builds.
import { run, check, HIT_PAUSE, RULES } from './session.mjs';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Rows of tests/tst_placement.cpp's table: the places the Linux and the
// Windows builds give for these times of day (ms since midnight).
const PLACEMENTS = {
  setup: [[43200000, 10, 86], [30615123, 24, 55]],
  screen: [[0, 275, 184], [1, 153, 320], [86399999, 700, 189]],
};
// A time of day whose place on a 1024x768 screen puts the target's bottom
// right corner under the exit hint.
const UNDER_THE_HINT = [515, 753, 563];

// The centre of the target in the page: never under the panel or the exit
// hint, wherever the target lies.
async function targetCentre(s) {
  const b = await s.box('TPaper');
  return [b.left + b.width / 2, b.top + b.height / 2];
}

async function nextMove(s, count, what) {
  return s.waitFor(what, 3, async () => {
    const r = await s.record();
    return r.moves.length >= count && r;
  });
}

await run([
  ['a left, right or middle press is a hit: a beep, "Hit!", one move 500 ms later', async (s) => {
    await s.start();
    const cases = [['left', []], ['right', []], ['middle', []], ['left', ['Shift', 'Control']], ['right', ['Alt']]];
    for (const [button, modifiers] of cases) {
      const what = `${modifiers.concat(button).join('+')} press`;
      const before = await s.record();
      const [x, y] = await targetCentre(s);
      for (const key of modifiers)
        await s.page.keyboard.down(key);
      await s.press(x, y, button);
      for (const key of modifiers)
        await s.page.keyboard.up(key);
      check(await s.text('lblGuide') === RULES.kHitCaption, `${what}: the label does not say "Hit!"`);
      const after = await nextMove(s, before.moves.length + 1, `${what}: the move`);
      check(after.beeps.length === before.beeps.length + 1, `${what}: ${after.beeps.length - before.beeps.length} beeps`);
      const press = after.presses[after.presses.length - 1].t;
      const wait = after.moves[after.moves.length - 1].t - press;
      check(wait >= HIT_PAUSE && wait < HIT_PAUSE + 400, `${what}: the target moved ${wait.toFixed(1)} ms after the press`);
      check(await s.text('lblGuide') === RULES.kWaitingCaption, `${what}: no "Click Me!" after the move`);
      const [target, guide] = [await s.inField('TPaper'), await s.inField('lblGuide')];
      check(guide.left === target.left && guide.top === target.top + target.height,
            `${what}: the label is not just below the target`);
      check(after.menus.every((shown) => !shown), `${what}: a context menu came up`);
    }
  }],

  ['three quick presses: three beeps and one move, 500 ms after the first', async (s) => {
    await s.start();
    const [x, y] = await targetCentre(s);
    await s.press(x, y);
    await sleep(170);
    await s.press(x, y, 'right');
    await sleep(170);
    await s.press(x, y, 'middle');
    const seen = await nextMove(s, 2, 'the move after the burst');
    await sleep(700);
    const last = await s.record();
    check(last.moves.length === 2, `${last.moves.length - 1} moves after the burst`);
    check(last.beeps.length === 3, `${last.beeps.length} beeps for three presses`);
    const presses = seen.presses.slice(-3).map((p) => p.t);
    const move = seen.moves[1].t;
    check(move - presses[0] >= HIT_PAUSE, `the move came ${(move - presses[0]).toFixed(1)} ms after the first press`);
    check(move - presses[2] < HIT_PAUSE - 100,
          `the move came ${(move - presses[2]).toFixed(1)} ms after the last press: a later press postponed it`);
  }],

  ['a double-click on the target is two hits and one move, and no panel', async (s) => {
    await s.start();
    const [x, y] = await targetCentre(s);
    await s.doubleClick(x, y);
    await nextMove(s, 2, 'the move after the double-click');
    await sleep(700);
    const seen = await s.record();
    check(seen.beeps.length === 2 && seen.moves.length === 2, `${seen.beeps.length} beeps, ${seen.moves.length - 1} moves`);
    check(!(await s.shown('Panel1')), 'the double-click on the target showed the panel');
  }],

  ['side buttons, a press just off the target and one on its label are no hits', async (s) => {
    await s.start();
    const t = await s.box('TPaper');
    const g = await s.box('lblGuide');
    const [x, y] = await targetCentre(s);
    await s.press(x, y, 'back');
    await s.press(x, y, 'forward');
    await s.press(t.left > 0 ? t.left - 1 : t.left + t.width, y);
    await s.press(x, t.top > 0 ? t.top - 1 : t.top + t.height + g.height + 1);
    await s.press(g.left + 2, g.top + g.height / 2);
    await sleep(700);
    const seen = await s.record();
    check(seen.presses.length >= 6, `only ${seen.presses.length} presses reached the page`);
    check(seen.beeps.length === 0 && seen.moves.length === 1, `${seen.beeps.length} beeps, ${seen.moves.length - 1} moves`);
    check(s.page.url() === s.url, `the page went to ${s.page.url()}`);
  }],

  ['where the exit hint lies over the target, a press there is the hint\'s', async (s) => {
    const [time, x, y] = UNDER_THE_HINT;
    await s.setTimeOfDay(time);
    await s.start();
    const [target, hint] = [await s.inField('TPaper'), await s.inField('lblExit')];
    check(target.left === x && target.top === y, `the target is at ${target.left},${target.top}, not ${x},${y}`);
    check(hint.top < target.top + target.height && hint.left < target.left + target.width,
          'the exit hint does not lie over the target');
    const spot = target.left + target.width / 2;
    await s.press(spot, hint.top + hint.height / 2);
    await sleep(700);
    check((await s.record()).beeps.length === 0, 'a press on the exit hint was a hit');
    await s.press(spot, hint.top - 3);
    await s.waitFor('a beep just above the hint', 2, async () => (await s.record()).beeps.length === 1);
  }],

  ['a time of day gives the places of the rules\' table, before and in play mode', async (s) => {
    for (const [time, x, y] of PLACEMENTS.setup) {
      await s.setTimeOfDay(time);
      const t = await s.box('TPaper');
      const moves = (await s.record()).moves.length;
      await s.press(t.left + 4, t.top + 4);
      await nextMove(s, moves + 1, `the move at ${time} ms`);
      const at = await s.inField('TPaper');
      check(at.left === x && at.top === y, `at ${time} ms the target went to ${at.left},${at.top}, not ${x},${y}`);
    }
    let first = true;
    for (const [time, x, y] of PLACEMENTS.screen) {
      await s.setTimeOfDay(time);
      if (first)
        await s.start();
      else
        await s.pressOn('btnStart');
      first = false;
      const at = await s.inField('TPaper');
      check(at.left === x && at.top === y, `at ${time} ms Start put the target at ${at.left},${at.top}, not ${x},${y}`);
      await s.showPanel();
    }
  }],

  ['Start less than 500 ms after a hit places the target at once, and the pending tick once more', async (s) => {
    await s.start();
    await s.showPanel();
    const moves = (await s.record()).moves.length;
    // The target's centre never lies under the panel, whose bottom edge is above
    // the target's middle wherever the target is.
    const [x, y] = await targetCentre(s);
    await s.press(x, y);
    await s.pressOn('btnStart');
    const seen = await nextMove(s, moves + 2, 'the second move');
    await sleep(700);
    const last = await s.record();
    check(last.moves.length === moves + 2, `${last.moves.length - moves} moves after a hit and Start`);
    const hit = seen.presses[seen.presses.length - 2].t;
    const startPress = seen.presses[seen.presses.length - 1].t;
    const [byStart, byTick] = [seen.moves[moves].t, seen.moves[moves + 1].t];
    check(byStart - startPress < 300, `Start moved the target only ${(byStart - startPress).toFixed(1)} ms after its press`);
    check(byTick - hit >= HIT_PAUSE && byTick - hit < HIT_PAUSE + 400, `the tick moved it ${(byTick - hit).toFixed(1)} ms after the hit`);
    check(!(await s.shown('Panel1')), 'Start left the panel shown');
  }],
]);
