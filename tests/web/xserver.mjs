// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// The page in Chromium with a real window on an X server of its own (Xvfb
// with openbox), seen from outside as the other builds' end-to-end tests see
// them: full screen is the browser's window covering the screen, the hidden
// pointer is a transparent XFixes cursor image, Esc is the browser's own.
import { run, check, SCREEN } from './session.mjs';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Moves the X pointer to a point of the screen and reads its image there.
async function pointerAt(s, x, y) {
  s.x('xdotool', 'mousemove', String(Math.round(x)), String(Math.round(y)));
  await sleep(250);
  return s.pointerImage();
}

await run([
  ['full screen covers the screen; the pointer is gone over the field, target and labels and shows over the panel; Esc keeps play mode', async (s) => {
    const before = s.browserWindow();
    check(before.width < SCREEN.width && before.height < SCREEN.height, 'the browser\'s window starts full screen');
    const start = await s.box('btnStart');
    const offset = await s.page.evaluate(() => [window.screenX + (outerWidth - innerWidth) / 2, window.screenY + outerHeight - innerHeight]);
    check((await pointerAt(s, offset[0] + start.left + 20, offset[1] + start.top + 10)).opaque > 0,
          'no pointer over the setup window');
    s.x('xdotool', 'click', '1');
    await s.waitFor('the browser\'s window covering the screen', 5, () => {
      const w = s.browserWindow();
      return w && w.x === 0 && w.y === 0 && w.width === SCREEN.width && w.height === SCREEN.height;
    });
    await s.waitFor('the field covering the screen', 5, async () => {
      const f = await s.box('frmMain');
      return f.width === SCREEN.width && f.height === SCREEN.height;
    });
    const [background, target, hint] = [await s.backgroundPoint(), await s.box('TPaper'), await s.box('lblExit')];
    for (const [what, x, y] of [['the background', ...background],
                                ['the target', target.left + target.width / 2, target.top + target.height / 2],
                                ['the exit hint', hint.left + hint.width / 2, hint.top + hint.height / 2]]) {
      const image = await pointerAt(s, x, y);
      check(image.opaque === 0, `the pointer shows over ${what} (${image.opaque} pixels)`);
    }
    await pointerAt(s, ...background);
    s.x('xdotool', 'click', '--repeat', '2', '--delay', '60', '1');
    await s.waitFor('the panel after a double-click on the background', 3, () => s.shown('Panel1'));
    const panel = await s.box('Panel1');
    check((await pointerAt(s, panel.left + panel.width - 20, panel.top + 20)).opaque > 0, 'no pointer over the panel');

    s.x('xdotool', 'key', 'Escape');
    await s.waitFor('the browser\'s window leaving full screen', 5, () => s.browserWindow()?.width < SCREEN.width);
    const view = await s.waitFor('the field following the browser\'s window', 5, async () => {
      const [v, f] = [await s.viewport(), await s.box('frmMain')];
      return v.width < SCREEN.width && f.width === v.width && f.height === v.height && v;
    });
    check(await s.style('frmMain-client', 'backgroundColor') === 'rgb(0, 0, 0)', 'the field is not black after Esc');
    const w = s.browserWindow();
    const [px, py] = await s.backgroundPoint();
    const image = await pointerAt(s, w.x + px, w.y + (w.height - view.height) + py);
    check(image.opaque === 0, `the pointer shows over the field after Esc (${image.opaque} pixels)`);
  }, { xserver: true }],
]);
