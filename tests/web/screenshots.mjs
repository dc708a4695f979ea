// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// The README's pictures of the browser build, taken in Chromium: the setup
// window as it opens, and play mode with the control panel brought back.
//   node screenshots.mjs SITE_DIR LAYOUT.json OUT_DIR
import { join } from 'node:path';
import { run } from './session.mjs';

const out = process.argv[4];
if (!out) {
  console.error('usage: node screenshots.mjs SITE_DIR LAYOUT.json OUT_DIR');
  process.exit(2);
}

await run([
  ['web-setup.png, web-play-panel.png', async (s) => {
    // A fixed time of day, so the pictures come out the same each time.
    await s.setTimeOfDay(43200000);
    const form = await s.box('frmMain');
    await s.page.screenshot({ path: join(out, 'web-setup.png'), clip: { x: form.left, y: form.top,
                                                                       width: form.width, height: form.height } });
    await s.start();
    await s.showPanel();
    await s.page.mouse.move(-1, -1);
    await new Promise((r) => setTimeout(r, 300));
    await s.page.screenshot({ path: join(out, 'web-play-panel.png') });
  }],
]);
