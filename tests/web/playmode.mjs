// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// Play mode and the control panel: Start turns the page into the full-screen
// black field without a pointer; a left double-click on the background
// brings the panel back and nothing else does; leaving full screen keeps
// play mode; Exit ends the game as far as a page can. In a frame of another
// page, as a games portal shows it, play mode covers the frame.
import { run, check, SCREEN, RULES } from './session.mjs';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function expectPlayField(s, width, height, what) {
  const [form, client] = [await s.box('frmMain'), await s.box('frmMain-client')];
  for (const [name, b] of [['window', form], ['field', client]]) {
    check(b.left === 0 && b.top === 0 && b.width === width && b.height === height,
          `${what}: the ${name} is ${b.width}x${b.height} at ${b.left},${b.top}, not ${width}x${height} at 0,0`);
  }
  check(!(await s.shown('frmMain-captionbar')), `${what}: the caption bar shows`);
  check(await s.style('frmMain-client', 'backgroundColor') === 'rgb(0, 0, 0)', `${what}: the field is not black`);
  for (const id of ['frmMain-client', 'TPaper', 'lblGuide', 'lblExit'])
    check(await s.style(id, 'cursor') === 'none', `${what}: the pointer shows over ${id}`);
  const hint = await s.box('lblExit');
  check(await s.shown('lblExit'), `${what}: no exit hint`);
  check(hint.left + hint.width > width - 1 && hint.left + hint.width <= width,
        `${what}: the hint's right edge is at ${hint.left + hint.width}, not ${width}`);
  check(Math.abs(hint.top + hint.height - (height - RULES.kExitHintGap)) < 1,
        `${what}: the hint's bottom is at ${hint.top + hint.height}, not ${height - RULES.kExitHintGap}`);
  const t = await s.inField('TPaper');
  check(t.left >= 0 && t.left < width - t.width && t.top >= 0 && t.top < height - t.height,
        `${what}: the target at ${t.left},${t.top} lies outside the placement's ranges`);
}

// The game in a frame of another page: one that may not go full screen (as
// a frame from another site without allow="fullscreen"), and a sandbox that
// also gives the game no origin of its own.
const FRAMES = [['a frame that may not go full screen', 'allow="fullscreen \'none\'"'],
                ['a sandboxed frame (sandbox="allow-scripts")', 'sandbox="allow-scripts"']];
const FRAME = { width: 800, height: 600 };

// Counts the target's moves and the tones inside the frame from now on.
function watchFrame() {
  window.__moves = [];
  window.__beeps = 0;
  const target = document.getElementById('TPaper');
  new MutationObserver(() => {
    const at = `${target.style.left},${target.style.top}`;
    if (window.__moves[window.__moves.length - 1] !== at)
      window.__moves.push(at);
  }).observe(target, { attributes: true, attributeFilter: ['style'] });
  const start = AudioScheduledSourceNode.prototype.start;
  AudioScheduledSourceNode.prototype.start = function (...args) {
    ++window.__beeps;
    return start.apply(this, args);
  };
}

await run([
  ...FRAMES.map(([what, attributes]) => [
    `in ${what}, Start covers the frame and places the target once; a hit beeps and moves it`, async (s) => {
      const frame = await s.waitFor('the setup window in the frame', 15, async () => {
        const f = s.page.frames().find((f) => f !== s.page.mainFrame());
        const shown = await f?.evaluate(() => {
          const form = document.getElementById('frmMain');
          return !!form && getComputedStyle(form).visibility === 'visible';
        }).catch(() => false);
        return shown && f;
      });
      await frame.evaluate(watchFrame);
      const box = (id) => frame.evaluate((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return { left: r.left, top: r.top, width: r.width, height: r.height };
      }, id);
      // Presses go to the page, at the frame's place in it.
      const offset = await s.page.evaluate(() => {
        const f = document.querySelector('iframe');
        const r = f.getBoundingClientRect();
        return { left: r.left + f.clientLeft, top: r.top + f.clientTop };
      });
      const pressIn = (b) => s.press(offset.left + b.left + b.width / 2, offset.top + b.top + b.height / 2);
      await pressIn(await box('btnStart'));
      await s.waitFor('play mode covering the frame', 5, async () => {
        const f = await box('frmMain');
        return f.left === 0 && f.top === 0 && f.width === FRAME.width && f.height === FRAME.height;
      });
      await sleep(700);
      const moves = await frame.evaluate(() => window.__moves);
      check(moves.length === 1, `Start placed the target ${moves.length} times: ${moves.join(' ')}`);
      check(await frame.evaluate(() => document.fullscreenElement === null), 'the frame went full screen');
      const t = await box('TPaper');
      check(t.left >= 0 && t.left < FRAME.width - t.width && t.top >= 0 && t.top < FRAME.height - t.height,
            `the target at ${t.left},${t.top} lies outside the frame's ranges`);
      await pressIn(t);
      await s.waitFor('a beep and the target\'s move in the frame', 3, () =>
        frame.evaluate(() => window.__beeps === 1 && window.__moves.length === 2));
    }, { game: false, page: 'portal.html', extra: { 'portal.html': '<!DOCTYPE html><title>Portal</title><link rel="icon" href="pictures/nocturo.png">' +
      `<iframe ${attributes} src="index.html" width="${FRAME.width}" height="${FRAME.height}"></iframe>` } }]),


  ['Start: full screen, black, the pointer hidden but over the panel, the hint at the bottom right', async (s) => {
    await s.start();
    check(await s.page.evaluate(() => document.fullscreenElement === document.documentElement),
          'the page did not go full screen');
    await expectPlayField(s, SCREEN.width, SCREEN.height, 'after Start');
    check(!(await s.shown('Panel1')) && !(await s.shown('MemoGuidance')), 'the panel or the memo still shows');
    check(await s.shown('TPaper') && await s.text('lblGuide') === RULES.kWaitingCaption, 'no target waiting for a hit');
    const [x, y] = await s.backgroundPoint();
    const [black] = await s.pixels({ x, y, width: 1, height: 1 });
    check(black[0] === 0, `the background shows #${black[0].toString(16)}`);
    await s.showPanel();
    for (const id of ['Panel1', 'Label1', 'btnStart', 'btnExit'])
      check(await s.style(id, 'cursor') === 'default', `no arrow over ${id}`);
  }],

  ['only a left double-click on the bare background shows the panel, and it changes nothing else', async (s) => {
    await s.start();
    const before = {};
    for (const id of ['TPaper', 'lblGuide', 'lblExit'])
      before[id] = JSON.stringify(await s.box(id));
    const guide = await s.box('lblGuide');
    const hint = await s.box('lblExit');
    const background = await s.backgroundPoint();
    await s.doubleClick(...background, 'right');
    await s.doubleClick(...background, 'middle');
    await s.doubleClick(guide.left + 2, guide.top + guide.height / 2);
    await s.doubleClick(hint.left + 20, hint.top + hint.height / 2);
    await sleep(300);
    check(!(await s.shown('Panel1')), 'a double-click other than a left one on the background showed the panel');
    await s.showPanel();
    for (const id of Object.keys(before))
      check(JSON.stringify(await s.box(id)) === before[id], `${id} moved when the panel came`);
    const panel = await s.inField('Panel1');
    check(panel.left === 0 && panel.top === 0 && panel.width === s.layout.Panel1.bounds.width &&
          panel.height === s.layout.Panel1.bounds.height, 'the panel is not at its place in the top-left corner');
    await expectPlayField(s, SCREEN.width, SCREEN.height, 'with the panel');
    check(!(await s.shown('MemoGuidance')), 'the memo came back with the panel');
  }],

  ['Start again hides the panel and places the target at once; the memo stays hidden', async (s) => {
    await s.start();
    await s.showPanel();
    const moves = (await s.record()).moves.length;
    await s.pressOn('btnStart');
    await s.waitFor('the target placed anew', 1, async () => (await s.record()).moves.length === moves + 1);
    check(!(await s.shown('Panel1')) && !(await s.shown('MemoGuidance')), 'the panel or the memo shows');
    await expectPlayField(s, SCREEN.width, SCREEN.height, 'after Start again');
  }],

  ['leaving full screen keeps play mode: the field follows the viewport, black and without a pointer', async (s) => {
    await s.setTimeOfDay(86399999);  // the target at 700,189: off a field 900 pixels wide
    await s.start();
    const timerBefore = (await s.record()).moves.length;
    // Headless Chromium has no browser interface to take Esc; the page is told
    // to leave full screen instead, which is what the browser's Esc does to it.
    await s.page.evaluate(() => document.exitFullscreen());
    await s.waitFor('full screen ending', 3, () => s.page.evaluate(() => !document.fullscreenElement));
    await s.resizeWindow(900, 600);
    const view = await s.waitFor('the viewport shrinking', 3, async () => {
      const v = await s.viewport();
      return v.width < SCREEN.width && v;
    });
    await s.waitFor('the field following the viewport', 3, async () => (await s.box('frmMain')).width === view.width);
    await expectPlayField(s, view.width, view.height, 'out of full screen');
    check((await s.record()).moves.length === timerBefore + 1, 'the target cut off by the new size was not placed anew');
    await sleep(700);
    check((await s.record()).moves.length === timerBefore + 1, 'the target moved by itself');
    await s.showPanel();
    await s.pressOn('btnStart');
    await s.waitFor('full screen again after Start', 3,
                    () => s.page.evaluate(() => document.fullscreenElement === document.documentElement));
  }],

  ['Exit ends the game: out of full screen, the timer stopped, the pointer back, a line to play again', async (s) => {
    await s.start();
    await s.showPanel();
    const t = await s.box('TPaper');
    await s.press(t.left + t.width / 2, t.top + t.height / 2);
    const moves = (await s.record()).moves.length;
    await s.pressOn('btnExit');
    await s.waitFor('the page saying the game has ended', 3, () => s.shown('ended'));
    check(!(await s.shown('frmMain')), 'the window still shows');
    await s.waitFor('full screen ending', 3, () => s.page.evaluate(() => !document.fullscreenElement));
    await sleep(700);
    check((await s.record()).moves.length === moves, 'the hit before Exit still moved the target');
    check(await s.style('ended', 'cursor') !== 'none', 'the pointer is still hidden');
    await Promise.all([s.page.waitForNavigation({ timeout: 10000 }), s.page.click('#ended a')]);
    await s.waitFor('the setup window again', 10, () => s.page.evaluate(() => {
      const f = document.getElementById('frmMain');
      return f && getComputedStyle(f).visibility === 'visible';
    }));
    const form = await s.box('frmMain');
    check(form.width === s.layout.frmMain.bounds.width && await s.shown('MemoGuidance') && await s.shown('Panel1'),
          'playing again did not start in the setup window');
  }],
]);
