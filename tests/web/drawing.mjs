// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// What the browser shows of the target: a 3-pixel white outline inside its
// bounds and a diagonal cross-hatch whose gaps show the window's colour
// (grey before play, black in play mode), every layout pixel a sharp block
// of device pixels at 2x.
import { run, check, RULES } from './session.mjs';

const WHITE = 0xffffff;
const PITCH = RULES.kHatchPitch;  // the hatch's lines repeat every PITCH layout pixels

function hex(c) {
  return '#' + c.toString(16).padStart(6, '0');
}

// Checks the target's pixels (device pixels, `scale` per layout pixel)
// against the outline and the hatch; `inside` says which layout pixels of
// the interior to look at (the memo covers the rest before play).
function expectTarget(rows, scale, layout, background, inside, what) {
  const width = layout.bounds.width, height = layout.bounds.height, pen = layout.penWidth;
  check(rows.length === height * scale && rows[0].length === width * scale,
        `${what}: ${rows[0].length}x${rows.length} device pixels, not ${width * scale}x${height * scale}`);
  for (let row = 0; row < rows.length; ++row) {
    for (let column = 0; column < rows[row].length; ++column) {
      const x = Math.floor(column / scale), y = Math.floor(row / scale);
      const outline = x < pen || y < pen || x >= width - pen || y >= height - pen;
      if (!outline && !inside(x, y))
        continue;
      const hatch = (x - y) % PITCH === 0 || (x + y) % PITCH === PITCH - 1;
      const want = outline || hatch ? WHITE : background;
      const got = rows[row][column];
      check(got === want, `${what}: device pixel ${column},${row} (layout ${x},${y}) is ${hex(got)}, not ${hex(want)}`);
    }
  }
}

async function targetPixels(s) {
  const b = await s.box('TPaper');
  return s.pixels({ x: b.left, y: b.top, width: b.width, height: b.height });
}

const aroundTheMemo = (margin) => (x, y) => x < margin || y < margin;
const everywhere = () => true;

async function setupFrame(s, scale) {
  const grey = await s.page.evaluate(() => {
    const [r, g, b] = getComputedStyle(document.getElementById('frmMain-client')).backgroundColor.match(/\d+/g);
    return (r << 16) | (g << 8) | Number(b);
  });
  check(grey !== 0 && grey !== WHITE, `the window's colour before play is ${hex(grey)}`);
  const paper = s.layout.TPaper, memo = s.layout.MemoGuidance;
  const margin = memo.bounds.left - paper.bounds.left;
  check(margin === 16 && memo.bounds.top - paper.bounds.top === 16, 'the memo does not lie 16 pixels inside the target');
  expectTarget(await targetPixels(s), scale, paper, grey, aroundTheMemo(margin), `before play at ${scale}x`);
}

async function playTarget(s, scale) {
  await s.start();
  await new Promise((r) => setTimeout(r, 200));
  expectTarget(await targetPixels(s), scale, s.layout.TPaper, 0x000000, everywhere, `in play mode at ${scale}x`);
}

await run([
  ['at 1x: the outline, and the hatch\'s gaps in the window\'s grey around the memo, then in black', async (s) => {
    await setupFrame(s, 1);
    await playTarget(s, 1);
  }],
  ['at 2x: every layout pixel a sharp 2x2 block, the same picture', async (s) => {
    check(await s.page.evaluate(() => devicePixelRatio) === 2, 'the page is not at 2x');
    await setupFrame(s, 2);
    await playTarget(s, 2);
    const hint = await s.box('lblExit');
    check(hint.height > 0 && hint.width > 0, 'no exit hint at 2x');
  }, { scale: 2 }],
]);
